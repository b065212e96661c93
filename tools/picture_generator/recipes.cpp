// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "recipes.h"

#include <algorithm>
#include <array>

#include "orvane/form1_definition.h"
#include "orvane/page_definitions.h"
#include "orvane/picture_table.h"

namespace pictures {
namespace {

using tandrel::DirectoryList;

// Pairs a picture's file name, matched exactly with its extension, with how it is made.
struct Entry {
    std::string_view file;
    Recipe recipe;
};

// Leaves list at its default, which only the DirectoryList source reads.
Recipe Drawn(Source source) {
    Recipe recipe;
    recipe.source = source;
    return recipe;
}

// A page drawn from tandrel's directory rows for the given list.
Recipe List(DirectoryList list) { return {Source::DirectoryList, list}; }

// clang-format off
const std::array kRecipes = {
    Entry{"picture1.gif", Drawn(Source::TitleBanner)},
    Entry{"picture2.gif", Drawn(Source::NetworkBanner)},
    Entry{"picture3.bmp", Drawn(Source::ShelfBanner)},
    Entry{"form3.bmp", List(DirectoryList::PondyP2)},
    Entry{"form4.bmp", List(DirectoryList::Mp)},
    Entry{"form5.bmp", List(DirectoryList::ThreeM)},
    Entry{"form6.bmp", List(DirectoryList::Others)},
    Entry{"form19.bmp", List(DirectoryList::OkpP2)},
};
// clang-format on

bool Shows(const ui::WindowDefinition& page, std::string_view resource) {
    // Matches the full resource path, folder included, against the page's background and against
    // every control's picture.
    return page.backgroundPicture == resource ||
           std::any_of(page.controls.begin(), page.controls.end(),
                       [resource](const ui::ControlDefinition& box) { return box.picture == resource; });
}

}  // namespace

// A linear search of kRecipes. Any file not listed there, including one with a different
// extension, gets the default recipe, which draws it from its CSV table.
Recipe RecipeOf(std::string_view file) {
    const auto found =
        std::find_if(kRecipes.begin(), kRecipes.end(), [file](const Entry& entry) { return entry.file == file; });
    return found == kRecipes.end() ? Recipe{} : found->recipe;  // the others are drawn from their tables
}

std::string TitleOf(std::string_view file) {
    // Pages name their pictures with the picture folder in front, so the bare file name is
    // prefixed before comparing.
    const std::string resource = std::string(orvane::kPictureFolder) + std::string(file);
    // The first button whose page shows the picture gives the title. If no Form1 control carries
    // that button's name, the search goes on to the next button.
    for (const orvane::ReferenceButton& button : orvane::ReferenceButtons()) {
        const ui::WindowDefinition* page = orvane::FindReferencePage(button.page);
        if (page == nullptr || !Shows(*page, resource)) continue;
        for (const ui::ControlDefinition& control : orvane::Form1Definition().controls) {
            if (control.name == button.button) return std::string(control.text);
        }
    }
    return {};
}

std::string CsvNameOf(std::string_view file) {
    // Empty both for a file the picture table does not list and for one whose table entry is
    // empty.
    const orvane::PictureDefinition* picture = orvane::FindPicture(file);
    return picture == nullptr ? std::string() : std::string(picture->table);
}

}  // namespace pictures
