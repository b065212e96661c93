// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "core/records.h"

#include <algorithm>
#include <cstring>

namespace core {
namespace {

// One transition of the CSV state machine, made for a single character.
struct CsvStep {
    CsvState next;
    bool endsField = false;  // the character is a delimiter that ends the field
    bool endsRecord = false;
    bool keeps = false;  // the character belongs to the field's text
};

// Splitting and finding where a record ends follow the same states, so they
// never disagree.
CsvStep Step(CsvState state, char c, char delimiter) {
    // Inside quotes every character is text until a quote. After that quote, a second quote puts
    // one quote in the text; anything else is handled as if unquoted, so a delimiter or line feed
    // ends the field.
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
        // A quote opens a quoted field only as the field's first character; later in unquoted text
        // it is kept as text.
        if (c == '"' && state == CsvState::FieldStart) return {CsvState::Quoted};
        return {CsvState::Unquoted, false, false, true};
    }
    return {CsvState::Unquoted};
}

}  // namespace

// data is the whole text held so far, and scanned_ is how much of it earlier calls have read, so
// each call reads only the new bytes. line_ and lookedAt_ only grow.
void RecordScanner::Scan(std::string_view data) {
    lookedAt_ += data.size() - scanned_;
    if (!syntax_.csv) {
        // Lines: every line feed ends a record.
        const std::string_view fresh = data.substr(scanned_);
        const std::size_t breaks = LineBreaks(fresh);
        if (breaks > 0) {
            line_ += breaks;
            // A line feed was just found in the new bytes, so the last one in data ends the newest
            // complete record.
            completeEnd_ = data.rfind('\n') + 1;
            lineAfterComplete_ = line_;
        }
        scanned_ = data.size();
        return;
    }
    const char delimiter = syntax_.delimiter;
    for (std::size_t i = scanned_; i < data.size(); ++i) {
        const char c = data[i];
        // For example, with 10 bytes left and the closing quote at offset 7, the line feeds in
        // bytes i to 6 are counted and i becomes 7.
        if (state_ == CsvState::Quoted) {
            // Most of a long quoted field is skipped at memchr's speed, its
            // line breaks counted.
            const void* quote = std::memchr(data.data() + i, '"', data.size() - i);
            const std::size_t stop =
                quote ? static_cast<std::size_t>(static_cast<const char*>(quote) - data.data()) : data.size();
            line_ += LineBreaks(data.substr(i, stop - i));
            // No closing quote has arrived yet, so the state stays Quoted and the next call
            // resumes there.
            if (stop == data.size()) {
                i = stop;
                break;
            }
            // The loop's ++i steps past the quote, leaving the state that Step would give for it.
            i = stop;
            state_ = CsvState::QuoteInQuoted;
            continue;
        }
        const CsvStep step = Step(state_, c, delimiter);
        // The line on which a quoted field opened.
        if (step.next == CsvState::Quoted && state_ == CsvState::FieldStart) quoteLine_ = line_;
        state_ = step.next;
        if (c == '\n') {
            ++line_;
            if (step.endsRecord) {
                // completeEnd_ is one past the line feed, so data up to it holds only whole
                // records.
                completeEnd_ = i + 1;
                lineAfterComplete_ = line_;
            }
        }
    }
    scanned_ = data.size();
}

// Shifts the offsets when the caller drops bytes from the front of data. bytes must not exceed
// completeEnd_, or the size_t offsets wrap. The line counts are left as they are.
void RecordScanner::Consume(std::size_t bytes) {
    scanned_ -= bytes;
    completeEnd_ -= bytes;
}

// Returns the index of the line feed that ends the first record, not one past it, or npos when
// there is none. A CSV scan starts at FieldStart, so data must begin at a record's start.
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

// Removes one LF and then one CR before it. A CR without an LF after it is kept.
std::string_view WithoutLineEnding(std::string_view record) {
    if (!record.empty() && record.back() == '\n') {
        record.remove_suffix(1);
        if (!record.empty() && record.back() == '\r') record.remove_suffix(1);
    }
    return record;
}

std::size_t LineBreaks(std::string_view text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Returns the length of a valid UTF-8 sequence at the start, or 0 for empty or invalid input.
// Leads C0, C1 and F5 to FF fall outside every range. E0 80 80 is rejected as overlong.
std::size_t Utf8SequenceLength(std::string_view text) {
    if (text.empty()) return 0;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto continuation = [&](std::size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!continuation(1) || !continuation(2)) return 0;
        if (lead == 0xE0 && byte(1) < 0xA0) return 0;   // overlong
        if (lead == 0xED && byte(1) >= 0xA0) return 0;  // a surrogate
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!continuation(1) || !continuation(2) || !continuation(3)) return 0;
        if (lead == 0xF0 && byte(1) < 0x90) return 0;   // overlong
        if (lead == 0xF4 && byte(1) >= 0x90) return 0;  // beyond U+10FFFF
        return 4;
    }
    return 0;
}

// The offset of the first byte that does not begin a valid sequence, or npos when every byte does.
std::size_t FirstNonUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8SequenceLength(text.substr(at));
        if (length == 0) return at;
        at += length;
    }
    return std::string_view::npos;
}

// Reuses strings from earlier records, keeping their capacity; only the first count_ are in use.
std::string& CsvFields::Next() {
    if (storage_.size() <= count_) storage_.emplace_back();
    std::string& field = storage_[count_++];
    field.clear();
    return field;
}

// A record always yields at least one field. For example, a,"b""c", splits into a, b"c and an
// empty third field. An empty record gives one empty field with blank_ set.
void CsvFields::Split(std::string_view record, char delimiter) {
    count_ = 0;
    blank_ = record.empty();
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

}  // namespace core
