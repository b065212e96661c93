// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "web/module/list_conversion.h"

#include <algorithm>
#include <new>

#include "core/records.h"
#include "web/module/network_text.h"

namespace web {
namespace {

// Blocks of about this size go to the workers.
constexpr std::size_t kBlockBytes = 128 * 1024;

// The command line vlan-slot would be given.
lists::Request RequestOf(const ListSettings& settings) {
    lists::Request request;
    // An unknown calculator name falls back to Vlan48 so the request is still whole; the
    // ListConversion constructor then refuses the list with its own message.
    request.calculator = lists::CalculatorNamed(settings.command).value_or(lists::Calculator::Vlan48);
    request.dslamVlan = settings.dslamVlan;
    // A column of 0 stands for a blank Column box: request.column stays empty, so each line is one
    // record, and carryHeader is false too, since a header row only goes with a column.
    if (settings.column > 0) request.column = settings.column;
    request.carryHeader = settings.header && settings.column > 0;
    request.delimiter = settings.delimiter;
    request.format = lists::Format::Csv;
    return request;
}

}  // namespace

ListConversion::ListConversion(const ListSettings& settings)
    : request_(RequestOf(settings)),
      network_(NetworkFromText(settings.networkText, settings.networkName)),
      inputName_(settings.inputName),
      names_(request_),
      writer_(lists::MakeCsvWriter(request_.delimiter)),
      cutter_(request_) {
    // The checks run in order and only the first failing one sets error_; any of them leaves the
    // conversion stopped before a byte is pushed.
    if (!lists::CalculatorNamed(settings.command)) {
        error_ = "unknown calculator '" + settings.command + "'";
    } else if (settings.header && settings.column == 0) {
        error_ = "the header row goes with a column: give the column of the VLANs";
    } else if (request_.calculator == lists::Calculator::DslamVlan && !network_->Usable()) {
        error_ = network_->Refusal();  // as vlan-slot stops: one line, no row
    }
    stopped_ = !error_.empty();
    // When the header row is known without the input's header it goes out first; otherwise the
    // header callback in Cut writes it once the input's header record has been read.
    if (!stopped_ && names_.HasHeaderRow(true)) writer_->Header(names_.HeaderRow(), output_);
}

void ListConversion::Push(std::size_t size, const Fill& fill) {
    if (stopped_) return;
    try {
        std::string& data = cutter_.Data();
        const std::size_t at = data.size();
        data.resize(at + size);
        fill(data.data() + at);
        Cut(false);
    } catch (const std::bad_alloc&) {
        Stop(0, kOutOfMemory);
    }
}

void ListConversion::Finish() {
    if (stopped_) return;
    try {
        // Only here is the cutter told that the data has ended.
        Cut(true);
    } catch (const std::bad_alloc&) {
        Stop(0, kOutOfMemory);
    }
}

// The first error is kept, so a later stop cannot replace the message that explains the first one;
// the buffered input and queued blocks are freed, and Push, Finish and NextBlock do nothing from
// then on.
void ListConversion::Stop(std::size_t line, std::string_view what) {
    if (error_.empty()) error_ = lists::LocatedMessage(inputName_, line, what);
    stopped_ = true;
    std::string().swap(cutter_.Data());
    queued_.clear();
    queued_.shrink_to_fit();
}

void ListConversion::Cut(bool atEnd) {
    const auto header = [&](std::span<const std::string> fields) {
        // AwaitingHeader guards this, so only the first header record is taken and the header row
        // is written once.
        if (!names_.AwaitingHeader()) return;
        names_.TakeHeader(fields);
        headerFields_.assign(fields.begin(), fields.end());
        headerKnown_ = true;
        if (names_.HasHeaderRow(true)) writer_->Header(names_.HeaderRow(), output_);
    };
    const auto block = [&](lists::RecordBlock& records) {
        queued_.push_back(std::move(records));
        return true;
    };
    cutter_.Cut(atEnd, kBlockBytes, header, block);
}

bool ListConversion::NextBlock(lists::RecordBlock& block) {
    // Once stopped, queued blocks are never handed out, so no work starts after a failure.
    if (queued_.empty() || stopped_) return false;
    block = std::move(queued_.front());
    queued_.pop_front();
    return true;
}

bool ListConversion::BlockDone(const lists::BlockTally& tally) {
    if (stopped_) return false;  // rows after a failed record are not written
    rows_ += tally.rows;
    allGotSlotAndPort_ &= tally.allGotSlotAndPort;
    if (!tally.error.empty()) Stop(tally.errorLine, tally.error);
    return true;
}

void ListConversion::WorkQueued() {
    // The RowMaker is built on the first call and reused; each block's rows go into a scratch
    // string and reach output_ only when BlockDone accepts them.
    if (!maker_) maker_ = std::make_unique<lists::RowMaker>(request_, *network_, *writer_, names_);
    lists::RecordBlock block;
    std::string rows;
    while (NextBlock(block)) {
        rows.clear();
        try {
            if (BlockDone(maker_->Block(block.records, block.firstLine, rows))) output_.append(rows);
        } catch (const std::bad_alloc&) {
            std::string().swap(rows);
            Stop(block.firstLine, kOutOfMemory);
        }
    }
}

void ListConversion::Close() {
    if (stopped_) return;
    // An open quote at the end is reported only if nothing stopped the list before; either way the
    // conversion is stopped afterwards.
    if (const std::size_t line = cutter_.UnclosedQuoteLine(); line > 0) {
        error_ = lists::LocatedMessage(inputName_, line, core::kUnclosedQuote);
    }
    stopped_ = true;
}

std::string ListConversion::TakeOutput() {
    // Swapping hands over everything written since the last take and leaves output_ empty.
    std::string taken;
    taken.swap(output_);
    return taken;
}

std::vector<std::vector<std::string>> PreviewRows(std::string_view csv, char delimiter, std::size_t rows) {
    std::vector<std::vector<std::string>> preview;
    core::CsvFields fields;
    // Only whole records: the bytes may end inside one.
    core::RecordScanner scanner({true, delimiter});
    // CompleteLength marks where the last whole record ends, so a record cut off at the end of csv
    // is left out.
    scanner.Scan(csv);
    const std::string_view whole = csv.substr(0, scanner.CompleteLength());
    core::ForEachRecord(whole, {true, delimiter}, [&](std::string_view record, std::size_t) {
        if (preview.size() > rows) return;
        fields.Split(record, delimiter);
        preview.emplace_back(fields.Fields().begin(), fields.Fields().end());
    });
    return preview;
}

BlockRows::BlockRows(const ListSettings& settings, const std::vector<std::string>& headerFields)
    : request_(RequestOf(settings)),
      network_(NetworkFromText(settings.networkText, settings.networkName)),
      names_(request_),
      writer_(lists::MakeCsvWriter(request_.delimiter)),
      maker_(request_, *network_, *writer_, names_) {
    // The header fields come from the main conversion, so the worker's columns match its header
    // row.
    if (names_.AwaitingHeader()) names_.TakeHeader(headerFields);
}

lists::BlockTally BlockRows::Work(std::size_t size, const ListConversion::Fill& fill, std::size_t firstLine,
                                  std::string& rows) {
    try {
        // records_ is reused from one block to the next.
        records_.resize(size);
        fill(records_.data());
        return maker_.Block(records_, firstLine, rows);
    } catch (const std::bad_alloc&) {
        // No rows, and the list stops at the block's first line.
        std::string().swap(rows);
        lists::BlockTally tally;
        tally.error = kOutOfMemory;
        tally.errorLine = firstLine;
        return tally;
    }
}

}  // namespace web
