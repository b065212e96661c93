// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "core/records.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using core::CsvFields;
using core::RecordSyntax;

// kLines ends records only at line feeds and gives quotes no meaning. kCsv lets a quoted field
// hold line breaks, as the tests below show.
constexpr RecordSyntax kLines{false, ','};
constexpr RecordSyntax kCsv{true, ','};

// Collects each record that ForEachRecord passes and drops its second argument.
std::vector<std::string> Records(std::string_view block, RecordSyntax syntax) {
    std::vector<std::string> records;
    core::ForEachRecord(block, syntax, [&](std::string_view record, std::size_t) { records.emplace_back(record); });
    return records;
}

// Copies the split fields into strings so they can be compared with plain vectors.
std::vector<std::string> Fields(std::string_view record, char delimiter = ',') {
    CsvFields fields;
    fields.Split(record, delimiter);
    return {fields.Fields().begin(), fields.Fields().end()};
}

// Only one carriage return before a line feed is removed, so "c\r\r\n" leaves "c\r". An empty
// block gives no record, a lone line feed gives one empty record, and the last line needs no line
// feed.
TEST(LineRecords, EndAtEachLineFeedWithOneCarriageReturnRemoved) {
    EXPECT_EQ(Records("a\r\nb\n\nc\r\r\nd", kLines), (std::vector<std::string>{"a", "b", "", "c\r", "d"}));
    EXPECT_EQ(Records("", kLines), std::vector<std::string>{});
    EXPECT_EQ(Records("\n", kLines), std::vector<std::string>{""});
    EXPECT_EQ(Records("\"a\nb\"\n", kLines), (std::vector<std::string>{"\"a", "b\""}));  // quotes mean nothing here
}

// A quote opens a quoted field only at the field's start, so "5\" screen" is plain text. A quote
// that is never closed runs to the end of the block as one record.
TEST(CsvRecords, ALineBreakInsideQuotesBelongsToTheField) {
    EXPECT_EQ(Records("1,\"a\r\nb\"\r\n2,c\n", kCsv), (std::vector<std::string>{"1,\"a\r\nb\"", "2,c"}));
    // A quote that does not open a field opens nothing.
    EXPECT_EQ(Records("5\" screen,128\nx,176\n", kCsv), (std::vector<std::string>{"5\" screen,128", "x,176"}));
    EXPECT_EQ(Records("\"never closed\nstill,inside", kCsv),
              (std::vector<std::string>{"\"never closed\nstill,inside"}));
}

