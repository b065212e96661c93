// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Text as records: a line each, or a CSV record each (RFC 4180, where a
// quoted field may hold the delimiter, doubled quotes and line breaks). Read
// by vlan-slot from its inputs and by the picture generator from the pages'
// tables.
namespace core {

struct RecordSyntax {
    bool csv = false;
    char delimiter = ',';
};

// The byte-order mark that spreadsheets write at the start of a "CSV UTF-8"
// export. It is not part of the first record.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// What stops reading at a quote that opens a field and is never closed.
inline constexpr std::string_view kUnclosedQuote = "a quoted field opens on this line and is never closed";

// The length of the valid UTF-8 sequence at the start of text, or 0 when it
// does not start with one.
std::size_t Utf8SequenceLength(std::string_view text);

// Where text stops being UTF-8: the index of its first byte that does not
// begin a valid sequence, or npos.
std::size_t FirstNonUtf8(std::string_view text);

// Where a CSV reader stands after a character.
enum class CsvState {
    FieldStart,     // at the start of a field
    Unquoted,       // inside a field that did not start with a quote
    Quoted,         // inside a quoted field
    QuoteInQuoted,  // just after a quote inside a quoted field: its end, or the first of two
};

// Finds where records end in text that arrives a piece at a time. Each byte
// is looked at once, however long a record grows, and the lines are counted
// as a text editor numbers them (a line break inside quotes starts a line).
class RecordScanner {
public:
    explicit RecordScanner(RecordSyntax syntax) : syntax_(syntax) {}

    // Looks at data from where the last call stopped. data is what the last
    // call saw, less what Consume() took off its front, with more appended.
    void Scan(std::string_view data);

    // The length of data's longest prefix made of complete records.
    std::size_t CompleteLength() const { return completeEnd_; }
    // The line on which the first record after the complete ones starts.
    std::size_t LineAfterComplete() const { return lineAfterComplete_; }

    // The caller took bytes (at most CompleteLength()) off data's front.
    void Consume(std::size_t bytes);

    // Whether the text seen so far ends inside a quoted field, and the line on
    // which that field's quote opened.
    bool QuoteLeftOpen() const { return state_ == CsvState::Quoted; }
    std::size_t QuoteLine() const { return quoteLine_; }

    // Every byte ever looked at: a record of any length costs its bytes once.
    std::size_t BytesLookedAt() const { return lookedAt_; }

private:
    RecordSyntax syntax_;
    CsvState state_ = CsvState::FieldStart;
    std::size_t scanned_ = 0;      // bytes of data already looked at
    std::size_t completeEnd_ = 0;  // end of the last complete record in data
    std::size_t line_ = 1;         // the line at scanned_
    std::size_t lineAfterComplete_ = 1;
    std::size_t quoteLine_ = 0;
    std::size_t lookedAt_ = 0;
};

// Where the record that starts data ends: the index of its terminating line
// feed, or npos when data holds no complete record.
std::size_t RecordEnd(std::string_view data, RecordSyntax syntax);

// The record's text without its line ending: the line feed and one carriage
// return right before it. record may also be the unterminated last piece of
// an input.
std::string_view WithoutLineEnding(std::string_view record);

// The number of line breaks in text.
std::size_t LineBreaks(std::string_view text);

// Calls visit(text, offset) for each record of block, in order: its text
// without the line ending, and where it starts in block. block ends after a
// complete record, or is the rest of an input, whose last piece is a record
// even without a line feed after it.
template <class Visit>
void ForEachRecord(std::string_view block, RecordSyntax syntax, Visit&& visit) {
    std::size_t offset = 0;
    while (offset < block.size()) {
        const std::string_view rest = block.substr(offset);
        const std::size_t end = RecordEnd(rest, syntax);
        if (end == std::string_view::npos) {
            visit(WithoutLineEnding(rest), offset);
            return;
        }
        visit(WithoutLineEnding(rest.substr(0, end + 1)), offset);
        offset += end + 1;
    }
}

// The fields of one CSV record at a time; their strings are kept from one
// record to the next, so that splitting does not allocate once they have grown.
class CsvFields {
public:
    // Splits the record (its line ending already removed) into its fields.
    // Lenient where a file strays from RFC 4180: a quote inside an unquoted
    // field, or text after a closing quote, is kept as it stands.
    void Split(std::string_view record, char delimiter);

    std::span<const std::string> Fields() const { return {storage_.data(), count_}; }

    // A blank record: one empty field that was not written as "".
    bool Blank() const { return blank_; }

private:
    std::string& Next();

    std::vector<std::string> storage_;
    std::size_t count_ = 0;
    bool blank_ = false;
};

}  // namespace core
