// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/network.h"
#include "core/records.h"
#include "lists/calculation.h"
#include "lists/column_names.h"
#include "lists/formats.h"
#include "lists/request.h"

namespace lists {

// What the rows of one block of records came to.
struct BlockTally {
    std::size_t rows = 0;
    bool allGotSlotAndPort = true;
    std::string error;          // set: the record on errorLine cannot be used
    std::size_t errorLine = 0;  // counted in the input the block came from
};

// The exit status of a list, as vlan-slot gives it and the web edition
// reports it: 2 once a record could not be used, else 1 when a record got no
// slot and port, else 0.
inline int ListStatus(bool stopped, bool allGotSlotAndPort) { return stopped ? 2 : allGotSlotAndPort ? 0 : 1; }

// Turns records into rows: one calculation, and, with --column, the CSV
// fields around it. Each thread has one of its own.
class RowMaker {
public:
    // network: what the DSLAM calculator works from; it must outlive this.
    RowMaker(const Request& request, const core::Network& network, RowWriter& writer, const ColumnNames& names);

    // Appends the rows of every record of block to out, up to a record that
    // cannot be used. firstLine: the line of the input the block starts on.
    BlockTally Block(std::string_view block, std::size_t firstLine, std::string& out);

    // Appends the record's row to out; false (and tally.error) when it cannot
    // be used.
    bool Record(std::string_view record, std::string& out, BlockTally& tally);

    static core::RecordSyntax Syntax(const Request& request) { return {request.column.has_value(), request.delimiter}; }

private:
    const Request& request_;
    RowWriter& writer_;
    const ColumnNames& names_;
    RecordCalculation calculation_;
    Row row_;
    core::CsvFields fields_;
    std::vector<std::string_view> cells_;
    RowKeys keys_;
};

}  // namespace lists
