// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "lists/record_cutter.h"

namespace lists {

std::string LocatedMessage(std::string_view input, std::size_t line, std::string_view what) {
    std::string message(input);
    if (line > 0) message += ":" + std::to_string(line);
    message += ": ";
    message += what;
    return message;
}

RecordCutter::RecordCutter(const Request& request)
    : syntax_{request.column.has_value(), request.delimiter}, scanner_(syntax_), headerPending_(request.carryHeader) {}

bool RecordCutter::PassedByteOrderMark(bool atEnd) {
    if (!atStart_) return true;
    // The mark may come a byte at a time from a pipe.
    if (!atEnd && data_.size() < core::kByteOrderMark.size() && core::kByteOrderMark.starts_with(data_)) return false;
    if (std::string_view(data_).starts_with(core::kByteOrderMark)) data_.erase(0, core::kByteOrderMark.size());
    atStart_ = false;
    return true;
}

// The header is the first record; the number of its bytes.
std::size_t RecordCutter::TakeHeader(std::size_t complete) {
    const std::string_view data(data_);
    const std::size_t end = core::RecordEnd(data.substr(0, complete), syntax_);
    const std::size_t length = end == std::string_view::npos ? complete : end + 1;
    header_.Split(core::WithoutLineEnding(data.substr(0, length)), syntax_.delimiter);
    line_ += core::LineBreaks(data.substr(0, length));
    data_.erase(0, length);
    scanner_.Consume(std::min(length, scanner_.CompleteLength()));
    headerPending_ = false;
    return length;
}

}  // namespace lists
