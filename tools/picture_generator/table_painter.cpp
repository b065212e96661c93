// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "table_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "canvas.h"
#include "picture_colours.h"

namespace pictures {
namespace {

// Blank border in pixels at 100 %: TableWidth takes it off both sides, and the title, note and
// table all start this far from the left edge.
constexpr int kMargin = 14;
constexpr int kTitlePixels = 21;
constexpr int kNotePixels = 12;
constexpr int kCellPadding = 6;
constexpr int kRowHeight = 20;    // one line of 13 px type
constexpr int kSmallestRow = 15;  // below this the rows are no longer legible
// Paint tries body type from this size down to kSmallestBody, one pixel at a time.
constexpr int kLargestBody = 13;
constexpr int kSmallestBody = 10;

// QString::split keeps empty parts, so a cell without a newline is one line and an empty cell is
// one empty line.
QStringList LinesOf(const std::string& cell) { return QString::fromStdString(cell).split(QLatin1Char('\n')); }

// A row is as many lines tall as its tallest cell, and at least one line even with no cells; cells
// of 1, 3 and 2 lines give 3.
int LineCount(const PageRow& row) {
    qsizetype lines = 1;
    for (const std::string& cell : row.cells) lines = std::max(lines, LinesOf(cell).size());
    return static_cast<int>(lines);
}

// The shown width is used only when the layout gives one narrower than the picture; an 800 px
// picture with shownWidth 600 leaves 600 - 28 = 572 px for the table.
int TableWidth(QSize size, const TableLayout& layout) {
    return (layout.shownWidth > 0 ? std::min(layout.shownWidth, size.width()) : size.width()) - 2 * kMargin;
}

// Natural column widths in the given fonts.
std::vector<int> NaturalWidths(const PageTable& table, const QFont& header, const QFont& body) {
    const QFontMetrics headerMetrics(header);
    const QFontMetrics bodyMetrics(body);
    std::vector<int> widths;
    // A column is as wide as its header in the header font or the widest line of any of its cells
    // in the body font; rows with fewer cells than columns are skipped for that column.
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        int width = headerMetrics.horizontalAdvance(QString::fromStdString(table.columns[c].header));
        for (const PageRow& row : table.rows) {
            if (c >= row.cells.size()) continue;
            for (const QString& line : LinesOf(row.cells[c]))
                width = std::max(width, bodyMetrics.horizontalAdvance(line));
        }
        // Padding goes on both sides, so 50 px of text makes a 62 px column.
        widths.push_back(width + 2 * kCellPadding);
    }
    return widths;
}

// Spreads what is left of the table's width over the stretching columns.
void Stretch(std::vector<int>& widths, const PageTable& table, int tableWidth) {
    int total = 0;
    for (const int width : widths) total += width;
    std::vector<std::size_t> stretching;
    for (std::size_t c = 0; c < table.columns.size(); ++c)
        if (table.columns[c].stretch) stretching.push_back(c);
    // With no stretching column, or natural widths that already reach the table width, the columns
    // stay natural and may run past the right edge.
    if (stretching.empty() || total >= tableWidth) return;
    const int extra = tableWidth - total;
    for (std::size_t i = 0; i < stretching.size(); ++i) {
        // Each column's share is the step between running totals, so the shares add up to exactly
        // `extra`; 10 px over 3 columns gives 3, 3 and 4.
        const int share = extra * static_cast<int>(i + 1) / static_cast<int>(stretching.size()) -
                          extra * static_cast<int>(i) / static_cast<int>(stretching.size());
        widths[stretching[i]] += share;
    }
}

}  // namespace

// Sums what lies above the header row: margin, layout top margin, one title line, a 4 px gap, the
// note wrapped to the table width and an 8 px gap; Paint draws the title and note with the same
// steps, so its note lands where this measured it.
int TablePainter::HeaderTop(const PageTable& table, QSize size, const TableLayout& layout) const {
    const QFontMetrics title(fonts_.Bold(kTitlePixels));
    const QFontMetrics note(fonts_.Bold(kNotePixels));
    // The 1000 px tall box only lets the note wrap freely; the height boundingRect returns is what
    // counts.
    const QRect noteBox = note.boundingRect(QRect(0, 0, TableWidth(size, layout), 1000), Qt::TextWordWrap,
                                            QString::fromStdString(table.note));
    return kMargin + layout.topMargin + title.height() + 4 + noteBox.height() + 8;
}

