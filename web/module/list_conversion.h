// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lists/column_names.h"
#include "lists/formats.h"
#include "lists/record_cutter.h"
#include "lists/request.h"
#include "lists/row_maker.h"

namespace web {

// What stops a list that needs more memory than there is, in vlan-slot's words.
inline constexpr std::string_view kOutOfMemory = "out of memory";

// What a list goes through: a calculator, and how its records are found.
struct ListSettings {
    std::string command;     // "48", "port", "24" or "dslam"
    std::string dslamVlan;   // dslam only
    std::size_t column = 0;  // 0: one record a line
    bool header = false;     // with a column: the input's first record is its header
    char delimiter = ',';
    std::string inputName;  // for messages: the file's name
    // dslam only: the text of the network file to work from and its name;
    // the built-in network without one. A file that cannot be used stops
    // the list before it starts, with the line that says why.
    std::optional<std::string> networkText;
    std::string networkName;
};

// A list through one calculator, a piece of the input at a time, giving
// exactly the bytes of `vlan-slot COMMAND [--column N --header --delimiter D]
// --format csv` on the same input: the same records, header, refusals and
// stops, read by the same code. As in vlan-slot, the input is cut into
// blocks of whole records here, the blocks may be turned into rows elsewhere
// (by BlockRows, in other workers), and the rows come back here in input
// order, where the first record that cannot be used stops the list. Running
// out of memory stops it too, as it stops vlan-slot ("NAME: out of memory"),
// with what it held given back.
class ListConversion {
public:
    explicit ListConversion(const ListSettings& settings);

    // Where the caller writes the next `size` bytes of an input or a block.
    using Fill = std::function<void(char* where)>;

    // Takes the next bytes of the input, which fill writes, and its end;
    // blocks queue up.
    void Push(std::size_t size, const Fill& fill);
    void Finish();

    // The oldest block waiting to be worked, taken off the queue; false when
    // none waits.
    bool NextBlock(lists::RecordBlock& block);
    // What the blocks came to, in the order NextBlock() gave them out.
    // Returns whether their rows belong to the output: not after a record
    // that stopped the list. The rows stay with the caller, who writes them
    // after TakeOutput()'s bytes.
    bool BlockDone(const lists::BlockTally& tally);
    // Works every waiting block here.
    void WorkQueued();
    // Once every block is done: what is left to say about the input's end.
    void Close();

    // Whether the CSV starts with a header row (not for a column without a header).
    bool HasHeaderRow() const { return names_.HasHeaderRow(true); }

    // The header record's fields, once it has been read (with a header).
    bool HeaderKnown() const { return headerKnown_; }
    const std::vector<std::string>& HeaderFields() const { return headerFields_; }

    // The CSV bytes written since the last call.
    std::string TakeOutput();

    // Stopped: by an error, or unusable settings; nothing more is written.
    bool Stopped() const { return stopped_; }
    // Empty, or what stopped the conversion, as vlan-slot says it.
    const std::string& Error() const { return error_; }
    // vlan-slot's exit status: 0, 1 when a record got no slot and port, 2 on an error.
    int Status() const { return lists::ListStatus(!error_.empty(), allGotSlotAndPort_); }
    std::size_t Rows() const { return rows_; }

private:
    void Cut(bool atEnd);
    // Stops the list with a message about the input, giving its buffers back.
    void Stop(std::size_t line, std::string_view what);

    lists::Request request_;
    std::shared_ptr<const core::Network> network_;
    std::string inputName_;
    lists::ColumnNames names_;
    std::unique_ptr<lists::RowWriter> writer_;
    lists::RecordCutter cutter_;
    std::unique_ptr<lists::RowMaker> maker_;  // for the blocks worked here
    std::deque<lists::RecordBlock> queued_;
    bool headerKnown_ = false;
    std::vector<std::string> headerFields_;
    std::string output_;
    std::size_t rows_ = 0;
    bool allGotSlotAndPort_ = true;
    bool stopped_ = false;
    std::string error_;
};

// The cells of the first rows of CSV output (the header row first).
std::vector<std::vector<std::string>> PreviewRows(std::string_view csv, char delimiter, std::size_t rows);

// Turns blocks of a list's records into rows, in a worker of its own.
class BlockRows {
public:
    // headerFields: the list's header record, when it has one.
    BlockRows(const ListSettings& settings, const std::vector<std::string>& headerFields);

    // The block's records are the `size` bytes that fill writes. Out of
    // memory, the tally says so for the block's first line, with no rows.
    lists::BlockTally Work(std::size_t size, const ListConversion::Fill& fill, std::size_t firstLine,
                           std::string& rows);

private:
    std::string records_;
    lists::Request request_;
    std::shared_ptr<const core::Network> network_;
    lists::ColumnNames names_;
    std::unique_ptr<lists::RowWriter> writer_;
    lists::RowMaker maker_;
};

}  // namespace web
