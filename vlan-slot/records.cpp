// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "vlan-slot/records.h"

#include <cstring>

namespace vlan_slot {
namespace {

// Where a CSV reader stands after a character. Splitting and finding where a
// record ends follow the same states, so they never disagree.
enum class CsvState {
    FieldStart,     // at the start of a field
    Unquoted,       // inside a field that did not start with a quote
    Quoted,         // inside a quoted field
    QuoteInQuoted,  // just after a quote inside a quoted field: its end, or the first of two
};

struct CsvStep {
    CsvState next;
    bool endsField = false;  // the character is a delimiter that ends the field
    bool endsRecord = false;
    bool keeps = false;  // the character belongs to the field's text
};

CsvStep Step(CsvState state, char c, char delimiter) {
    switch (state) {
    case CsvState::Quoted:
        if (c == '"') return {CsvState::QuoteInQuoted};
        return {CsvState::Quoted, false, false, true};
    case CsvState::QuoteInQuoted:
        if (c == '"') return {CsvState::Quoted, false, false, true};  // a doubled quote stands for one
        [[fallthrough]];
    case CsvState::FieldStart:
    case CsvState::Unquoted:
        if (c == delimiter) return {CsvState::FieldStart, true};
        if (c == '\n') return {CsvState::FieldStart, true, true};
        if (c == '"' && state == CsvState::FieldStart) return {CsvState::Quoted};
        return {CsvState::Unquoted, false, false, true};
    }
    return {CsvState::Unquoted};
}

}  // namespace

std::size_t RecordEnd(std::string_view data, RecordSyntax syntax) {
    if (!syntax.csv) {
        const void* found = std::memchr(data.data(), '\n', data.size());
        return found ? static_cast<std::size_t>(static_cast<const char*>(found) - data.data()) : std::string_view::npos;
    }
    CsvState state = CsvState::FieldStart;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const CsvStep step = Step(state, data[i], syntax.delimiter);
        if (step.endsRecord) return i;
        state = step.next;
    }
    return std::string_view::npos;
}

std::size_t CompleteRecordsLength(std::string_view data, RecordSyntax syntax) {
    if (!syntax.csv) {
        const std::size_t last = data.rfind('\n');
        return last == std::string_view::npos ? 0 : last + 1;
    }
    std::size_t length = 0;
    for (std::size_t end; (end = RecordEnd(data.substr(length), syntax)) != std::string_view::npos;) {
        length += end + 1;
    }
    return length;
}

std::string_view WithoutLineEnding(std::string_view record) {
    if (!record.empty() && record.back() == '\n') {
        record.remove_suffix(1);
        if (!record.empty() && record.back() == '\r') record.remove_suffix(1);
    }
    return record;
}

std::string& CsvFields::Next() {
    if (storage_.size() <= count_) storage_.emplace_back();
    std::string& field = storage_[count_++];
    field.clear();
    return field;
}

void CsvFields::Split(std::string_view record, char delimiter) {
    count_ = 0;
    std::string* field = &Next();
    CsvState state = CsvState::FieldStart;
    for (const char c : record) {
        const CsvStep step = Step(state, c, delimiter);
        if (step.endsField) {
            field = &Next();
        } else if (step.keeps) {
            field->push_back(c);
        }
        state = step.next;
    }
}

}  // namespace vlan_slot
