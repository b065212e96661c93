// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "vlan-slot/row_maker.h"

#include <algorithm>

namespace vlan_slot {

// Leaves out the calculator's input column, giving kColumnCount minus one names.
std::vector<std::string> ResultColumnNames(Calculator calculator) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < kColumnCount; ++i) {
        if (i != InputColumnOf(calculator)) names.emplace_back(ColumnNamesOf(calculator)[i]);
    }
    return names;
}

std::vector<std::string> AllColumnNames(Calculator calculator) {
    return {ColumnNamesOf(calculator).begin(), ColumnNamesOf(calculator).end()};
}

// The calculation is built once for the calculator and dslamVlan, and reused for every record.
RowMaker::RowMaker(const Request& request, RowWriter& writer, std::span<const std::string_view> names)
    : request_(request), writer_(writer), calculation_(request.calculator, request.dslamVlan), names_(names) {}

BlockTally RowMaker::Block(std::string_view block, std::string& out) {
    BlockTally tally;
    ForEachRecord(block, Syntax(request_), [&](std::string_view record) {
        // After the first error the block's remaining records are walked but not handled, so
        // tally.records counts only the rows written before it.
        if (!tally.error.empty()) return;
        if (Record(record, out, tally)) ++tally.records;
    });
    return tally;
}

bool RowMaker::Record(std::string_view record, std::string& out, BlockTally& tally) {
    std::string_view text = record;
    if (request_.column) {
        fields_.Split(record, request_.delimiter);
        const std::span<const std::string> fields = fields_.Fields();
        // --column is 1-based. For example, --column 3 on the record "a,b" gives "has 2 fields,
        // but --column 3 asks for field 3".
        if (fields.size() < *request_.column) {
            tally.error = "has " + std::to_string(fields.size()) + (fields.size() == 1 ? " field" : " fields") +
                          ", but --column " + std::to_string(*request_.column) + " asks for field " +
                          std::to_string(*request_.column) + "; check --column and --delimiter";
            return false;
        }
        text = fields[*request_.column - 1];
    }
    // The &= makes one record without a slot and port turn allGotSlotAndPort false for the whole
    // block.
    tally.allGotSlotAndPort &= calculation_.Run(text, row_).gotSlotAndPort;
    cells_.clear();
    // With --column, the row holds every input field and then the results other than the input
    // column. Without it, the row is the calculated row as it stands.
    if (request_.column) {
        for (const std::string& field : fields_.Fields()) cells_.emplace_back(field);
        for (std::size_t i = 0; i < kColumnCount; ++i) {
            if (i != InputColumnOf(request_.calculator)) cells_.emplace_back(row_[i]);
        }
    } else {
        cells_.assign(row_.begin(), row_.end());
    }
    writer_.Row(cells_, NamesFor(cells_.size()), out);
    ++tally.rows;
    return true;
}

// The names of a row's columns; a record with more fields than the
// header names its extra fields "fieldN".
std::span<const std::string_view> RowMaker::NamesFor(std::size_t count) {
    // A row with as many cells as names uses them directly. Otherwise, take a header with two
    // named input fields and a record with four: the row is named by the two header names, then
    // field3 and field4, then the result names. The returned span stays valid until the next call.
    if (count == names_.size()) return names_;
    const std::size_t inputFields = count - (kColumnCount - 1);
    const std::size_t namedInputs = names_.size() - (kColumnCount - 1);
    // With fewer fields than named inputs, only the first names are kept.
    rowNames_.assign(names_.begin(), names_.begin() + static_cast<std::ptrdiff_t>(std::min(inputFields, namedInputs)));
    while (generated_.size() < inputFields) generated_.push_back("field" + std::to_string(generated_.size() + 1));
    for (std::size_t i = rowNames_.size(); i < inputFields; ++i) rowNames_.emplace_back(generated_[i]);
    rowNames_.insert(rowNames_.end(), names_.end() - (kColumnCount - 1), names_.end());
    return rowNames_;
}

}  // namespace vlan_slot
