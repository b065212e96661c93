// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/config_folders.h"
#include "orvane/picture_table.h"

// An operator's own tables and pictures for orvane's reference pages, kept in
// the configuration folders (the user's, then the machine's):
// vlan-tools/pages/form17.csv in the place of the sample table a page is
// drawn from, vlan-tools/pictures/form9.jpg (any format, form9.png too) and
// its twice-sized twin form9@2x.jpg in the place of a picture. They are
// looked for each time a page opens.
namespace orvane {

inline constexpr std::string_view kOwnTablesFolder = "vlan-tools/pages";
inline constexpr std::string_view kOwnPicturesFolder = "vlan-tools/pictures";

// What a page's picture is shown from: its own picture, else its own table,
// else the built-in one. Of a picture and a table in different folders, the
// more personal folder's wins; in one folder, the picture.
struct OwnPageFiles {
    std::optional<std::filesystem::path> picture;  // in the picture's place
    std::optional<std::filesystem::path> twin;     // its twice-sized twin
    std::optional<std::filesystem::path> table;    // to draw the picture from
    // Why none can be used: two pictures of one name in a folder.
    std::string refusal;

    bool IsBuiltIn() const { return !picture && !twin && !table && refusal.empty(); }
};

OwnPageFiles FindOwnPageFiles(const PictureDefinition& picture, const core::XdgEnvironment& environment);

}  // namespace orvane
