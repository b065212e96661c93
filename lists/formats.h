// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Rows of texts written out as an aligned table, CSV, TSV or JSON. A writer
// appends to a string; the caller decides when the bytes go out.
namespace lists {

enum class Format { Table, Csv, Tsv, Json };

class RowWriter {
public:
    virtual ~RowWriter() = default;

    // What opens and closes the whole output ("[" and "]" for JSON).
    virtual void Begin(std::string& out) { (void)out; }
    virtual void End(std::string& out) { (void)out; }

    // The header row: the column names. JSON has none; its objects take the
    // names as keys.
    virtual void Header(std::span<const std::string_view> names, std::string& out) = 0;

    // One row. names are the column names, for the formats that repeat them.
    // JSON rows after the first begin with a separator; a writer that runs
    // on a part of the output does not know whether it comes first, so every
    // JSON row is written with it and SeparatorLength() says how many bytes
    // to drop from the very first row of the whole output.
    virtual void Row(std::span<const std::string_view> cells, std::span<const std::string_view> names,
                     std::string& out) = 0;
    virtual std::size_t SeparatorLength() const { return 0; }

    // Whether the writer keeps state from one row to the next (the table's
    // column widths), so that all rows must go through this one writer.
    virtual bool KeepsState() const { return false; }
};

// Appends text as a JSON string. Bytes that are not UTF-8 become U+FFFD, so
// the output is always valid JSON.
void JsonString(std::string_view text, std::string& out);

// The writers of the formats that vlan-slot and the web edition share; the
// aligned table is vlan-slot's alone.
std::unique_ptr<RowWriter> MakeCsvWriter(char delimiter);
std::unique_ptr<RowWriter> MakeTsvWriter();
std::unique_ptr<RowWriter> MakeJsonWriter();

}  // namespace lists
