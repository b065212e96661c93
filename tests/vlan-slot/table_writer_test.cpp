// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// The aligned table, the command line's own format.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vlan-slot/table_writer.h"

namespace {

using lists::Format;

TEST(TableWriter, WidensAColumnForTheRowsAfterALongerText) {
    const auto writer = vlan_slot::MakeRowWriter(Format::Table, ',');
    std::string out;
    const std::vector<std::string_view> names = {"a", "b"};
    writer->Header(names, out);
    writer->Row(std::vector<std::string_view>{"long text", "1"}, names, out);
    writer->Row(std::vector<std::string_view>{"x", "2"}, names, out);
    writer->Row(std::vector<std::string_view>{"é\tü", ""}, names, out);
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
    EXPECT_EQ(out, "name  x\n\xE6\x9D\xB1\xE4\xBA\xAC  1\nRe\xCC\x81n   2\n");
}

}  // namespace
