// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "core/port24.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "calculator_fixture.h"

namespace core::calculator_testing {
namespace {

using Boxes = std::set<std::string, std::less<>>;

// The notice texts written out again as the oracle, not taken from core/notices.h.
constexpr std::string_view kVerify = "Please verify the input";
// The notice texts are written out here so that a change to the shown wording fails these rows.
constexpr std::string_view kSecondFrame = "Port Particulars falls in Second Frame";
// A row with an empty notice expects no notice at all, so the test below turns it into an empty
// list rather than a list holding one empty text.
constexpr std::string_view kNoNotice = "";

// One press: the text typed into Text7, then the notice, the three boxes and port24 expected after
// it. The outcome defaults to Completed, so only rows that end in a conversion or overflow name
// it.
struct Row {
    const char* text7;
    std::string_view notice;
    std::string_view text8;
    std::string_view text9;
    std::string_view text10;
    std::int16_t port24;
    Outcome outcome = Outcome::Completed;
};

// Rows with kKeep expect port24 to hold the value it had before the press.
constexpr std::int16_t kKeep = kUntouchedVariable;

// "600" gives offset 600 - 127 = 473; in the second frame 473 - 384 = 89, so the slot is 89 / 24 +
// 1 = 4 and the port is 89 % 24 = 17. Division truncates toward zero, so "1" gives offset -126,
// slot -126 / 24 + 1 = -4 and port -6. A port of 0 becomes 24 of the slot before: "151" gives
// offset 24, slot 2 - 1 = 1, port 24. "152.5" gives 25.5, which rounds to 26, so the port is 2.
constexpr Row kRows[] = {
    // Refused before anything is written.
    {" ", kVerify, kUnchanged, kUnchanged, kUnchanged, kKeep},
    {"", kVerify, kUnchanged, kUnchanged, kUnchanged, kKeep},
    {"0", kVerify, kUnchanged, kUnchanged, kUnchanged, kKeep},
    {"-0", kVerify, kUnchanged, kUnchanged, kUnchanged, kKeep},
    {"abc", kVerify, kUnchanged, kUnchanged, kUnchanged, kKeep},
    {"12abc", kNoNotice, kUnchanged, kUnchanged, kUnchanged, kKeep, Outcome::Conversion},
    {"1E400", kNoNotice, kUnchanged, kUnchanged, kUnchanged, kKeep, Outcome::Overflow},
    // First frame, with the port 0 and slot 0 corrections.
    {"127", kNoNotice, "0", "1", "1", 24},
    {"128", kNoNotice, "1", "1", "1", 1},
    {"151", kNoNotice, "24", "1", "24", 24},
    {"152", kNoNotice, "25", "2", "1", 1},
    {"126", kNoNotice, "-1", "1", "-1", -1},
    {"104", kNoNotice, "-23", "1", "-23", -23},
    {"103", kNoNotice, "-24", "-1", "24", 24},
    {"80", kNoNotice, "-47", "1", "1", -23},
    {"1", kNoNotice, "-126", "-4", "-6", -6},
    {"-5", kNoNotice, "-132", "-4", "-12", -12},
    {"510", kNoNotice, "383", "16", "23", 23},
    // Second frame: notice, then slots counted again from offset 384.
    {"511", kSecondFrame, "384", "1", "1", 24},
    {"512", kSecondFrame, "385", "1", "1", 1},
    {"534", kSecondFrame, "407", "1", "23", 23},
    {"535", kSecondFrame, "408", "1", "24", 24},
    {"536", kSecondFrame, "409", "2", "1", 1},
    {"600", kSecondFrame, "473", "4", "17", 17},
    {"895", kSecondFrame, "768", "16", "24", 24},
    {"40000", kSecondFrame, "39873", "1646", "9", 9},
    // The port rounds half to even.
    {"151.5", kNoNotice, "24.5", "1", "24", 24},
    {"152.5", kNoNotice, "25.5", "2", "2", 2},
    // The offset no longer fits 32 bits when the port is taken.
    {"3000000000", kSecondFrame, "2999999873", "124999979", kUnchanged, kKeep, Outcome::Overflow},
};

// Each row is typed alone into fresh fields. The test checks that only Text8 to Text10 are written
// and only Text7 to Text9 are read, so reading back a box the operation just wrote is allowed.
TEST(CalculatePort24, GivesOffsetSlotAndPortPerFrame) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(std::string("Text7 = \"") + row.text7 + "\"");
        RecordingFields fields;
        RecordingNotice notice;
        fields.Type("Text7", row.text7);
        std::int16_t port24 = kUntouchedVariable;

