// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "orvane/picture_table.h"

#include <algorithm>
#include <array>

namespace orvane {
namespace {

using enum PictureFormat;

// One row to a picture, its file name first: the build reads the names from
// these rows (orvane/CMakeLists.txt). The pictures of officers' directories
// and MPLS node lists are drawn from the table named last.
// clang-format off
constexpr auto kPictures = std::to_array<PictureDefinition>({
    // The main window's banners.
    {"picture1.gif", Gif, 400, 49},
    {"picture2.gif", Gif, 329, 51},
    {"picture3.bmp", Bmp24, 715, 124},
    // The reference pages.
    {"form2.jpg", Jpeg, 598, 659, "form2.csv"},
    {"form3.bmp", Bmp24, 853, 736},
    {"form4.bmp", Bmp24, 571, 514},
    {"form5.bmp", Bmp24, 681, 626},
    {"form6.bmp", Bmp8, 960, 720},
    {"form8.bmp", Bmp24, 598, 865, "form8.csv"},
    {"form9.jpg", Jpeg, 598, 740, "form9.csv"},
    {"form10.bmp", Bmp24, 779, 577, "form10.csv"},
    {"form11.jpg", Jpeg, 537, 2264, "form11.csv"},
    {"form12.bmp", Bmp24, 505, 1344, "form12.csv"},
    {"form13.bmp", Bmp24, 505, 630, "form13.csv"},
    {"form14.bmp", Bmp24, 1069, 589, "form14.csv"},
    {"form15.bmp", Bmp24, 1070, 593, "form15.csv"},
    {"form16.bmp", Bmp24, 1069, 600, "form16.csv"},
    {"form17.bmp", Bmp24, 1070, 1160, "form17.csv"},
    {"form18.bmp", Bmp24, 1070, 480, "form18.csv"},
    {"form19.bmp", Bmp24, 853, 496},
});
// clang-format on

}  // namespace

std::span<const PictureDefinition> PictureDefinitions() { return kPictures; }

const PictureDefinition* FindPicture(std::string_view file) {
    const auto found = std::find_if(kPictures.begin(), kPictures.end(),
                                    [file](const PictureDefinition& picture) { return picture.file == file; });
    return found == kPictures.end() ? nullptr : &*found;
}

const PictureDefinition* FindPictureDrawnFrom(std::string_view table) {
    const auto found = std::find_if(kPictures.begin(), kPictures.end(), [table](const PictureDefinition& picture) {
        return !picture.table.empty() && picture.table == table;
    });
    return found == kPictures.end() ? nullptr : &*found;
}

}  // namespace orvane
