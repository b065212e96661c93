// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lists/calculation.h"
#include "lists/request.h"

namespace lists {

// The keys of one row, kept by each row maker so that rows of one width after
// another cost no allocation.
struct RowKeys {
    RowKeys() = default;
    RowKeys(const RowKeys&) = delete;  // keys are views into owned
    RowKeys& operator=(const RowKeys&) = delete;

    std::size_t cellCount = 0;
    std::vector<std::string> owned;
    std::vector<std::string_view> keys;
};

// The names of the output's columns, decided here and nowhere else: from the
// calculator, --column and --header, and with --header from the header
// record of the first input that has one (every input's first record is its
// header). They are the header row, and in JSON each object's keys.
//
// JSON keys are unique, so that a JSON reader keeps every value: an empty
// header name is named by its position ("field2"), a repeated name and a
// result column whose name the input already uses get "_2" (or "_3", ...),
// and a record with more fields than the header names the extra ones by
// their position. The header row keeps the input's own names as they stand,
// followed by the result columns named as in JSON.
class ColumnNames {
public:
    explicit ColumnNames(const Request& request);
    ColumnNames(const ColumnNames&) = delete;  // holds views into itself
    ColumnNames& operator=(const ColumnNames&) = delete;

    // Whether the names wait for a header record.
    bool AwaitingHeader() const { return awaitingHeader_; }
    // Takes the first header record's fields.
    void TakeHeader(std::span<const std::string> fields);

    // Whether the output has a header row: not without one asked for, and not
    // for --column without --header, whose input columns have no names.
    bool HasHeaderRow(bool headerRowAsked) const { return headerRowAsked && !AwaitingHeader() && !unnamedInputs_; }
    std::span<const std::string_view> HeaderRow() const { return headerRow_; }

    // The input fields a row shows before the results: the header's width,
    // and at least up to the --column field (what a blank record shows).
    std::size_t InputWidth() const { return inputWidth_; }

    // The keys of a row of cellCount cells; scratch is the caller's own.
    std::span<const std::string_view> KeysFor(std::size_t cellCount, RowKeys& scratch) const;

private:
    void Decide(std::vector<std::string> inputNames);

    std::size_t resultCount_;
    bool awaitingHeader_;
    bool unnamedInputs_;  // --column without --header
    std::size_t inputWidth_ = 0;
    std::vector<std::string> resultNames_;  // the calculator's own, before they are made unique
    std::vector<std::string> owned_;        // the header's names as given, then every key
    std::vector<std::string_view> headerRow_;
    std::vector<std::string_view> keys_;  // for a row exactly as wide as the header
};

}  // namespace lists
