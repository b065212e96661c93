// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "page_drawing/table_layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace pictures {
namespace {

constexpr int kMargin = 14;
constexpr int kTitlePixels = 21;
constexpr int kNotePixels = 12;
constexpr int kLargestBody = 13;
// A row's line is its type and a gap that narrows with it: 20 px for 13 px
// type, 16 px for 11 px; the cells' padding too.
constexpr int LineHeight(int bodyPixels) { return 2 * bodyPixels - 6; }
constexpr int Padding(int bodyPixels) { return bodyPixels / 2; }
constexpr int kBlockGap = 12;  // between blocks of rows side by side
// A column may be narrowed, its longest cells shortened, down to what this
// share of its cells needs whole.
constexpr double kWholeShare = 0.9;

QString Text(const std::string& text) { return QString::fromStdString(text); }
QStringList LinesOf(const std::string& cell) { return Text(cell).split(QLatin1Char('\n')); }

int LineCount(const PageRow& row) {
    qsizetype lines = 1;
    for (const std::string& cell : row.cells) lines = std::max(lines, LinesOf(cell).size());
    return static_cast<int>(lines);
}

// Each column's width with every cell whole, and the least it can be given.
struct ColumnNeeds {
    std::vector<int> whole;
    std::vector<int> least;
};

// Whole pixels, so that what is measured to fit does.
int Width(const PageFonts& fonts, const QString& text, TextStyle style) {
    return static_cast<int>(std::ceil(fonts.Advance(text, style)));
}

// A heading or the title is one line, whatever line breaks it holds.
QString OneLine(const std::string& text) { return Text(text).replace(QLatin1Char('\n'), QLatin1Char(' ')); }

ColumnNeeds NeedsOf(const PageTable& table, const PageFonts& fonts, TextStyle header, TextStyle body, int padding) {
    ColumnNeeds needs;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        std::vector<int> widths;
        for (const PageRow& row : table.rows) {
            int width = 0;
            if (c < row.cells.size())
                for (const QString& line : LinesOf(row.cells[c])) width = std::max(width, Width(fonts, line, body));
            widths.push_back(width);
        }
        std::sort(widths.begin(), widths.end());
        const int heading = Width(fonts, OneLine(table.columns[c].header), header);
        const int longest = widths.empty() ? 0 : widths.back();
        const int usual =
            widths.empty() ? 0 : widths[static_cast<std::size_t>(kWholeShare * static_cast<double>(widths.size() - 1))];
        needs.whole.push_back(std::max(heading, longest) + 2 * padding);
        needs.least.push_back(std::max(heading, usual) + 2 * padding);
    }
    return needs;
}

// Column widths that fill `room`: every column whole where they fit, else the
// widest ones cut back evenly to a common limit; nullopt when not even the
// least widths fit.
std::optional<std::vector<int>> Widths(const PageTable& table, const ColumnNeeds& needs, int room) {
    const auto total = [](const std::vector<int>& widths) { return std::accumulate(widths.begin(), widths.end(), 0); };
    std::vector<int> widths = needs.whole;
    if (total(needs.least) > room) return std::nullopt;
    if (total(widths) > room) {
        // The largest limit at which the columns fit.
        int low = 0;
        int high = *std::max_element(needs.whole.begin(), needs.whole.end());
        const auto limited = [&](int limit) {
            std::vector<int> result;
            for (std::size_t c = 0; c < needs.whole.size(); ++c)
                result.push_back(std::max(needs.least[c], std::min(needs.whole[c], limit)));
            return result;
        };
        while (low < high) {
            const int middle = (low + high + 1) / 2;
            if (total(limited(middle)) <= room) {
                low = middle;
            } else {
                high = middle - 1;
            }
        }
        widths = limited(low);
    }
    // What is left over goes to the columns that stretch.
    std::vector<std::size_t> stretching;
    for (std::size_t c = 0; c < table.columns.size(); ++c)
        if (table.columns[c].stretch) stretching.push_back(c);
    const int extra = room - total(widths);
    for (std::size_t i = 0; i < stretching.size() && extra > 0; ++i) {
        const int count = static_cast<int>(stretching.size());
        const int index = static_cast<int>(i);
        widths[stretching[i]] += extra * (index + 1) / count - extra * index / count;
    }
    return widths;
}

