// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "csv_page.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "core/records.h"

namespace pictures {
namespace {

constexpr core::RecordSyntax kCsv{true, ','};

}  // namespace

std::optional<PageTable> CsvPageTable(std::string_view text, std::string* error) {
    // The byte order mark is dropped so that the title cell doesn't begin with it.
    if (text.starts_with(core::kByteOrderMark)) text.remove_prefix(core::kByteOrderMark.size());
    std::vector<std::vector<std::string>> records;
    core::CsvFields fields;
    core::ForEachRecord(text, kCsv, [&](std::string_view record, std::size_t) {
        fields.Split(record, kCsv.delimiter);
        // A blank line splits into one empty field. It is skipped, so blank lines never count as
        // the title or headings row.
        const bool blank = fields.Fields().size() == 1 && fields.Fields().front().empty();
        if (!blank) records.emplace_back(fields.Fields().begin(), fields.Fields().end());
    });
    // Fewer than two non-blank records is an error. ReadCsvPage then puts the file's path in front
    // of the message.
    if (records.size() < 2) {
        *error = "it needs a title row and a row of column headings";
        return std::nullopt;
    }

    PageTable table;
    table.title = records[0][0];
    if (records[0].size() > 1) table.note = records[0][1];
    table.warningNote = true;
    // The first column (a row number, as a rule) keeps its width; the others
    // share the width left over.
    for (std::size_t c = 0; c < records[1].size(); ++c) table.columns.push_back({records[1][c], c > 0});
    // Rows start at the third record and take its fields as they stand.
    for (std::size_t r = 2; r < records.size(); ++r) table.rows.push_back({std::move(records[r])});
    return table;
}

std::optional<PageTable> ReadCsvPage(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = path + ": cannot be read";
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::optional<PageTable> table = CsvPageTable(text, error);
    // The path is put in front of the reason CsvPageTable gave.
    if (!table) *error = path + ": " + *error;
    return table;
}

}  // namespace pictures
