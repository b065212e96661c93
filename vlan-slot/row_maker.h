// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vlan-slot/block_pool.h"
#include "vlan-slot/calculation.h"
#include "vlan-slot/command_line.h"
#include "vlan-slot/formats.h"
#include "vlan-slot/records.h"

namespace vlan_slot {

// The names of the columns a row shows after the input's own: every column
// of the calculator but the record's text.
std::vector<std::string> ResultColumnNames(Calculator calculator);

// Every column of the calculator.
std::vector<std::string> AllColumnNames(Calculator calculator);

// Turns records into rows: one calculation, and, with --column, the CSV
// fields around it. Each thread has one of its own.
class RowMaker {
public:
    // names: the columns of a row, for the formats that repeat them.
    RowMaker(const Request& request, RowWriter& writer, std::span<const std::string_view> names);

    // Appends the rows of every record of block to out, up to a record that
    // cannot be used.
    BlockTally Block(std::string_view block, std::string& out);

    // Appends the record's row to out; false when it cannot be used.
    bool Record(std::string_view record, std::string& out, BlockTally& tally);

    static RecordSyntax Syntax(const Request& request) { return {request.column.has_value(), request.delimiter}; }

private:
    std::span<const std::string_view> NamesFor(std::size_t count);

    const Request& request_;
    RowWriter& writer_;
    RecordCalculation calculation_;
    std::span<const std::string_view> names_;
    Row row_;
    CsvFields fields_;
    std::vector<std::string_view> cells_;
    std::vector<std::string_view> rowNames_;
    std::vector<std::string> generated_;
};

}  // namespace vlan_slot
