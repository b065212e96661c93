// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "lists/row_maker.h"

namespace lists {

RowMaker::RowMaker(const Request& request, const core::Network& network, RowWriter& writer, const ColumnNames& names)
    : request_(request),
      writer_(writer),
      names_(names),
      calculation_(network, request.calculator, request.dslamVlan, request.strict) {}

BlockTally RowMaker::Block(std::string_view block, std::size_t firstLine, std::string& out) {
    BlockTally tally;
    core::ForEachRecord(block, Syntax(request_), [&](std::string_view record, std::size_t offset) {
        // After the first failure, every later record is skipped, so tally holds the rows written
        // before it and that one error.
        if (!tally.error.empty()) return;
        // Lines are counted only for the record that stops the block.
        if (!Record(record, out, tally)) tally.errorLine = firstLine + core::LineBreaks(block.substr(0, offset));
    });
    return tally;
}

bool RowMaker::Record(std::string_view record, std::string& out, BlockTally& tally) {
    std::string_view text = record;
    cells_.clear();
    if (request_.column) {
        const std::size_t column = *request_.column;
        fields_.Split(record, request_.delimiter);
        if (fields_.Blank()) {
            // A blank line is an empty box, as in line mode, under empty input columns.
            text = {};
            cells_.assign(names_.InputWidth(), std::string_view());
        } else if (fields_.Fields().size() < column) {
            const std::size_t count = fields_.Fields().size();
            tally.error = "the record has " + std::to_string(count) + (count == 1 ? " field" : " fields") +
                          ", but --column " + std::to_string(column) + " asks for field " + std::to_string(column) +
                          "; check --column and --delimiter";
            return false;
        } else {
            // --column counts from 1, so column 3 is field index 2; all of the record's fields
            // become the leading cells.
            text = fields_.Fields()[column - 1];
            cells_.assign(fields_.Fields().begin(), fields_.Fields().end());
        }
    }
    // The &= lets one refusal anywhere in the block turn allGotSlotAndPort false, which ListStatus
    // reports as status 1.
    tally.allGotSlotAndPort &= calculation_.Run(text, row_).gotSlotAndPort;
    if (request_.column) {
        // The input column's cell is skipped because its text already appears among the record's
        // own fields.
        for (std::size_t i = 0; i < kColumnCount; ++i) {
            if (i != InputColumnOf(request_.calculator)) cells_.emplace_back(row_[i]);
        }
    } else {
        cells_.assign(row_.begin(), row_.end());
    }
    // Keys are asked for by cell count, since the width changes with the record's number of
    // fields.
    writer_.Row(cells_, names_.KeysFor(cells_.size(), keys_), out);
    ++tally.rows;
    return true;
}

}  // namespace lists