// What a scanner fed the pieces one after another finds: the complete
// records' length, the line after them, and whether a quote is left open on
// which line. Complete records are taken off the front as they come.
struct Scan {
    // Bytes of complete records taken off the front, summed over all pieces.
    std::size_t complete;
    // Line, counted from 1, on which the text after the complete records begins.
    std::size_t lineAfter;
    bool quoteLeftOpen;
    // Line on which the open quote began. It is set to 0 when no quote is open, so that scans
    // without an open quote compare equal.
    std::size_t quoteLine;
    bool operator==(const Scan&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Scan& scan) {
    return out << "{" << scan.complete << ", line " << scan.lineAfter << ", open " << scan.quoteLeftOpen << " on "
               << scan.quoteLine << "}";
}

// Each piece is appended and the remaining data is passed again. Then the complete prefix is
// erased and Consume is given the same length, so the scanner's positions stay in step with data.
Scan ScanPieces(const std::vector<std::string>& pieces, RecordSyntax syntax) {
    core::RecordScanner scanner(syntax);
    std::string data;
    std::size_t taken = 0;
    for (const std::string& piece : pieces) {
        data += piece;
        scanner.Scan(data);
        const std::size_t complete = scanner.CompleteLength();
        data.erase(0, complete);
        scanner.Consume(complete);
        taken += complete;
    }
    return {taken, scanner.LineAfterComplete(), scanner.QuoteLeftOpen(),
            scanner.QuoteLeftOpen() ? scanner.QuoteLine() : 0};
}

TEST(RecordScanner, CompleteRecordsStopBeforeAnOpenQuote) {
    EXPECT_EQ(ScanPieces({"a\nb\n\"c\nd"}, kCsv), (Scan{4, 3, true, 3}));
    EXPECT_EQ(ScanPieces({"a\nb\n\"c\nd"}, kLines), (Scan{7, 4, false, 0}));
    EXPECT_EQ(ScanPieces({"no line feed"}, kCsv), (Scan{0, 1, false, 0}));
}

// Cutting the text at every point, or feeding it byte by byte, must give the same scan as feeding
// it whole. Quote state therefore has to carry across pieces, even between the two quotes of an
// escaped "".
TEST(RecordScanner, FindsTheSameWhereverThePiecesBreak) {
    const std::string text = "id,name\r\n1,\"Rao,\nS.\"\r\n2,\"say \"\"hi\"\"\"\n3,\"open\nstill\n";
    const Scan whole = ScanPieces({text}, kCsv);
    EXPECT_EQ(whole, (Scan{37, 5, true, 5}));
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        EXPECT_EQ(ScanPieces({text.substr(0, cut), text.substr(cut)}, kCsv), whole) << "cut at " << cut;
    }
    std::vector<std::string> bytes;
    for (const char c : text) bytes.emplace_back(1, c);
    EXPECT_EQ(ScanPieces(bytes, kCsv), whole);
}

// The data passed grows by 4096 bytes each time. BytesLookedAt matching the final size shows that
// earlier bytes are not looked at again. Every 64th piece is all line feeds, so kLines also meets
// very many lines. The data ends with a line feed, so everything is complete.
TEST(RecordScanner, LooksAtEachByteOnceHoweverLongTheRecord) {
    // A quoted field of 4 MiB that comes in 4 KiB pieces, and as many lines.
    for (const RecordSyntax syntax : {kCsv, kLines}) {
        core::RecordScanner scanner(syntax);
        std::string data = "\"";
        for (int piece = 0; piece < 1024; ++piece) {
            data.append(4096, piece % 64 == 0 ? '\n' : 'x');
            scanner.Scan(data);
        }
        data += "\"\n";
        scanner.Scan(data);
        EXPECT_EQ(scanner.BytesLookedAt(), data.size());
        EXPECT_EQ(scanner.CompleteLength(), data.size());
        EXPECT_EQ(scanner.LineAfterComplete(), 1 + core::LineBreaks(data));
    }
}

// Line feeds inside the quoted "a\nb" still count as lines. The complete part ends after "c,2\n"
// with three line breaks, so the next line is 4, where the unclosed "\"x" begins.
TEST(RecordScanner, ALineBreakInAQuotedFieldCountsAsALine) {
    core::RecordScanner scanner(kCsv);
    const std::string data = "\"a\nb\",1\nc,2\n\"x\n\ny";
    scanner.Scan(data);
    EXPECT_EQ(scanner.LineAfterComplete(), 4u);
    EXPECT_TRUE(scanner.QuoteLeftOpen());
    EXPECT_EQ(scanner.QuoteLine(), 4u);
}

// Beyond RFC 4180 the splitter is lenient: an empty record is one empty field, blanks are kept, a
// quote inside an unquoted field stays, and text after a closing quote joins the field. Other
// delimiters split the same way.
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

// Splitting a shorter record after a longer one must leave only the new fields, with none of the
// old ones after them.
TEST(CsvFields, ReusedForRecordsOfFewerFields) {
    CsvFields fields;
    fields.Split("a,b,c,d", ',');
    fields.Split("x", ',');
    EXPECT_EQ(std::vector<std::string>(fields.Fields().begin(), fields.Fields().end()), std::vector<std::string>{"x"});
}

}  // namespace
