// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "web/module/list_conversion.h"

#include "core/records.h"

namespace web {
namespace {

// Enough of the output for a preview of its first rows.
constexpr std::size_t kHeadBytes = 64 * 1024;

vlan_slot::Request RequestOf(const ListConversion::Settings& settings, bool& usable) {
    vlan_slot::Request request;
    const auto calculator = vlan_slot::CalculatorNamed(settings.command);
    usable = calculator.has_value() && (settings.header ? settings.column > 0 : true);
    request.calculator = calculator.value_or(vlan_slot::Calculator::Vlan48);
    request.dslamVlan = settings.dslamVlan;
    if (settings.column > 0) request.column = settings.column;
    request.carryHeader = settings.header && settings.column > 0;
    request.delimiter = settings.delimiter;
    request.format = vlan_slot::Format::Csv;
    return request;
}

}  // namespace

ListConversion::ListConversion(const Settings& settings)
    : request_(RequestOf(settings, usable_)),
      inputName_(settings.inputName),
      names_(request_),
      writer_(vlan_slot::MakeCsvWriter(request_.delimiter)),
      maker_(request_, *writer_, names_),
      cutter_(request_) {
    if (!usable_) {
        error_ = settings.header ? "the header row goes with a column: give the column of the VLANs"
                                 : "unknown calculator '" + settings.command + "'";
        stopped_ = true;
        return;
    }
    if (names_.HasHeaderRow(true)) writer_->Header(names_.HeaderRow(), output_);
}

void ListConversion::Push(std::string_view bytes) {
    if (stopped_) return;
    cutter_.Data().append(bytes);
    Cut(false);
}

void ListConversion::Finish() {
    if (stopped_) return;
    if (Cut(true)) {
        if (const std::size_t line = cutter_.UnclosedQuoteLine(); line > 0) {
            error_ = vlan_slot::LocatedMessage(inputName_, line, vlan_slot::kUnclosedQuote);
        }
    }
    stopped_ = true;
}

bool ListConversion::Cut(bool atEnd) {
    const auto header = [&](std::span<const std::string> fields) {
        if (!names_.AwaitingHeader()) return;
        names_.TakeHeader(fields);
        if (names_.HasHeaderRow(true)) writer_->Header(names_.HeaderRow(), output_);
    };
    const auto block = [&](vlan_slot::RecordBlock& records) {
        const vlan_slot::BlockTally tally = maker_.Block(records.records, records.firstLine, output_);
        rows_ += tally.rows;
        allGotSlotAndPort_ &= tally.allGotSlotAndPort;
        if (!tally.error.empty()) error_ = vlan_slot::LocatedMessage(inputName_, tally.errorLine, tally.error);
        return tally.error.empty();
    };
    const bool fine = cutter_.Cut(atEnd, 1, header, block);
    if (!fine) stopped_ = true;
    return fine;
}

std::string ListConversion::TakeOutput() {
    if (head_.size() < kHeadBytes) head_.append(output_, 0, std::min(output_.size(), kHeadBytes - head_.size()));
    std::string taken;
    taken.swap(output_);
    return taken;
}

std::vector<std::vector<std::string>> ListConversion::Preview(std::size_t rows) const {
    std::vector<std::vector<std::string>> preview;
    core::CsvFields fields;
    // Only whole records: the head may end inside one.
    core::RecordScanner scanner({true, request_.delimiter});
    scanner.Scan(head_);
    const std::string_view whole = std::string_view(head_).substr(0, scanner.CompleteLength());
    core::ForEachRecord(whole, {true, request_.delimiter}, [&](std::string_view record, std::size_t) {
        if (preview.size() > rows) return;
        fields.Split(record, request_.delimiter);
        preview.emplace_back(fields.Fields().begin(), fields.Fields().end());
    });
    return preview;
}

}  // namespace web
