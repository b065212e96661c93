// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "page_drawing/table_painter.h"

#include <QPainter>

#include "page_drawing/canvas.h"
#include "page_drawing/table_colours.h"

namespace pictures {
namespace {

// Rules are one pixel wide rectangles rather than lines: they cover the same
// pixels at either scale, where a line's pen would straddle them at twice the size.
void Rule(QPainter& painter, const QRect& rect, QRgb colour) { painter.fillRect(rect, QColor::fromRgb(colour)); }

}  // namespace

// Coordinates come straight from the geometry, in pixels at 100 %; `scale` reaches only Canvas.
// The layers go paper, title and note, then for each block the header fill and headings, the rows
// with their shading and bottom rules, and last the grid, so the rules lie over any fill or text
// that reaches them.
QImage TablePainter::Paint(const PageTable& table, const TableGeometry& geometry, QSize size, int scale) const {
    QImage image = Canvas(size, scale);
    image.fill(colours::kPaper);
    QPainter painter(&image);
    // With antialiasing off, a filled whole-pixel rectangle covers exactly its own pixels, which
    // keeps the one-pixel rules sharp.
    painter.setRenderHint(QPainter::Antialiasing, false);

    // Title and note.
    fonts_.Draw(painter, QRect(geometry.left, geometry.titleTop, geometry.textWidth, geometry.titleHeight),
                Qt::AlignLeft | Qt::AlignTop, geometry.title, geometry.titleStyle, colours::kTitle);
    // Note lines are stacked one line height apart: with a height of 14, the third line (l = 2)
    // starts at noteTop + 28.
    const int noteHeight = fonts_.LineHeight(geometry.noteStyle);
    for (qsizetype l = 0; l < geometry.noteLines.size(); ++l) {
        fonts_.Draw(
            painter,
            QRect(geometry.left, geometry.noteTop + static_cast<int>(l) * noteHeight, geometry.textWidth, noteHeight),
            Qt::AlignLeft | Qt::AlignTop, geometry.noteLines[l], geometry.noteStyle,
            table.warningNote ? colours::kWarning : colours::kNote);
    }

    const int blockWidth = geometry.BlockWidth();
    for (const TableBlock& block : geometry.blocks) {
        // Header row.
        Rule(painter, QRect(block.left, geometry.headerTop, blockWidth, geometry.headerHeight), colours::kHeader);
        int x = block.left;
        for (std::size_t c = 0; c < geometry.columnWidths.size(); ++c) {
            // The heading's box is the column inset by the padding on both sides: a column 80 wide
            // with padding 4 gives text 72 wide, starting 4 pixels right of the column's edge.
            const QRect cell(x + geometry.cellPadding, geometry.headerTop,
                             geometry.columnWidths[c] - 2 * geometry.cellPadding, geometry.headerHeight);
            // The clip cuts a heading that is wider than its box at the box's edge, so it cannot
            // run into the next column; clipping is lifted before the rules, which it would
            // otherwise also cut.
            painter.setClipRect(cell);
            fonts_.Draw(painter, cell, Qt::AlignLeft | Qt::AlignVCenter, geometry.headings[c], geometry.HeaderStyle(),
                        colours::kTitle);
            x += geometry.columnWidths[c];
        }
        painter.setClipping(false);

        // Body rows, shaded alternately; the first column (a row number, as a rule) is centred.
        std::vector<int> groupRules;
        for (std::size_t r = block.firstRow; r < block.endRow; ++r) {
            // Column 0's rectangle, widened by the rest of the block, gives the whole row: with a
            // block 300 wide and a first column 40 wide, the row grows by 260 to 300.
            const QRect row = geometry.CellRect(r, 0).adjusted(0, 0, blockWidth - geometry.columnWidths[0], 0);
            // Parity counts from the block's first row, so every block opens with an unshaded row
            // wherever the table was split.
            if ((r - block.firstRow) % 2 == 1)  // below the rule that closes the row above
                Rule(painter, QRect(row.left(), row.top() + 1, row.width(), row.height() - 1), colours::kShade);
            // Group starts are only noted here and ruled after the grid. A group that starts on a
            // block's first row gets no rule, since the header's rule already sits above it.
            if (table.rows[r].startsGroup && r != block.firstRow) groupRules.push_back(row.top());
            for (std::size_t c = 0; c < geometry.columnWidths.size(); ++c) {
                const QRect cell = geometry.CellRect(r, c);
                const QStringList& lines = geometry.cells[r][c];
                const Qt::Alignment align = (c == 0 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
                // The lines of one cell are stacked rowHeight apart, each clipped to its own line
                // box: line l begins at cell.top() + l * rowHeight.
                for (qsizetype l = 0; l < lines.size(); ++l) {
                    const QRect line(cell.left() + geometry.cellPadding,
                                     cell.top() + static_cast<int>(l) * geometry.rowHeight,
                                     cell.width() - 2 * geometry.cellPadding, geometry.rowHeight);
                    painter.setClipRect(line);
                    fonts_.Draw(painter, line, align, lines[l], geometry.BodyStyle(), colours::kInk);
                }
            }
            painter.setClipping(false);
            // QRect::bottom() is top + height - 1, so this rule takes the first pixel row below
            // the row.
            Rule(painter, QRect(row.left(), row.bottom() + 1, row.width(), 1), colours::kRule);
        }

        // Grid: column rules, frame, and a heavy rule where a second notice starts.
        x = block.left;
        // Only the edges between columns get a rule here; the last column's right edge is the
        // frame's.
        for (std::size_t c = 0; c + 1 < geometry.columnWidths.size(); ++c) {
            x += geometry.columnWidths[c];
            Rule(painter, QRect(x, geometry.headerTop, 1, block.bottom - geometry.headerTop + 1), colours::kRule);
        }
        const QRect frame(block.left, geometry.headerTop, blockWidth, block.bottom - geometry.headerTop + 1);
        Rule(painter, QRect(frame.left(), frame.top(), frame.width(), 1), colours::kTitle);
        Rule(painter, QRect(frame.left(), frame.bottom(), frame.width(), 1), colours::kTitle);
        Rule(painter, QRect(frame.left(), frame.top(), 1, frame.height()), colours::kTitle);
        Rule(painter, QRect(frame.right(), frame.top(), 1, frame.height()), colours::kTitle);
        Rule(painter, QRect(block.left, geometry.headerTop + geometry.headerHeight, blockWidth, 1), colours::kTitle);
        // Each group rule is two pixels tall and covers row.top() - 1 and row.top(): for a row
        // that starts at 120, that is rows 119 and 120.
        for (const int rule : groupRules) Rule(painter, QRect(block.left, rule - 1, blockWidth, 2), colours::kTitle);
    }
    painter.end();
    return image;
}

}  // namespace pictures
