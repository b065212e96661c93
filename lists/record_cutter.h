// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "core/records.h"
#include "lists/request.h"

namespace lists {

// A message about an input, and the line in it when there is one:
// "report.csv:3: what".
std::string LocatedMessage(std::string_view input, std::size_t line, std::string_view what);

// A block of whole records, and the line of its input it starts on.
struct RecordBlock {
    std::string records;
    std::size_t firstLine = 1;
};

// Cuts one input's bytes, however they arrive, into its header record (with
// --header) and blocks of whole records: a byte-order mark at its start is
// dropped, lines are counted, and each byte is looked at once, however long
// a record grows. vlan-slot and the web edition read their inputs through it.
class RecordCutter {
public:
    explicit RecordCutter(const Request& request);

    // Where the bytes that arrive are appended.
    std::string& Data() { return data_; }

    // Takes in what was appended since the last call. Calls header(fields)
    // once for the header record, then block(block) for each block of whole
    // records once it holds at least minBytes; at the end (atEnd), for all
    // that is left. Stops and returns false as soon as block returns false.
    template <class Header, class Block>
    bool Cut(bool atEnd, std::size_t minBytes, Header&& header, Block&& block);

    // At the end: the line a quoted field opened on and was never closed,
    // or 0. Such a field has swallowed what follows it, which is no record.
    std::size_t UnclosedQuoteLine() const { return scanner_.QuoteLeftOpen() ? scanner_.QuoteLine() : 0; }

private:
    // Drops a leading byte-order mark once enough bytes have come to tell.
    bool PassedByteOrderMark(bool atEnd);
    std::size_t TakeHeader(std::size_t complete);

    core::RecordSyntax syntax_;
    core::RecordScanner scanner_;
    std::string data_;
    RecordBlock block_;
    core::CsvFields header_;
    std::size_t line_ = 1;  // the line data_ starts on
    bool headerPending_;
    bool atStart_ = true;
};

template <class Header, class Block>
bool RecordCutter::Cut(bool atEnd, std::size_t minBytes, Header&& header, Block&& block) {
    if (!PassedByteOrderMark(atEnd)) return true;
    scanner_.Scan(data_);
    // At the end the last record needs no line feed, unless a quote is open.
    std::size_t complete = atEnd && !scanner_.QuoteLeftOpen() ? data_.size() : scanner_.CompleteLength();
    if (headerPending_ && complete > 0) {
        const std::size_t length = TakeHeader(complete);
        header(header_.Fields());
        complete -= length;
    }
    // Complete records wait for more to make a block, unless a long record
    // is on its way after them.
    if (complete == 0 || (complete < minBytes && !atEnd && data_.size() - complete < minBytes)) return true;
    block_.records.assign(data_, 0, complete);
    block_.firstLine = line_;
    line_ = scanner_.LineAfterComplete();
    data_.erase(0, complete);
    scanner_.Consume(std::min(complete, scanner_.CompleteLength()));
    return block(block_);
}

}  // namespace lists