// The rows, of rowLines lines each, cut into blocks of at most `lines` lines
// each; the rows past the last of `blockCount` blocks are left out.
std::vector<TableBlock> Blocks(const std::vector<int>& rowLines, int lines, std::size_t blockCount) {
    std::vector<TableBlock> blocks;
    std::size_t row = 0;
    while (blocks.size() < blockCount && (row < rowLines.size() || blocks.empty())) {
        TableBlock block{0, row, row, 0};
        int used = 0;
        while (row < rowLines.size() && used + rowLines[row] <= lines) used += rowLines[row++];
        block.endRow = row;
        if (block.endRow == block.firstRow && row < rowLines.size()) break;  // not even one row fits
        blocks.push_back(block);
    }
    return blocks;
}

std::size_t RowsIn(const std::vector<TableBlock>& blocks) { return blocks.empty() ? 0 : blocks.back().endRow; }

QString Where(const PageTable& table, std::size_t line) {
    return line == 0 ? Text(table.source) : QStringLiteral("%1:%2").arg(Text(table.source)).arg(line);
}

}  // namespace

int TableGeometry::BlockWidth() const { return std::accumulate(columnWidths.begin(), columnWidths.end(), 0); }

QRect TableGeometry::Extent() const {
    QRect extent(left, titleTop, textWidth, titleHeight);
    for (const TableBlock& block : blocks)
        extent |= QRect(block.left, headerTop, BlockWidth(), block.bottom - headerTop + 1);
    return extent;
}

QRect TableGeometry::CellRect(std::size_t row, std::size_t column) const {
    for (const TableBlock& block : blocks) {
        if (row < block.firstRow || row >= block.endRow) continue;
        int y = headerTop + headerHeight;
        for (std::size_t r = block.firstRow; r < row; ++r) y += static_cast<int>(cells[r].front().size()) * rowHeight;
        int lines = 1;
        for (const QStringList& cell : cells[row]) lines = std::max(lines, static_cast<int>(cell.size()));
        const int x = block.left + std::accumulate(columnWidths.begin(), columnWidths.begin() + column, 0);
        return QRect(x, y, columnWidths[column], lines * rowHeight);
    }
    return {};
}

