// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "lists/formats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/records.h"

namespace {

using lists::Format;

// Renders one row through a fresh writer. The same cells go in as both arguments of Row, which is
// why every JSON key below equals its value. The delimiter matters only for CSV.
std::string RowOf(Format format, const std::vector<std::string_view>& cells, char delimiter = ',') {
    const auto writer = format == Format::Csv ? lists::MakeCsvWriter(delimiter) : lists::MakeJsonWriter();
    std::string out;
    writer->Row(cells, cells, out);
    return out;
}

// Each text is written with each delimiter and split back with core::CsvFields. The texts cover
// empty and blank cells, embedded quotes, CR and CRLF, the delimiters themselves and non-ASCII
// bytes, and every one must come back unchanged.
TEST(CsvWriter, EveryTextSurvivesARoundTrip) {
    const std::vector<std::string_view> texts = {"",   " ",      "a b",  "1,5",   "\"",     "say \"5\"",
                                                 "\r", "x\r\ny", "\t",   "plain", "  lead", "trail  ",
                                                 ";",  "é ü",    "a\"b", "\"\"",  "12abc",  "-0.5"};
    for (const char delimiter : {',', ';', '\t'}) {
        const std::string line = RowOf(Format::Csv, texts, delimiter);
        ASSERT_EQ(line.back(), '\n');
        core::CsvFields fields;
        // The row's closing newline is dropped before splitting, so a line break inside a cell, as
        // in "x\r\ny", must come back within its own field.
        fields.Split(std::string_view(line).substr(0, line.size() - 1), delimiter);
        ASSERT_EQ(fields.Fields().size(), texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(fields.Fields()[i], texts[i]) << i;
    }
}

// A blank, the delimiter or a quote gets a cell quoted, and quotes inside are doubled. Numbers and
// the empty cell stay bare, and with ';' as the delimiter a comma needs no quotes.
TEST(CsvWriter, QuotesOnlyWhatNeedsIt) {
    EXPECT_EQ(RowOf(Format::Csv, {"128", "", "-0.5", "a b", "x,y", "q\"q"}), "128,,-0.5,\"a b\",\"x,y\",\"q\"\"q\"\n");
    EXPECT_EQ(RowOf(Format::Csv, {"x,y", "a;b"}, ';'), "x,y;\"a;b\"\n");
}

TEST(JsonWriter, EscapesAndReplacesBytesThatAreNotUtf8) {
    EXPECT_EQ(RowOf(Format::Json, {"a\"b\\c", "\x1f\n\t", "é", "\xC3", "\xED\xA0\x80", "\xF0\x9F\x98\x80"}),
              ",{\"a\\\"b\\\\c\": \"a\\\"b\\\\c\", \"\\u001f\\n\\t\": \"\\u001f\\n\\t\", \"é\": \"é\", "
              "\"\xEF\xBF\xBD\": \"\xEF\xBF\xBD\", \"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\": "
              "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\", \"\xF0\x9F\x98\x80\": \"\xF0\x9F\x98\x80\"}\n");
}

}  // namespace
