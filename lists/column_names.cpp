// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "lists/column_names.h"

#include <algorithm>
#include <set>

#include "lists/request.h"

namespace lists {
namespace {

// name itself, or name_2, name_3, ... whichever is free; it is then taken.
std::string Unique(const std::string& name, std::set<std::string, std::less<>>& taken) {
    // The suffix count starts at 2: with "slot" and "slot_2" taken, "slot" becomes "slot_3".
    std::string key = name;
    for (std::size_t n = 2; taken.contains(key); ++n) key = name + "_" + std::to_string(n);
    taken.insert(key);
    return key;
}

// Positions count from 0, names from 1: index 1 gives "field2".
std::string PositionName(std::size_t index) { return "field" + std::to_string(index + 1); }

}  // namespace

// With --column the input column is dropped from the result names, leaving five; without --header
// the names are decided at once with no input names, so the keys are just the result names.
ColumnNames::ColumnNames(const Request& request)
    : resultCount_(request.column ? kColumnCount - 1 : kColumnCount),
      awaitingHeader_(request.carryHeader),
      unnamedInputs_(request.column && !request.carryHeader) {
    for (std::size_t i = 0; i < kColumnCount; ++i) {
        if (!request.column || i != InputColumnOf(request.calculator)) {
            resultNames_.emplace_back(ColumnNamesOf(request.calculator)[i]);
        }
    }
    // The --column field number sets the least input width even before any header.
    inputWidth_ = request.column.value_or(0);
    if (!awaitingHeader_) Decide({});
}

void ColumnNames::TakeHeader(std::span<const std::string> fields) {
    awaitingHeader_ = false;
    Decide({fields.begin(), fields.end()});
}

// owned_ ends up as the header names as given, then their unique keys, then the unique result
// keys. Example: header "a,,a" gives keys "a", "field2", "a_2", while the header row keeps "a",
// "", "a"; a header field named "slot" turns the result key into "slot_2".
void ColumnNames::Decide(std::vector<std::string> inputNames) {
    const std::size_t inputs = inputNames.size();
    inputWidth_ = std::max(inputWidth_, inputs);
    std::set<std::string, std::less<>> taken;
    owned_ = std::move(inputNames);
    for (std::size_t i = 0; i < inputs; ++i) {
        owned_.push_back(Unique(owned_[i].empty() ? PositionName(i) : owned_[i], taken));
    }
    for (const std::string& name : resultNames_) owned_.push_back(Unique(name, taken));

    // owned_ is complete: views into it stay valid from here on.
    const auto view = [this](std::size_t i) { return std::string_view(owned_[i]); };
    headerRow_.clear();
    keys_.clear();
    for (std::size_t i = 0; i < inputs; ++i) headerRow_.push_back(view(i));
    for (std::size_t i = inputs; i < owned_.size(); ++i) keys_.push_back(view(i));
    for (std::size_t i = 2 * inputs; i < owned_.size(); ++i) headerRow_.push_back(view(i));
}

// Rows as wide as the header use keys_; a row of another width reuses scratch when it was last
// built for that width. Example: header "a,b" with six results and a nine-cell row gives a, b,
// field3 and the results; a seven-cell row gives a and the results.
std::span<const std::string_view> ColumnNames::KeysFor(std::size_t cellCount, RowKeys& scratch) const {
    if (cellCount == keys_.size()) return keys_;
    // The empty check keeps a fresh RowKeys, whose width is 0 with no keys, from passing for a
    // cached result.
    if (scratch.cellCount == cellCount && !scratch.keys.empty()) return scratch.keys;
    const std::size_t inputs = cellCount - resultCount_;
    const std::size_t named = keys_.size() - resultCount_;
    std::set<std::string, std::less<>> taken(keys_.begin(), keys_.end());
    scratch.owned.clear();
    // Extra positions are made unique against every existing key, and owned is filled before keys
    // takes views of it, so those views stay valid.
    for (std::size_t i = named; i < inputs; ++i) scratch.owned.push_back(Unique(PositionName(i), taken));
    scratch.keys.assign(keys_.begin(), keys_.begin() + static_cast<std::ptrdiff_t>(std::min(inputs, named)));
    scratch.keys.insert(scratch.keys.end(), scratch.owned.begin(), scratch.owned.end());
    scratch.keys.insert(scratch.keys.end(), keys_.end() - static_cast<std::ptrdiff_t>(resultCount_), keys_.end());
    scratch.cellCount = cellCount;
    return scratch.keys;
}

}  // namespace lists
