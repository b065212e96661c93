// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "vlan-slot/records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vlan_slot::CsvFields;
using vlan_slot::RecordSyntax;

// kLines ignores quotes; kCsv lets a quoted field hold line breaks and delimiters.
constexpr RecordSyntax kLines{false, ','};
constexpr RecordSyntax kCsv{true, ','};

// Each record is copied into a string as it is seen, so the result does not depend on how long the
// views passed to the callback stay valid.
std::vector<std::string> Records(std::string_view block, RecordSyntax syntax) {
    std::vector<std::string> records;
    vlan_slot::ForEachRecord(block, syntax, [&](std::string_view record) { records.emplace_back(record); });
    return records;
}

// The fields are copied out of the CsvFields so they can be compared after it goes.
std::vector<std::string> Fields(std::string_view record, char delimiter = ',') {
    CsvFields fields;
    fields.Split(record, delimiter);
    return {fields.Fields().begin(), fields.Fields().end()};
}

TEST(LineRecords, EndAtEachLineFeedWithOneCarriageReturnRemoved) {
    // Only one CR before the LF is removed, so "c\r\r\n" keeps a CR. A last line without a line
    // feed is still a record.
    EXPECT_EQ(Records("a\r\nb\n\nc\r\r\nd", kLines), (std::vector<std::string>{"a", "b", "", "c\r", "d"}));
    // An empty block has no records, while a lone line feed is one empty record.
    EXPECT_EQ(Records("", kLines), std::vector<std::string>{});
    EXPECT_EQ(Records("\n", kLines), std::vector<std::string>{""});
    EXPECT_EQ(Records("\"a\nb\"\n", kLines), (std::vector<std::string>{"\"a", "b\""}));  // quotes mean nothing here
}

TEST(CsvRecords, ALineBreakInsideQuotesBelongsToTheField) {
    EXPECT_EQ(Records("1,\"a\r\nb\"\r\n2,c\n", kCsv), (std::vector<std::string>{"1,\"a\r\nb\"", "2,c"}));
    // A quote that does not open a field opens nothing.
    EXPECT_EQ(Records("5\" screen,128\nx,176\n", kCsv), (std::vector<std::string>{"5\" screen,128", "x,176"}));
    // A quote that never closes runs to the end of the block.
    EXPECT_EQ(Records("\"never closed\nstill,inside", kCsv),
              (std::vector<std::string>{"\"never closed\nstill,inside"}));
}

TEST(CsvRecords, CompleteRecordsStopBeforeAnOpenQuote) {
    // With kCsv, the complete records are "a\nb\n", 4 bytes; the open quote keeps "\"c\nd" back.
    // With kLines, the third line feed counts too, giving 7.
    EXPECT_EQ(vlan_slot::CompleteRecordsLength("a\nb\n\"c\nd", kCsv), 4u);
    EXPECT_EQ(vlan_slot::CompleteRecordsLength("a\nb\n\"c\nd", kLines), 7u);
    // Without a line feed nothing is complete, so the length is 0.
    EXPECT_EQ(vlan_slot::CompleteRecordsLength("no line feed", kCsv), 0u);
}

TEST(CsvFields, SplitAsRfc4180Says) {
    struct Case {
        std::string record;
        std::vector<std::string> fields;
    };
    const std::vector<Case> cases = {
        {"", {""}},
        {",", {"", ""}},
        {"a,b,c", {"a", "b", "c"}},
        {" a , b ", {" a ", " b "}},
        {"\"a,b\",c", {"a,b", "c"}},
        {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
        {"\"\"", {""}},
        {"\"line\nbreak\",z", {"line\nbreak", "z"}},
        {"5\" screen,128", {"5\" screen", "128"}},  // a quote inside a field is kept
        {"\"ab\"cd,e", {"abcd", "e"}},              // text after a closing quote is kept
        {"a,", {"a", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(Fields(c.record), c.fields) << c.record;
    EXPECT_EQ(Fields("a;\"b;c\";d", ';'), (std::vector<std::string>{"a", "b;c", "d"}));
    EXPECT_EQ(Fields("a\t\"b\tc\"", '\t'), (std::vector<std::string>{"a", "b\tc"}));
}

TEST(CsvFields, ReusedForRecordsOfFewerFields) {
    CsvFields fields;
    fields.Split("a,b,c,d", ',');
    // Splitting a shorter record leaves only its own field visible, none left over from "a,b,c,d".
    fields.Split("x", ',');
    EXPECT_EQ(std::vector<std::string>(fields.Fields().begin(), fields.Fields().end()), std::vector<std::string>{"x"});
}

}  // namespace
