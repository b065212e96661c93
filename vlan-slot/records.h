// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Input as records: a line each, or a CSV record each (RFC 4180, where a
// quoted field may hold the delimiter, doubled quotes and line breaks).
namespace vlan_slot {

struct RecordSyntax {
    bool csv = false;
    char delimiter = ',';
};

// Where the record that starts data ends: the index of its terminating line
// feed, or npos when data holds no complete record yet.
std::size_t RecordEnd(std::string_view data, RecordSyntax syntax);

// The length of data's longest prefix made of complete records.
std::size_t CompleteRecordsLength(std::string_view data, RecordSyntax syntax);

// The record's text without its line ending: the line feed and one carriage
// return right before it. record may also be the unterminated last piece of
// an input.
std::string_view WithoutLineEnding(std::string_view record);

// Calls visit(text) for each record of block, in order, the line endings
// removed. block ends after a complete record, or is the rest of an input,
// whose last piece is a record even without a line feed after it.
template <class Visit>
void ForEachRecord(std::string_view block, RecordSyntax syntax, Visit&& visit) {
    while (!block.empty()) {
        const std::size_t end = RecordEnd(block, syntax);
        if (end == std::string_view::npos) {
            visit(WithoutLineEnding(block));
            return;
        }
        visit(WithoutLineEnding(block.substr(0, end + 1)));
        block.remove_prefix(end + 1);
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

private:
    std::string& Next();

    std::vector<std::string> storage_;
    std::size_t count_ = 0;
};

}  // namespace vlan_slot
