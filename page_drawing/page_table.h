// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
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
    std::size_t line = 0;            // where it starts in its CSV file; 0 for other sources
};

struct PageTable {
    // Where the table comes from, for messages: "orvane/pages/form17.csv", or
    // the name of a list.
    std::string source;
    std::string title;
    std::string note;          // one line under the title
    bool warningNote = false;  // the note is drawn as a warning
    std::vector<PageColumn> columns;
    std::vector<PageRow> rows;
    std::size_t titleLine = 0;  // the lines of the title and of the column headings in its CSV file
    std::size_t headingsLine = 0;
};

}  // namespace pictures
