// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "lists/window_fields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/dslam_vlan.h"
#include "core/port24.h"
#include "core/port48.h"
#include "lists/calculation.h"
#include "tests/support/fault_capture.h"

namespace {

using lists::Calculator;
using lists::RecordCalculation;

// Type stands for the user typing, so its text can be read but does not count as written.
// WrittenText gives an empty text for a box the operation never wrote, and Open empties every box
// and forgets every write.
TEST(WindowFields, RemembersWhatTheOperationWrote) {
    lists::WindowFields fields;
    fields.Open();
    fields.Type("Text2", "128");
    EXPECT_EQ(fields.Read("Text2"), "128");
    EXPECT_FALSE(fields.WasWritten("Text2"));
    fields.Write("Text13", "7");
    EXPECT_EQ(fields.WrittenText("Text13"), "7");
    EXPECT_EQ(fields.WrittenText("Text2"), "");
    fields.Open();
    EXPECT_EQ(fields.Read("Text2"), "");
    EXPECT_FALSE(fields.WasWritten("Text13"));
}

// orvane's main window as it opens, written out again as the oracle.
core::MemoryFields OpenedWindow() {
    // Text2 to Text5 and Text7 to Text10 open holding one blank; the rest open empty.
    return core::MemoryFields{{"Text1", ""},  {"Text2", " "}, {"Text3", " "}, {"Text4", " "}, {"Text5", " "},
                              {"Text6", ""},  {"Text7", " "}, {"Text8", " "}, {"Text9", " "}, {"Text10", " "},
                              {"Text11", ""}, {"Text12", ""}, {"Text13", ""}};
}

// Keeps every notice text in the order it was shown; the test below never reads them.
class CollectedNotices final : public core::ShowNotice {
public:
    void operator()(std::string_view text) override { texts.emplace_back(text); }
    std::vector<std::string> texts;
};

// The boxes start empty in a record's window, not as the real window opens:
// no operation reads a box before it has written it, other than its input,
// so every text comes out the same.
TEST(RecordCalculation, GivesTheTextsOfAWindowThatOpenedAsTheRealOne) {
    // The inputs reach empty and blank text, trailing letters, a fraction, an exponent past double
    // range, hex notation, and values past 16 and 32 bits, some of which make the operation fault.
    const std::vector<std::string> inputs = {"",     " ",     "0",          "128",        "175",  "79",
                                             "511",  "536",   "12abc",      "126.5",      "1E20", "1E400",
                                             "&H80", "40000", "2147483775", "3000000000", "-5",   "559"};
    for (const std::string& text : inputs) {
        SCOPED_TRACE(text);
        lists::Row row;

        core::MemoryFields window = OpenedWindow();
        window.Write("Text2", text);
        std::int16_t port = 0;
        // The oracle runs on the opened window with the text typed into its input box; port starts
        // at zero for each input.
        test_support::RunOperation([&] { core::CalculateVlan48(window, port); });
        RecordCalculation(Calculator::Vlan48).Run(text, row);
        // Row columns 1 to 3 are Text3 to Text5. A pair is skipped only when the row cell is empty
        // and the box still holds its opening blank, the one place where starting empty can show.
        for (const auto& [box, column] : {std::pair{"Text3", 1}, {"Text4", 2}, {"Text5", 3}}) {
            if (!row[column].empty() || window.Read(box) != " ") {
                EXPECT_EQ(row[column], window.Read(box)) << box;
            }
        }

        window = OpenedWindow();
        window.Write("Text7", text);
        CollectedNotices notices;
        test_support::RunOperation([&] { core::CalculatePort24(window, notices, port); });
        RecordCalculation(Calculator::Port24).Run(text, row);
        for (const auto& [box, column] : {std::pair{"Text8", 1}, {"Text9", 2}, {"Text10", 3}}) {
            if (!row[column].empty() || window.Read(box) != " ") {
                EXPECT_EQ(row[column], window.Read(box)) << box;
            }
        }

        // 2024 is a DSLAM VLAN the built-in network refuses, so refusals are compared too. Text11
        // and Text13 open empty, so columns 2 and 3 are compared without exception.
        for (const char* dslam : {"2002", "3500", "3900", "3905", "2024"}) {
            window = OpenedWindow();
            window.Write("Text1", dslam);
            window.Write("Text6", text);
            std::int16_t dslamVlan = 0, innerOffset = 0;
            test_support::RunOperation([&] { core::CalculateFromDslamVlan(window, notices, dslamVlan, innerOffset); });
            RecordCalculation(Calculator::DslamVlan, dslam).Run(text, row);
            EXPECT_EQ(row[2], window.Read("Text11")) << dslam;
            EXPECT_EQ(row[3], window.Read("Text13")) << dslam;
        }
    }
}

}  // namespace
