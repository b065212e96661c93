// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <span>
#include <string_view>

#include "ui/window_definition.h"

// orvane's reference pages as data, and which button opens which. No window
// toolkit here, so that the picture generator can read the same tables.
namespace orvane {

// The eighteen reference pages Form2 … Form19, each a window that shows one
// stored picture of a reference table and does nothing else.
std::span<const ui::WindowDefinition> ReferencePageDefinitions();

// The page of that name ("Form11"); nullptr for any other name.
const ui::WindowDefinition* FindReferencePage(std::string_view page);

// A reference button of the main window and the page it opens.
struct ReferenceButton {
    std::string_view button;  // "Command1"
    std::string_view page;    // "Form11"
};

// The seventeen reference buttons, in the main window's order. Form7 is the
// one page that no button opens.
std::span<const ReferenceButton> ReferenceButtons();

// The page that button opens; the names are fixed, so any other button is a
// programming error and aborts.
std::string_view PageOpenedBy(std::string_view button);

}  // namespace orvane
