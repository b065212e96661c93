// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "vlan-slot/formats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/records.h"

namespace {

using vlan_slot::Format;

// The same cells serve as both values and names. For JSON this makes each key equal its value, as
// the expected object shows.
std::string RowOf(Format format, const std::vector<std::string_view>& cells, char delimiter = ',') {
    const auto writer = vlan_slot::MakeRowWriter(format, delimiter);
    std::string out;
    writer->Row(cells, cells, out);
    return out;
}

TEST(CsvWriter, EveryTextSurvivesARoundTrip) {
    const std::vector<std::string_view> texts = {"",   " ",      "a b",  "1,5",   "\"",     "say \"5\"",
                                                 "\r", "x\r\ny", "\t",   "plain", "  lead", "trail  ",
                                                 ";",  "é ü",    "a\"b", "\"\"",  "12abc",  "-0.5"};
    // Every text must come back unchanged after the row is split with the same delimiter,
    // whichever of the three delimiters is used.
    for (const char delimiter : {',', ';', '\t'}) {
        const std::string line = RowOf(Format::Csv, texts, delimiter);
        ASSERT_EQ(line.back(), '\n');
        core::CsvFields fields;
        // The newline ends the row and is not part of the last field, so it is cut off before
        // splitting.
        fields.Split(std::string_view(line).substr(0, line.size() - 1), delimiter);
        ASSERT_EQ(fields.Fields().size(), texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(fields.Fields()[i], texts[i]) << i;
    }
}

TEST(CsvWriter, QuotesOnlyWhatNeedsIt) {
    // Only fields holding a space, the delimiter or a quote are quoted, with inner quotes doubled;
    // empty fields and "-0.5" are left bare.
    EXPECT_EQ(RowOf(Format::Csv, {"128", "", "-0.5", "a b", "x,y", "q\"q"}), "128,,-0.5,\"a b\",\"x,y\",\"q\"\"q\"\n");
    // With ';' as the delimiter, a comma needs no quoting.
    EXPECT_EQ(RowOf(Format::Csv, {"x,y", "a;b"}, ';'), "x,y;\"a;b\"\n");
}

TEST(JsonWriter, EscapesAndReplacesBytesThatAreNotUtf8) {
    EXPECT_EQ(RowOf(Format::Json, {"a\"b\\c", "\x1f\n\t", "é", "\xC3", "\xED\xA0\x80", "\xF0\x9F\x98\x80"}),
              ",{\"a\\\"b\\\\c\": \"a\\\"b\\\\c\", \"\\u001f\\n\\t\": \"\\u001f\\n\\t\", \"é\": \"é\", "
              "\"\xEF\xBF\xBD\": \"\xEF\xBF\xBD\", \"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\": "
              "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\", \"\xF0\x9F\x98\x80\": \"\xF0\x9F\x98\x80\"}\n");
}

TEST(TableWriter, WidensAColumnForTheRowsAfterALongerText) {
    const auto writer = vlan_slot::MakeRowWriter(Format::Table, ',');
    std::string out;
    const std::vector<std::string_view> names = {"a", "b"};
    writer->Header(names, out);
    writer->Row(std::vector<std::string_view>{"long text", "1"}, names, out);
    writer->Row(std::vector<std::string_view>{"x", "2"}, names, out);
    writer->Row(std::vector<std::string_view>{"é\tü", ""}, names, out);
    // Each column is as wide as its longest text so far plus two spaces, and rows printed earlier
    // are not padded again. A tab prints as "\t", and an empty last cell adds no trailing spaces.
    EXPECT_EQ(out, "a  b\nlong text  1\nx          2\né\\tü\n");
}

TEST(TableWriter, CountsTheColumnsACharacterTakesOnATerminal) {
    const auto writer = vlan_slot::MakeRowWriter(Format::Table, ',');
    std::string out;
    const std::vector<std::string_view> names = {"name", "x"};
    writer->Header(names, out);
    // Two wide ideographs take four columns; a combining acute accent none.
    writer->Row(std::vector<std::string_view>{"\xE6\x9D\xB1\xE4\xBA\xAC", "1"}, names, out);
    writer->Row(std::vector<std::string_view>{"Re\xCC\x81n", "2"}, names, out);
    // The ideographs take 4 columns, so two spaces reach the width that "name" set. "Re\xCC\x81n"
    // takes 3 columns and needs three spaces.
    EXPECT_EQ(out, "name  x\n\xE6\x9D\xB1\xE4\xBA\xAC  1\nRe\xCC\x81n   2\n");
}

}  // namespace