std::optional<TableGeometry> LayOut(const PageTable& table, const ShownArea& area, const PageFonts& fonts,
                                    QString* error) {
    TableGeometry geometry;
    geometry.left = kMargin;
    geometry.textWidth = area.width - 2 * kMargin;
    geometry.titleStyle = {kTitlePixels, true};
    geometry.noteStyle = {kNotePixels, true};
    geometry.titleTop = area.blankTop + kMargin;
    geometry.titleHeight = fonts.LineHeight(geometry.titleStyle);
    geometry.title = fonts.Elided(OneLine(table.title), geometry.titleStyle, geometry.textWidth);
    geometry.noteTop = geometry.titleTop + geometry.titleHeight + 4;
    geometry.noteLines = fonts.Wrapped(Text(table.note), geometry.noteStyle, geometry.textWidth);
    geometry.headerTop =
        geometry.noteTop + static_cast<int>(geometry.noteLines.size()) * fonts.LineHeight(geometry.noteStyle) + 8;
    const int bottomLimit = area.height - kMargin / 2;  // the frame's last pixel row lies above it

    std::vector<int> rowLines;  // each row's lines, the most of any of its cells
    for (const PageRow& row : table.rows) rowLines.push_back(LineCount(row));
    const auto lineCapacity = [&](int bodyPixels) {
        const int rowHeight = LineHeight(bodyPixels);
        return (bottomLimit - (geometry.headerTop + rowHeight + 2)) / rowHeight;
    };
    // Fewest blocks first, then the largest type: one block of small type is
    // read more easily than a page of blocks.
    // What the columns need at each size, which no count of blocks changes:
    // measured once, not once for every count tried.
    std::vector<ColumnNeeds> needsAt;  // [kLargestBody - bodyPixels]
    for (int bodyPixels = kLargestBody; bodyPixels >= kSmallestLegiblePixels; --bodyPixels)
        needsAt.push_back(
            NeedsOf(table, fonts, {std::min(bodyPixels, 12), true}, {bodyPixels, false}, Padding(bodyPixels)));
    std::size_t widestFit = 0;  // the most blocks that fit side by side at the smallest type
    for (std::size_t blockCount = 1;; ++blockCount) {
        const int room =
            (geometry.textWidth - static_cast<int>(blockCount - 1) * kBlockGap) / static_cast<int>(blockCount);
        bool anyWidthFits = false;
        for (int bodyPixels = kLargestBody; bodyPixels >= kSmallestLegiblePixels; --bodyPixels) {
            const int headerPixels = std::min(bodyPixels, 12);
            const ColumnNeeds& needs = needsAt[static_cast<std::size_t>(kLargestBody - bodyPixels)];
            const std::optional<std::vector<int>> widths = Widths(table, needs, room);
            if (!widths) continue;
            anyWidthFits = true;
            std::vector<TableBlock> blocks = Blocks(rowLines, lineCapacity(bodyPixels), blockCount);
            if (RowsIn(blocks) < table.rows.size() || blocks.empty()) continue;
            geometry.bodyPixels = bodyPixels;
            geometry.headerPixels = headerPixels;
            geometry.rowHeight = LineHeight(bodyPixels);
            geometry.cellPadding = Padding(bodyPixels);
            geometry.headerHeight = geometry.rowHeight + 2;
            geometry.columnWidths = *widths;
            geometry.blocks = std::move(blocks);
            break;
        }
        if (!geometry.blocks.empty()) break;
        if (!anyWidthFits) {
            widestFit = blockCount - 1;
            break;
        }
    }

    if (geometry.blocks.empty()) {
        if (widestFit == 0) {
            const ColumnNeeds& needs = needsAt.back();
            *error = QStringLiteral(
                         "%1: its columns need %2 px even with long cells shortened, and the page shows %3 px; leave "
                         "out a column or shorten what most of its cells hold")
                         .arg(Where(table, table.headingsLine))
                         .arg(std::accumulate(needs.least.begin(), needs.least.end(), 0))
                         .arg(geometry.textWidth);
            return std::nullopt;
        }
        const std::size_t shown = RowsIn(Blocks(rowLines, lineCapacity(kSmallestLegiblePixels), widestFit));
        const PageRow& first = table.rows[shown];
        const PageRow& last = table.rows.back();
        const std::size_t from = first.line != 0 ? first.line : shown + 1;
        const std::size_t to = last.line != 0 ? last.line : table.rows.size();
        *error = QStringLiteral("%1: rows %2 to %3 do not fit the page; split the table or shorten it")
                     .arg(Where(table, first.line))
                     .arg(from)
                     .arg(to);
        return std::nullopt;
    }

    // Blocks side by side, each as wide as the columns; the texts as they fit.
    const int blockWidth = geometry.BlockWidth();
    for (std::size_t b = 0; b < geometry.blocks.size(); ++b) {
        TableBlock& block = geometry.blocks[b];
        block.left = kMargin + static_cast<int>(b) * (blockWidth + kBlockGap);
        int lines = 0;
        for (std::size_t r = block.firstRow; r < block.endRow; ++r) lines += rowLines[r];
        block.bottom = geometry.headerTop + geometry.headerHeight + lines * geometry.rowHeight;
    }
    for (std::size_t c = 0; c < table.columns.size(); ++c)
        geometry.headings << fonts.Elided(OneLine(table.columns[c].header), geometry.HeaderStyle(),
                                          geometry.columnWidths[c] - 2 * geometry.cellPadding);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const PageRow& row = table.rows[r];
        std::vector<QStringList> cells;
        const int lines = rowLines[r];
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            QStringList cell;
            const QStringList given = c < row.cells.size() ? LinesOf(row.cells[c]) : QStringList();
            for (int l = 0; l < lines; ++l) {
                const QString line = l < given.size() ? given[l] : QString();
                cell << fonts.Elided(line, geometry.BodyStyle(), geometry.columnWidths[c] - 2 * geometry.cellPadding);
            }
            cells.push_back(cell);
        }
        geometry.cells.push_back(std::move(cells));
    }
    return geometry;
}

}  // namespace pictures
