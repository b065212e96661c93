// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>
#include <vector>

#include "page_drawing/page_fonts.h"
#include "page_drawing/page_table.h"
#include "page_drawing/shown_area.h"

// Where every part of a reference table goes on its picture, worked out
// before anything is drawn, so that every row and every column lies inside
// the part of the picture its page shows. The rows keep the largest legible
// type that lets them fit; rows that still do not fit continue in a second
// (third ...) block of the same columns beside the first. A cell much longer
// than the rest of its column is shortened with "…" rather than pushing the
// other columns out. All in pixels at 100 %.
namespace pictures {

struct TableBlock {
    int left = 0;
    std::size_t firstRow = 0;  // the rows [firstRow, endRow) of the table
    std::size_t endRow = 0;
    int bottom = 0;  // the frame's last pixel row
};

struct TableGeometry {
    int left = 0;  // the title's, the note's and the first block's left edge
    int textWidth = 0;
    TextStyle titleStyle;  // the title's type; the note's below
    TextStyle noteStyle;
    int titleTop = 0;
    int titleHeight = 0;
    int noteTop = 0;
    int headerTop = 0;
    int headerHeight = 0;
    int rowHeight = 0;    // of one line of a row
    int cellPadding = 0;  // between a cell's rules and its text, at either side
    int bodyPixels = 0;
    int headerPixels = 0;
    TextStyle BodyStyle() const { return {bodyPixels, false}; }
    TextStyle HeaderStyle() const { return {headerPixels, true}; }
    std::vector<int> columnWidths;  // the same in every block
    std::vector<TableBlock> blocks;
    // The texts as drawn, shortened where they had to be.
    QString title;
    QStringList noteLines;
    QStringList headings;
    std::vector<std::vector<QStringList>> cells;  // [row][column], one string a line

    int BlockWidth() const;
    // Everything the table draws on.
    QRect Extent() const;
    // The cell's rectangle: where its row and column meet, in its block.
    QRect CellRect(std::size_t row, std::size_t column) const;
};

// The smallest body type that is still read with ease at 100 %.
inline constexpr int kSmallestLegiblePixels = 11;

// The table's geometry within the shown area; nullopt and the error, naming
// the table's file and the first line that does not fit, when its rows or its
// columns cannot be shown whole at a legible size.
std::optional<TableGeometry> LayOut(const PageTable& table, const ShownArea& area, const PageFonts& fonts,
                                    QString* error);

}  // namespace pictures
