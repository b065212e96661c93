// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "web/module/list_conversion.h"

#include <algorithm>

#include "core/records.h"
#include "web/module/network_text.h"

namespace web {
namespace {

// Blocks of about this size go to the workers.
constexpr std::size_t kBlockBytes = 128 * 1024;

// The command line vlan-slot would be given.
lists::Request RequestOf(const ListSettings& settings) {
    lists::Request request;
    request.calculator = lists::CalculatorNamed(settings.command).value_or(lists::Calculator::Vlan48);
    request.dslamVlan = settings.dslamVlan;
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
    if (!lists::CalculatorNamed(settings.command)) {
        error_ = "unknown calculator '" + settings.command + "'";
    } else if (settings.header && settings.column == 0) {
        error_ = "the header row goes with a column: give the column of the VLANs";
    }
    stopped_ = !error_.empty();
    if (!stopped_ && names_.HasHeaderRow(true)) writer_->Header(names_.HeaderRow(), output_);
}

void ListConversion::Push(std::string_view bytes) {
    if (stopped_) return;
    cutter_.Data().append(bytes);
    Cut(false);
}

void ListConversion::Finish() {
    if (!stopped_) Cut(true);
}

void ListConversion::Cut(bool atEnd) {
    const auto header = [&](std::span<const std::string> fields) {
        if (!names_.AwaitingHeader()) return;
        names_.TakeHeader(fields);
        headerFields_.assign(fields.begin(), fields.end());
        headerKnown_ = true;
        if (names_.HasHeaderRow(true)) writer_->Header(names_.HeaderRow(), output_);
    };
    const auto block = [&](lists::RecordBlock& records) {
        queued_.push_back(records);
        return true;
    };
    cutter_.Cut(atEnd, kBlockBytes, header, block);
}

bool ListConversion::NextBlock(lists::RecordBlock& block) {
    if (queued_.empty() || stopped_) return false;
    block = std::move(queued_.front());
    queued_.pop_front();
    return true;
}

bool ListConversion::BlockDone(const lists::BlockTally& tally) {
    if (stopped_) return false;  // rows after a failed record are not written
    rows_ += tally.rows;
    allGotSlotAndPort_ &= tally.allGotSlotAndPort;
    if (!tally.error.empty()) {
        error_ = lists::LocatedMessage(inputName_, tally.errorLine, tally.error);
        stopped_ = true;
    }
    return true;
}

void ListConversion::WorkQueued() {
    if (!maker_) maker_ = std::make_unique<lists::RowMaker>(request_, *network_, *writer_, names_);
    lists::RecordBlock block;
    std::string rows;
    while (NextBlock(block)) {
        rows.clear();
        if (BlockDone(maker_->Block(block.records, block.firstLine, rows))) output_.append(rows);
    }
}

void ListConversion::Close() {
    if (stopped_) return;
    if (const std::size_t line = cutter_.UnclosedQuoteLine(); line > 0) {
        error_ = lists::LocatedMessage(inputName_, line, core::kUnclosedQuote);
    }
    stopped_ = true;
}

std::string ListConversion::TakeOutput() {
    std::string taken;
    taken.swap(output_);
    return taken;
}

std::vector<std::vector<std::string>> PreviewRows(std::string_view csv, char delimiter, std::size_t rows) {
    std::vector<std::vector<std::string>> preview;
    core::CsvFields fields;
    // Only whole records: the bytes may end inside one.
    core::RecordScanner scanner({true, delimiter});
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
    if (names_.AwaitingHeader()) names_.TakeHeader(headerFields);
}

lists::BlockTally BlockRows::Work(std::string_view records, std::size_t firstLine, std::string& rows) {
    return maker_.Block(records, firstLine, rows);
}

}  // namespace web