        EXPECT_EQ(RunOperation([&] { CalculatePort24(fields, notice, port24); }), row.outcome);
        const std::vector<std::string> notices =
            row.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{std::string(row.notice)};
        EXPECT_EQ(notice.texts, notices);
        EXPECT_EQ(fields.Peek("Text8"), RecordingFields::Expected("Text8", row.text8));
        EXPECT_EQ(fields.Peek("Text9"), RecordingFields::Expected("Text9", row.text9));
        EXPECT_EQ(fields.Peek("Text10"), RecordingFields::Expected("Text10", row.text10));
        EXPECT_EQ(port24, row.port24);
        for (const std::string& box : fields.WrittenBoxes()) {
            EXPECT_TRUE(box == "Text8" || box == "Text9" || box == "Text10") << "wrote " << box;
        }
        for (const std::string& box : fields.Reads()) {
            EXPECT_TRUE(box == "Text7" || box == "Text8" || box == "Text9") << "read " << box;
        }

        // A second press gives the same texts, the same notice and the same ending.
        const auto firstBoxes = fields.Boxes();
        // The second press starts from the boxes the first one left behind, Text8 to Text10
        // included. It must end the same way, so what it wrote before cannot change the result.
        const std::int16_t firstPort = port24;
        notice.texts.clear();
        EXPECT_EQ(RunOperation([&] { CalculatePort24(fields, notice, port24); }), row.outcome);
        EXPECT_EQ(notice.texts, notices);
        EXPECT_EQ(fields.Boxes(), firstBoxes);
        EXPECT_EQ(port24, firstPort);
    }
}

// Shows the second-frame notice and records the boxes as they are at that moment.
class SnapshotNotice final : public ShowNotice {
public:
    // Keeps a reference to the fields, so the fields must outlive the notice.
    explicit SnapshotNotice(const RecordingFields& fields) : fields_(fields) {}
    // Copies every box at the moment a notice is shown and ignores the notice text.
    void operator()(std::string_view) override { boxes = fields_.Boxes(); }
    std::map<std::string, std::string, std::less<>> boxes;

private:
    const RecordingFields& fields_;
};

// "600" lies in the second frame, so a notice is shown. The boxes seen at that moment must equal
// the boxes before the call, which proves nothing was written first. Text9 reading "4" shows the
// calculation still went on after the notice.
TEST(CalculatePort24, SecondFrameNoticeComesBeforeAnyWrite) {
    RecordingFields fields;
    fields.Type("Text7", "600");
    const auto before = fields.Boxes();
    SnapshotNotice notice(fields);
    std::int16_t port24 = 0;
    CalculatePort24(fields, notice, port24);
    EXPECT_EQ(notice.boxes, before);
    EXPECT_EQ(fields.Peek("Text9"), "4");
}

// Writes() keeps the order and any repeats, so this asserts that Text7 to Text10 are each written
// once, in that order, and that nothing is read.
TEST(ClearPort24, EmptiesTheFourBoxesAndNothingElse) {
    RecordingFields fields;
    ClearPort24(fields);
    EXPECT_EQ(fields.Writes(), (std::vector<std::string>{"Text7", "Text8", "Text9", "Text10"}));
    for (const std::string& box : fields.Writes()) {
        EXPECT_EQ(fields.Peek(box), "") << box;
    }
    EXPECT_TRUE(fields.Reads().empty());
}

// A first press of "600" leaves port24 at 17. After clearing, the empty Text7 is refused with the
// verify notice, as in the "" row, the four boxes stay empty and port24 still holds 17.
TEST(ClearPort24, ThenCalculatingAsksToVerifyAndKeepsPort24) {
    RecordingFields fields;
    RecordingNotice notice;
    fields.Type("Text7", "600");
    std::int16_t port24 = 0;
    CalculatePort24(fields, notice, port24);
    ASSERT_EQ(port24, 17);
    notice.texts.clear();

    ClearPort24(fields);
    CalculatePort24(fields, notice, port24);
    EXPECT_EQ(notice.texts, std::vector<std::string>{std::string(kVerify)});
    for (const char* box : {"Text7", "Text8", "Text9", "Text10"}) {
        EXPECT_EQ(fields.Peek(box), "") << box;
    }
    EXPECT_EQ(port24, 17);
}

}  // namespace
}  // namespace core::calculator_testing