std::optional<QImage> TablePainter::Paint(const PageTable& table, QSize size, int scale, const TableLayout& layout,
                                          QString* error) const {
    const int tableWidth = TableWidth(size, layout);
    const int headerTop = HeaderTop(table, size, layout);

    // Row height: the full 20 px when the rows fit, less when a fixed list is long.
    int lines = 0;
    for (const PageRow& row : table.rows) lines += LineCount(row);
    // Room for body rows below the header row (kRowHeight + 2, as drawn below) and above half a
    // margin at the bottom.
    const int bodyRoom = size.height() - kMargin / 2 - (headerTop + kRowHeight + 2);
    // Only a whole list is squeezed so that every line fits: 30 lines in 540 px give min(20, 18) =
    // 18 px. Other tables keep 20 px rows and lose the rows that fall past the bottom.
    const int rowHeight = lines == 0 || !layout.wholeList ? kRowHeight : std::min(kRowHeight, bodyRoom / lines);
    // 40 lines in 540 px would give 13 px, under 15, so the whole call fails with a message in
    // `error` and no picture.
    if (rowHeight < kSmallestRow) {
        *error = QStringLiteral("%1: %2 lines do not fit in %3 px")
                     .arg(QString::fromStdString(table.title))
                     .arg(lines)
                     .arg(bodyRoom);
        return std::nullopt;
    }

    // Type size: the largest that lets every column show its whole text.
    int bodyPixels = std::min(kLargestBody, rowHeight - 5);
    std::vector<int> widths;
    // rowHeight is at least 15 here, so the first size, min(13, rowHeight - 5), is at least 10 and
    // the loop ends by 10: 18 px rows start at 13, 16 px rows at 11. Header type is capped at 12.
    for (;; --bodyPixels) {
        widths = NaturalWidths(table, fonts_.Bold(std::min(bodyPixels, 12)), fonts_.Regular(bodyPixels));
        int total = 0;
        for (const int width : widths) total += width;
        if (total <= tableWidth) break;
        // A list that need not be whole keeps 10 px type and lets its right-hand columns run past
        // the edge.
        if (bodyPixels == kSmallestBody && !layout.wholeList) break;  // cut at the right
        if (bodyPixels == kSmallestBody) {
            *error = QStringLiteral("%1: the columns need %2 px, %3 px available")
                         .arg(QString::fromStdString(table.title))
                         .arg(total)
                         .arg(tableWidth);
            return std::nullopt;
        }
    }
    // Stretching comes after the type size is chosen, so the stretching columns take whatever room
    // the final widths leave.
    Stretch(widths, table, tableWidth);
    // Header fill, shading and rules span this width, which exceeds tableWidth when the columns
    // were cut at the right.
    int usedWidth = 0;
    for (const int width : widths) usedWidth += width;

    QImage image = Canvas(size, scale);
    image.fill(colours::kPaper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    // Title and note.
    const QFont titleFont = fonts_.Bold(kTitlePixels);
    // Same start as in HeaderTop, so the header row begins right under the measured note.
    const int titleTop = kMargin + layout.topMargin;
    painter.setFont(titleFont);
    painter.setPen(colours::kTitle);
    painter.drawText(QRect(kMargin, titleTop, tableWidth, QFontMetrics(titleFont).height()),
                     Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(table.title));
    painter.setFont(fonts_.Bold(kNotePixels));
    painter.setPen(table.warningNote ? colours::kWarning : colours::kNote);
    const int noteTop = titleTop + QFontMetrics(titleFont).height() + 4;
    painter.drawText(QRect(kMargin, noteTop, tableWidth, headerTop - noteTop),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, QString::fromStdString(table.note));

    // Header row.
    const int left = kMargin;
    // The header row is 2 px taller than a full body row, as bodyRoom assumed.
    const int headerHeight = kRowHeight + 2;
    painter.fillRect(QRect(left, headerTop, usedWidth, headerHeight), colours::kHeader);
    painter.setFont(fonts_.Bold(std::min(bodyPixels, 12)));
    painter.setPen(colours::kTitle);
    int x = left;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        painter.drawText(QRect(x + kCellPadding, headerTop, widths[c] - 2 * kCellPadding, headerHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(table.columns[c].header));
        x += widths[c];
    }

    // Body rows, shaded alternately; the row number column is centred.
    painter.setFont(fonts_.Regular(bodyPixels));
    int y = headerTop + headerHeight;
    // Tops of rows that start a group, drawn after every row so the heavy rule lies over shading
    // and cell rules.
    std::vector<int> groupRules;
    // Rows stop once y reaches the picture's bottom; a row begun just above it is cut off by the
    // edge.
    for (std::size_t r = 0; r < table.rows.size() && y < size.height(); ++r) {
        const PageRow& row = table.rows[r];
        // A 3-line row at 18 px rows is 54 px tall.
        const int height = LineCount(row) * rowHeight;
        // Below the rule that closes the row above.
        if (r % 2 == 1) painter.fillRect(QRect(left, y + 1, usedWidth, height - 1), colours::kShade);
        if (row.startsGroup) groupRules.push_back(y);
        painter.setPen(colours::kInk);
        x = left;
        for (std::size_t c = 0; c < table.columns.size() && c < row.cells.size(); ++c) {
            const QStringList cellLines = LinesOf(row.cells[c]);
            for (qsizetype l = 0; l < cellLines.size(); ++l) {
                const Qt::Alignment align = (c == 0 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
                // Each line of a cell gets its own strip of rowHeight, line l starting l *
                // rowHeight below the row's top.
                painter.drawText(QRect(x + kCellPadding, y + static_cast<int>(l) * rowHeight,
                                       widths[c] - 2 * kCellPadding, rowHeight),
                                 align, cellLines[l]);
            }
            x += widths[c];
        }
        y += height;
        // The closing rule sits at the next row's top, which is why the next shading starts at y +
        // 1.
        painter.fillRect(QRect(left, y, usedWidth, 1), colours::kRule);
    }
    // The y of the last row rule; the grid below extends one pixel to include it.
    const int bottom = y;

    // Grid: column rules, frame, and a heavy rule where a second notice starts.
    // Rules are one pixel wide rectangles rather than lines: they cover the same
    // pixels at either scale, where a line's pen would straddle them at twice the size.
    x = left;
    // One rule at the right edge of each column but the last; the frame draws the outer edges.
    for (std::size_t c = 0; c + 1 < widths.size(); ++c) {
        x += widths[c];
        painter.fillRect(QRect(x, headerTop, 1, bottom - headerTop + 1), colours::kRule);
    }
    // QRect's right() and bottom() are left + width - 1 and top + height - 1, so the frame's
    // bottom edge lies on the last row rule at `bottom`.
    const QRect frame(left, headerTop, usedWidth, bottom - headerTop + 1);
    painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), 1), colours::kTitle);
    painter.fillRect(QRect(frame.left(), frame.bottom(), frame.width(), 1), colours::kTitle);
    painter.fillRect(QRect(frame.left(), frame.top(), 1, frame.height()), colours::kTitle);
    painter.fillRect(QRect(frame.right(), frame.top(), 1, frame.height()), colours::kTitle);
    painter.fillRect(QRect(left, headerTop + headerHeight, usedWidth, 1), colours::kTitle);
    // Two pixels high from rule - 1: covers the closing rule at the group's top and the pixel
    // above it.
    for (const int rule : groupRules) painter.fillRect(QRect(left, rule - 1, usedWidth, 2), colours::kTitle);
    painter.end();
    return image;
}

}  // namespace pictures
