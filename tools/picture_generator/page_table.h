// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <vector>

// A reference table as plain text, before any drawing: what one page picture
// shows. A cell may hold several lines, separated by '\n'.
namespace pictures {

struct PageColumn {
    std::string header;
    bool stretch = false;  // takes a share of any width left over
};

struct PageRow {
    std::vector<std::string> cells;  // one per column
    bool startsGroup = false;        // drawn with a heavier rule above it
};

struct PageTable {
    std::string title;
    std::string note;          // one line under the title
    bool warningNote = false;  // the note is drawn as a warning
    std::vector<PageColumn> columns;
    std::vector<PageRow> rows;
};

// How a table sits on its picture.
struct TableLayout {
    int shownWidth = 0;  // keep the table inside this many pixels; 0 for the picture's width
    int topMargin = 0;   // extra blank rows above the title
    // A fixed list is shown whole: its rows are squeezed as far as they stay
    // legible, and a list that still does not fit is an error. Otherwise rows
    // keep their height and what does not fit is cut off at the bottom, and
    // columns too wide for the smallest type at the right.
    bool wholeList = false;
};

}  // namespace pictures
