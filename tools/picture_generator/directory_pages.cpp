// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "directory_pages.h"

#include <string>
#include <vector>

namespace pictures {
namespace {

using tandrel::DirectoryList;
using tandrel::Piece;
using tandrel::PieceKind;

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    // Only spaces are trimmed. A piece that is all spaces becomes empty, and Append then skips it.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void Append(std::string& cell, std::string_view text, std::string_view joint) {
    if (text.empty()) return;
    // The joint goes only between non-empty pieces: "a" then "b" with ", " gives "a, b".
    if (!cell.empty()) cell.append(joint);
    cell.append(text);
}

// One group tag / address / VLAN triple of a row.
struct Entry {
    std::string group;
    std::string address;
    std::string vlan;
};

struct SplitRow {
    std::string number;
    std::string name;  // the DSLAM name, or the words of an OTHERS row
    std::vector<Entry> entries;
};

// 3M rows repeat "[group] address VLAN"; a group or address that follows a
// VLAN opens the second entry. The other lists have one entry per row.
SplitRow Split(std::span<const Piece> pieces, bool repeatingEntries) {
    SplitRow row;
    // Starting with one empty entry makes back() valid for the first piece.
    row.entries.emplace_back();
    for (const Piece& piece : pieces) {
        Entry& entry = row.entries.back();
        // A new entry opens only once the current one has a VLAN. For example, Group, Address,
        // Vlan, Group, Address, Vlan gives two entries, while a second Vlan in a row joins the
        // first with ", ".
        const bool opensEntry = repeatingEntries && !entry.vlan.empty() &&
                                (piece.kind == PieceKind::Group || piece.kind == PieceKind::Address);
        if (opensEntry) row.entries.emplace_back();
        // back() is taken again because emplace_back may have moved the entries, leaving `entry`
        // dangling.
        Entry& current = row.entries.back();
        switch (piece.kind) {
        case PieceKind::Number: Append(row.number, Trimmed(piece.text), " "); break;
        case PieceKind::Name: Append(row.name, Trimmed(piece.text), " "); break;
        // Text pieces join the name with three spaces, so separate phrases stay apart in the cell.
        case PieceKind::Text: Append(row.name, Trimmed(piece.text), "   "); break;
        case PieceKind::Group: Append(current.group, Trimmed(piece.text), ", "); break;
        case PieceKind::Vlan: Append(current.vlan, Trimmed(piece.text), ", "); break;
        // Address pieces are read through their address's Text(), not piece.text.
        case PieceKind::Address: Append(current.address, Trimmed(piece.address.Text()), ", "); break;
        case PieceKind::Gap: break;
        }
    }
    return row;
}

std::string Lines(const std::vector<Entry>& entries, std::string Entry::*field) {
    std::string cell;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) cell += '\n';
        // An entry whose field is empty still adds its line break, so the lines of the group,
        // address and VLAN cells stay level with each other.
        cell += entries[i].*field;
    }
    return cell;
}

std::vector<PageColumn> ColumnsOf(DirectoryList list) {
    switch (list) {
    case DirectoryList::PondyP2:
    // The true flag marks the same columns as in the CSV pages, the ones that share the width left
    // over.
    case DirectoryList::OkpP2: return {{"No."}, {"DSLAM", true}, {"DSLAM VLAN(S)"}, {"ADDRESS", true}, {"GROUP"}};
    case DirectoryList::Mp:
    case DirectoryList::ThreeM: return {{"No."}, {"DSLAM", true}, {"GROUP"}, {"ADDRESS", true}, {"DSLAM VLAN"}};
    case DirectoryList::Others: break;
    }
    return {{"No."}, {"LINK", true}, {"ADDRESS", true}};
}

std::vector<std::string> CellsOf(DirectoryList list, const SplitRow& row) {
    const auto& entries = row.entries;
    switch (list) {
    case DirectoryList::PondyP2:
    case DirectoryList::OkpP2:
        // The cell order follows ColumnsOf for the same list, so each cell lands under its
        // heading.
        return {row.number, row.name, Lines(entries, &Entry::vlan), Lines(entries, &Entry::address),
                Lines(entries, &Entry::group)};
    case DirectoryList::Mp:
    case DirectoryList::ThreeM:
        return {row.number, row.name, Lines(entries, &Entry::group), Lines(entries, &Entry::address),
                Lines(entries, &Entry::vlan)};
    case DirectoryList::Others: break;
    }
    // Others rows put their words in the LINK column and their addresses after them.
    return {row.number, row.name, Lines(entries, &Entry::address)};
}

}  // namespace

PageTable DirectoryPageTable(DirectoryList list, std::string_view title) {
    PageTable table;
    table.title = std::string(title);
    table.source = "tandrel's directory, " + std::string(title);
    table.note = std::string(kDirectoryNote);
    table.columns = ColumnsOf(list);
    bool firstNotice = true;
    for (const tandrel::DirectoryNotice& notice : tandrel::NoticesOf(list)) {
        bool firstRow = true;
        for (const tandrel::DirectoryRow& directoryRow : notice.rows) {
            // Only ThreeM rows may hold repeating entries; in every other list the row is one
            // entry.
            const SplitRow row = Split(directoryRow.pieces, list == DirectoryList::ThreeM);
            // The row's flag is set only on the first row of each notice after the first.
            table.rows.push_back({CellsOf(list, row), firstRow && !firstNotice});
            firstRow = false;
        }
        firstNotice = false;
    }
    return table;
}

}  // namespace pictures
