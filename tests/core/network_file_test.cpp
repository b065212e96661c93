// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "core/network_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/built_in_network.h"
#include "core/dslam_vlan.h"
#include "core/network_in_use.h"
#include "tests/support/case_name.h"
#include "tests/support/temporary_folder.h"

namespace {

// The exact first line a network file must have, newline included. File() puts it in front of each
// case's lines, and the sparse large-file case writes it before growing the file. Refusal texts
// quote it without the newline.
constexpr std::string_view kHeader = "dslam_vlan,name,layout,first_inner_vlan,last_inner_vlan,slot,port\n";

// A file that cannot be used, and the one line that must say why.
struct RefusedFile {
    // Printed by PrintTo and turned into the instantiated test's name by test_support::CaseName,
    // so a failing case is reported by its mistake.
    const char* mistake;
    // Raw bytes handed to ReadNetwork. It is a std::string rather than a literal pointer because
    // several cases hold NUL bytes, stray byte-order marks or bytes that are not UTF-8.
    std::string text;
    // The whole expected Refusal(). It starts "net.csv:" because every case is read under that
    // name, followed by the line that is blamed.
    std::string refusal;
};

// Tests are listed by the mistake, not by the bytes of the case.
void PrintTo(const RefusedFile& file, std::ostream* out) { *out << file.mistake; }

std::string File(std::string_view lines) { return std::string(kHeader) + std::string(lines); }

// ASCII text as UTF-16LE writes it, each byte followed by a NUL.
std::string Utf16Le(std::string_view ascii) {
    // Each character is widened by appending one NUL, which is only right for ASCII input. For
    // example, "ab" becomes 'a', NUL, 'b', NUL, so the header's commas and newlines turn into
    // two-byte units.
    std::string bytes;
    // The braces pick std::string's initializer-list append, so both bytes go in, the NUL
    // included. Appending a const char* would stop at the NUL.
    for (const char c : ascii) bytes += {c, '\0'};
    return bytes;
}

// Written out in full as the oracle, the file named "net.csv".
const std::vector<RefusedFile>& RefusedFiles() {
    static const std::vector<RefusedFile> files = {
        // A header that differs shows where: blanks, a second byte-order mark
        // or one letter are easily missed.
        {"a header that is not the one", "dslam_vlan,name,layout\n3900,OKP-480,48-port,,,,\n",
         "net.csv:1: the first line is not the header "
         "dslam_vlan,name,layout,first_inner_vlan,last_inner_vlan,slot,port: its field 4 is missing where "
         "\"first_inner_vlan\" belongs"},
        {"a header with a column more",
         "dslam_vlan,name,layout,first_inner_vlan,last_inner_vlan,slot,port,notes\n3900,OKP-480,48-port,,,,,\n",
         "net.csv:1: the first line is not the header "
         "dslam_vlan,name,layout,first_inner_vlan,last_inner_vlan,slot,port: its field 8 is \"notes\", past the "
         "last field \"port\""},
        {"a header with a blank after a field",
         "dslam_vlan,name,layout ,first_inner_vlan,last_inner_vlan,slot,port\n3900,OKP-480,48-port,,,,\n",
         "net.csv:1: the first line is not the header "
         "dslam_vlan,name,layout,first_inner_vlan,last_inner_vlan,slot,port: its field 3 is \"layout \" where "
         "\"layout\" belongs"},
        {"a header with one field misspelt",
         "\"dslam_vlan\",\"name\",\"layout\",\"first_inner_vlan\",\"last_inner_vlan\",\"slot\",\"ports\"\n"
         "3900,OKP-480,48-port,,,,\n",
         "net.csv:1: the first line is not the header "
         "dslam_vlan,name,layout,first_inner_vlan,last_inner_vlan,slot,port: its field 7 is \"ports\" where "
         "\"port\" belongs"},
        {"a header after two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBF" + File("3900,OKP-480,48-port,,,,\n"),
         "net.csv:1: the first line is not the header "
         "dslam_vlan,name,layout,first_inner_vlan,last_inner_vlan,slot,port: its field 1 is \"\\uFEFFdslam_vlan\" "
         "where \"dslam_vlan\" belongs"},
        {"a header with text after a closing quote",
         "dslam_vlan,\"name\"s,layout,first_inner_vlan,last_inner_vlan,slot,port\n3900,OKP-480,48-port,,,,\n",
         "net.csv:1: the first line is not the header "
         "dslam_vlan,name,layout,first_inner_vlan,last_inner_vlan,slot,port: its field 2 has text after its "
         "closing quote"},
        // What a file emptied by `>`, or written in another encoding, is
        // said to be, rather than "not the header".
        {"an empty file", "",
         "net.csv:1: the file is empty; a network file starts with the header "
         "dslam_vlan,name,layout,first_inner_vlan,last_inner_vlan,slot,port"},
        {"a byte-order mark alone", "\xEF\xBB\xBF",
         "net.csv:1: the file is empty; a network file starts with the header "
         "dslam_vlan,name,layout,first_inner_vlan,last_inner_vlan,slot,port"},
        {"UTF-16 without a byte-order mark", Utf16Le(File("3900,OKP-480,48-port,,,,\r\n")),
         "net.csv:1: the file looks like UTF-16, not UTF-8: save it as CSV UTF-8"},
        {"UTF-16 with its byte-order mark", "\xFF\xFE" + Utf16Le(File("3900,OKP-480,48-port,,,,\r\n")),
         "net.csv:1: the file looks like UTF-16, not UTF-8: save it as CSV UTF-8"},
        // The start of a zip archive, NUL bytes and all: not taken for UTF-16.
        {"a workbook saved as xlsx", std::string("PK\x03\x04\x14\x00\x06\x00\x08\x00\x00\x00!\x00\xB5U\x8A", 17),
         "net.csv:1: bytes that are not UTF-8: save the file as CSV UTF-8"},
        {"a line of one field", File("3900\n"),
         "net.csv:2: 1 field where a line has 7: dslam_vlan,name,layout,first_inner_vlan,last_inner_vlan,slot,port"},
        {"fewer than seven fields", File("3900,OKP-480,48-port,,,\n"),
         "net.csv:2: 6 fields where a line has 7: dslam_vlan,name,layout,first_inner_vlan,last_inner_vlan,slot,port"},
        {"more than seven fields", File("3900,OKP-480,48-port,,,,\n3901,\"a,b\",bands,127,174,0,mod48,x\n"),
         "net.csv:3: 8 fields where a line has 7: dslam_vlan,name,layout,first_inner_vlan,last_inner_vlan,slot,port"},
        {"a quote never closed",
         File("3900,OKP-480,48-port,,,,\n3901,\"Ariyankuppam,24-port,,,,\n3902,x,48-port,,,,\n"),
         "net.csv:3: a quoted field opens on this line and is never closed"},
        {"bytes that are not UTF-8", File("3900,OKP-480,48-port,,,,\n3901,Pondich\xe9ry,24-port,,,,\n"),
         "net.csv:3: bytes that are not UTF-8: save the file as CSV UTF-8"},
        {"bytes that are not UTF-8 in a comment", File("# Pondich\xe9ry\n3900,OKP-480,48-port,,,,\n"),
         "net.csv:2: bytes that are not UTF-8: save the file as CSV UTF-8"},
        {"bytes that are not UTF-8 on a quoted name's second line",
         File("3900,OKP-480,48-port,,,,\n3901,\"Ariyankuppam\nPondich\xe9ry\",24-port,,,,\n"),
         "net.csv:4: bytes that are not UTF-8: save the file as CSV UTF-8"},
        {"a DSLAM VLAN that is not digits", File("39O0,OKP-480,48-port,,,,\n"),
         "net.csv:2: dslam_vlan \"39O0\" is not a DSLAM VLAN from 1 to 4094 (3900) or a range of them (2002-2023)"},
        {"a DSLAM VLAN beyond 4094", File("2002-4095,MP,48-port,,,,\n"),
         "net.csv:2: dslam_vlan \"2002-4095\" is not a DSLAM VLAN from 1 to 4094 (3900) or a range of them "
         "(2002-2023)"},
        {"a DSLAM VLAN of 0", File("0,MP,48-port,,,,\n"),
         "net.csv:2: dslam_vlan \"0\" is not a DSLAM VLAN from 1 to 4094 (3900) or a range of them (2002-2023)"},
        {"a range whose first is above its last", File("2023-2002,MP,48-port,,,,\n"),
         "net.csv:2: dslam_vlan 2023-2002 runs backwards: its first DSLAM VLAN is above its last"},
        {"an inner VLAN that is not whole", File("3900,OKP-480,bands,12.5,174,0,mod48-1\n"),
         "net.csv:2: first_inner_vlan \"12.5\" is not a whole number from 1 to 4094"},
        {"an inner VLAN beyond 4094", File("3900,OKP-480,bands,127,4095,0,mod48-1\n"),
         "net.csv:2: last_inner_vlan \"4095\" is not a whole number from 1 to 4094"},
        {"a band whose first inner VLAN is above its last", File("3900,OKP-480,bands,300,200,0,mod48-1\n"),
         "net.csv:2: first_inner_vlan 300 is above last_inner_vlan 200"},
        {"a slot beyond 99", File("3900,OKP-480,bands,127,174,100,mod48-1\n"),
         "net.csv:2: slot \"100\" is not a whole number from 0 to 99"},
        {"a negative slot", File("3900,OKP-480,bands,127,174,-1,mod48-1\n"),
         "net.csv:2: slot \"-1\" is not a whole number from 0 to 99"},
        {"an unknown layout", File("3900,OKP-480,48 port,,,,\n"),
         "net.csv:2: layout \"48 port\" is not 48-port, 24-port or bands"},
        {"an unknown port rule", File("3900,OKP-480,bands,127,174,0,mod96\n"),
         "net.csv:2: port \"mod96\" is not mod48-1, mod48, mod24-1 or mod24"},
        {"band fields on a 48-port line", File("3900,OKP-480,48-port,127,174,0,mod48-1\n"),
         "net.csv:2: a 48-port line leaves first_inner_vlan, last_inner_vlan, slot and port empty: its "
         "first_inner_vlan is \"127\""},
        {"a slot on a 24-port line", File("3500,Py-Main-240,24-port,,,1,\n"),
         "net.csv:2: a 24-port line leaves first_inner_vlan, last_inner_vlan, slot and port empty: its slot is "
         "\"1\""},
        {"a port rule on a 48-port line", File("2002-2023,MP DSLAMS,48-port,,,,mod48\n"),
         "net.csv:2: a 48-port line leaves first_inner_vlan, last_inner_vlan, slot and port empty: its port is "
         "\"mod48\""},
        {"a blank in a field a 24-port line leaves empty", File("3500,Py-Main-240,24-port,,, ,\n"),
         "net.csv:2: a 24-port line leaves first_inner_vlan, last_inner_vlan, slot and port empty: its slot is "
         "\" \""},
        // Characters that cannot be seen are shown as escapes.
        {"a no-break space after a layout", File("3900,OKP-480,48-port\xC2\xA0,,,,\n"),
         "net.csv:2: layout \"48-port\\u00A0\" is not 48-port, 24-port or bands"},
        {"a zero-width space before a DSLAM VLAN",
         File("\xE2\x80\x8B"
              "3900,OKP-480,48-port,,,,\n"),
         "net.csv:2: dslam_vlan \"\\u200B3900\" is not a DSLAM VLAN from 1 to 4094 (3900) or a range of them "
         "(2002-2023)"},
        // A quote only opens or closes a field: what strays from that would
        // change a number or a name in silence.
        {"text after a DSLAM VLAN's closing quote", File("\"39\"00,OKP-480,48-port,,,,\n"),
         "net.csv:2: dslam_vlan has text after its closing quote: a field with a quote in it is written in quotes, "
         "each of its quotes doubled (\"a \"\"b\"\" c\")"},
        {"quotes that end a name twice", File("3900,OKP-480,48-port,,,,\n3901,\"a\"b\"c\",24-port,,,,\n"),
         "net.csv:3: name has text after its closing quote: a field with a quote in it is written in quotes, "
         "each of its quotes doubled (\"a \"\"b\"\" c\")"},
        {"doubled quotes in an unquoted name", File("3900,a\"\"b,48-port,,,,\n"),
         "net.csv:2: name holds a quote but does not start with one: a field with a quote in it is written in "
         "quotes, each of its quotes doubled (\"a \"\"b\"\" c\")"},
        {"a blank before a name's opening quote", File("3900, \"a\",48-port,,,,\n"),
         "net.csv:2: name holds a quote but does not start with one: a field with a quote in it is written in "
         "quotes, each of its quotes doubled (\"a \"\"b\"\" c\")"},
        {"a quote out of place on a quoted name's second line", File("3900,\"OKP\n480\"x,48-port,,,,\n"),
         "net.csv:3: name has text after its closing quote: a field with a quote in it is written in quotes, "
         "each of its quotes doubled (\"a \"\"b\"\" c\")"},
        // Control characters, which a name would carry raw into every output.
        {"a NUL byte in a name", File(std::string("3900,OKP") + '\0' + "480,48-port,,,,\n"),
         "net.csv:2: name \"OKP\\u0000480\" holds a control character"},
        {"a control character on a quoted name's second line",
         File("3900,\"OKP\n4\x01"
              "80\",48-port,,,,\n"),
         "net.csv:3: name \"OKP\\n4\\u000180\" holds a control character"},
        {"a carriage return without its line feed in a name", File("3900,\"OKP\r480\",48-port,,,,\n"),
         "net.csv:2: name \"OKP\\r480\" holds a control character"},
        {"a C1 control character in a port rule", File("3900,OKP-480,bands,127,174,0,mod48-1\xC2\x85\n"),
         "net.csv:2: port \"mod48-1\\u0085\" holds a control character"},
        {"a control character in a field beyond the seventh", File("3900,OKP-480,48-port,,,,,\x7F\n"),
         "net.csv:2: field 8 \"\\u007F\" holds a control character"},
        {"band fields missing on a bands line", File("3900,OKP-480,bands,127,174,,mod48-1\n"),
         "net.csv:2: a bands line needs first_inner_vlan, last_inner_vlan, slot and port"},
        {"a DSLAM VLAN that two entries claim",
         File("3900,OKP-480,48-port,,,,\n# the OKP-P2 DSLAMs\n\n3901,A,24-port,,,,\n3902,M,24-port,,,,\n"
              "3903,Kirumampakkam-120,bands,127,174,0,mod48-1\n3903,Kirumampakkam-120,bands,175,198,2,mod24-1\n"
              "3904,T,24-port,,,,\n\n# again, by mistake\n3903,Kirumampakkam-120,24-port,,,,\n"),
         "net.csv:12: DSLAM VLAN 3903 is already on line 7"},
        {"a range over an entry of its own",
         File("2002-2023,MP,48-port,,,,\n2025,MP,48-port,,,,\n2024-2026,MP,48-port,,,,\n"),
         "net.csv:4: DSLAM VLAN 2025 is already on line 3"},
        {"bands over a 48-port entry", File("3900,OKP-480,48-port,,,,\n3900,OKP-480,bands,127,174,0,mod48-1\n"),
         "net.csv:3: DSLAM VLAN 3900 is already on line 2"},
        {"bands of another range", File("3900-3902,OKP,bands,127,174,0,mod48-1\n3902,OKP,bands,175,222,1,mod48-1\n"),
         "net.csv:3: DSLAM VLAN 3902 is already on line 2"},
        {"bands of a range that starts alike",
         File("3900-3902,OKP,bands,127,174,0,mod48-1\n3900,OKP,bands,175,222,1,mod48-1\n"),
         "net.csv:3: DSLAM VLAN 3900 is already on line 2"},
        {"two bands that share an inner VLAN",
         File("3900,OKP-480,bands,175,222,1,mod48-1\n3900,OKP-480,bands,127,174,0,mod48-1\n"
              "3900,OKP-480,bands,150,180,2,mod24\n"),
         "net.csv:4: inner VLAN 150 is already in the band on line 3"},
        {"a band that covers another",
         File("3900,OKP-480,bands,200,210,1,mod48-1\n3900,OKP-480,bands,127,174,0,mod48-1\n"
              "3900,OKP-480,bands,180,300,2,mod24\n"),
         "net.csv:4: inner VLAN 200 is already in the band on line 2"},
        // Bands that touch share nothing; bands that share their edge inner VLAN do.
        {"a band that starts on the last inner VLAN of another",
         File("3900,OKP-480,bands,127,174,0,mod48-1\n3900,OKP-480,bands,174,222,1,mod48-1\n"),
         "net.csv:3: inner VLAN 174 is already in the band on line 2"},
        {"a band that ends on the first inner VLAN of another",
         File("3900,OKP-480,bands,175,222,1,mod48-1\n3900,OKP-480,bands,127,175,0,mod48-1\n"),
         "net.csv:3: inner VLAN 175 is already in the band on line 2"},
        {"bands that disagree on the name",
         File("3903,Kirumampakkam-120,bands,127,174,0,mod48-1\n3903,Kirumampakam-120,bands,175,198,2,mod24-1\n"),
         "net.csv:3: DSLAM VLAN 3903 is named \"Kirumampakkam-120\" on line 2"},
        {"no entry at all", File("# nothing yet\n\n"),
         "net.csv:1: no DSLAM under the header: give one a line, such as 3900,OKP-480,48-port,,,,"},
        // Lines are counted as an editor numbers them: a quoted line break
        // starts a line, CR LF ends one, and a message stays on one line.
        {"a mistake after a name of two lines",
         File("3900,\"OKP\r\n480\",48-port,,,,\r\n3901,A,bands,127,174,0,mod48-1\r\n3902,\"x\ny\",bands,1,2,3,"
              "\"mod\n48\"\r\n"),
         "net.csv:5: port \"mod\\n48\" is not mod48-1, mod48, mod24-1 or mod24"},
        {"a long text shown shortened", File("3900,OKP-480," + std::string(100, 'x') + ",,,,\n"),
         "net.csv:2: layout \"" + std::string(40, 'x') + "...\" is not 48-port, 24-port or bands"},
    };
    return files;
}

// The fixture only fixes the parameter type. PrintTo above makes gtest show a case's mistake, not
// its bytes.
class ARefusedFile : public testing::TestWithParam<RefusedFile> {};

// A bad file is not reported by throwing: ReadNetwork still returns a Network, marked unusable,
// with the one-line reason.
TEST_P(ARefusedFile, IsUsedNotAtAllAndNamesItsLine) {
    const core::Network network = core::ReadNetwork(GetParam().text, "net.csv");
    EXPECT_FALSE(network.Usable());
    // Compared whole, so a change to wording, quoting, escapes or the blamed line fails the case.
    EXPECT_EQ(network.Refusal(), GetParam().refusal);
    EXPECT_TRUE(network.Dslams().empty());
    // 3900 appears in most cases, so a null here means no entry read before the mistake can be
    // looked up.
    EXPECT_EQ(network.Find(3900), nullptr);
}

// Each case's generated name comes from its mistake, through test_support::CaseName.
INSTANTIATE_TEST_SUITE_P(Mistakes, ARefusedFile, testing::ValuesIn(RefusedFiles()),
                         [](const testing::TestParamInfo<RefusedFile>& info) {
                             return test_support::CaseName(info.param.mistake);
                         });

// What a spreadsheet's export and a hand-written file hold besides the
// entries: a byte-order mark, CR LF, comments with quotes in them, blank
// lines, quoted names, the bands of one DSLAM apart from each other.
TEST(NetworkFile, TakesWhatSpreadsheetsAndEditorsWrite) {
    // Besides CR LF and the byte-order mark, this holds a comment with an unclosed quote, which
    // must not open a field. It also has a line of only blanks and a tab, a DSLAM VLAN with a
    // leading zero, an empty name, a name with a line break in it, and a last line with no line
    // end.
    const std::string text =
        "\xEF\xBB\xBF"
        "dslam_vlan,name,layout,first_inner_vlan,last_inner_vlan,slot,port\r\n"
        "# Lawspet \"north\r\n"
        "\r\n"
        "   \t\r\n"
        "3912,\"Lawspet-240, \"\"new\"\"\",bands,175,222,1,mod24\r\n"
        "03504,Lawspet-480,24-port,,,,\r\n"
        "3912,\"Lawspet-240, \"\"new\"\"\",bands,127,174,0,mod48-1\r\n"
        "2002-2005,,48-port,,,,\r\n"
        "3910-3911,\"two\nlines\",bands,1,4094,99,mod24-1";
    // This text must be accepted as it is; streaming Refusal() into the message shows why if it is
    // not.
    const core::Network network = core::ReadNetwork(text, "net.csv");
    ASSERT_TRUE(network.Usable()) << network.Refusal();
    // The expected text shows what is written back. Comments, blank lines and the byte-order mark
    // go, and CR LF becomes LF. 03504 is written as 3504, and a line end is added at the end. The
    // second 3912 band moves up beside the first, ahead of 3504, while the two bands keep their
    // file order (175 before 127). Quotes stay only where a name needs them.
    EXPECT_EQ(core::NetworkFileText(network),
              "dslam_vlan,name,layout,first_inner_vlan,last_inner_vlan,slot,port\n"
              "3912,\"Lawspet-240, \"\"new\"\"\",bands,175,222,1,mod24\n"
              "3912,\"Lawspet-240, \"\"new\"\"\",bands,127,174,0,mod48-1\n"
              "3504,Lawspet-480,24-port,,,,\n"
              "2002-2005,,48-port,,,,\n"
              "3910-3911,\"two\nlines\",bands,1,4094,99,mod24-1\n");
    // The entry lookup must not be null before its name is read through the pointer.
    ASSERT_NE(network.Find(3911), nullptr);
    EXPECT_EQ(network.Find(3911)->name, "two\nlines");
    // Equal pointers show that a range such as 3910-3911 is one entry, reached from each of its
    // DSLAM VLANs.
    EXPECT_EQ(network.Find(3911), network.Find(3910));
    // 2006 is one past the range 2002-2005.
    EXPECT_EQ(network.Find(2006), nullptr);
    // 0 and 4095 are outside 1 to 4094. Find answers null for them rather than failing.
    EXPECT_EQ(network.Find(0), nullptr);
    EXPECT_EQ(network.Find(4095), nullptr);
}

// Spreadsheets that quote every text cell quote the header too; "" is an
// empty field, and a tab in a name is text.
TEST(NetworkFile, TakesAHeaderAndFieldsQuotedCellByCell) {
    // Every cell is quoted here, the header too. "" must read as an empty field, and the tab
    // inside "Lawspet\t240" is kept as text, not taken for a control character.
    const std::string text =
        "\"dslam_vlan\",\"name\",\"layout\",\"first_inner_vlan\",\"last_inner_vlan\",\"slot\",\"port\"\r\n"
        "\"3912\",\"Lawspet\t240\",\"bands\",127,174,0,\"mod48-1\"\r\n"
        "\"2002-2005\",\"\",\"48-port\",\"\",\"\",\"\",\"\"\r\n";
    // The same name is used as in the other tests, though no refusal is expected.
    const core::Network network = core::ReadNetwork(text, "net.csv");
    ASSERT_TRUE(network.Usable()) << network.Refusal();
    // The quotes come off on writing: neither the tab nor any other field here needs them.
    EXPECT_EQ(core::NetworkFileText(network),
              "dslam_vlan,name,layout,first_inner_vlan,last_inner_vlan,slot,port\n"
              "3912,Lawspet\t240,bands,127,174,0,mod48-1\n"
              "2002-2005,,48-port,,,,\n");
}

TEST(BuiltInNetwork, IsReadWholeAndPrintsAsItsSourceFile) {
    // Taken by const reference: the built-in network is read once and shared, not built per call.
    const core::Network& network = core::BuiltInNetwork();
    ASSERT_TRUE(network.Usable()) << network.Refusal();
    // The written text must equal the source byte for byte. So the source must already be in the
    // written form, since comments, blank lines and CR LF would be dropped or changed on writing.
    EXPECT_EQ(core::NetworkFileText(network), core::BuiltInNetworkText());
}

// The window's boxes and notices for one press on a network.
struct Press {
    std::vector<std::string> notices;
    std::string slot;
    std::string port;
};

// Collects each notice in the order shown, so a test can check both how many there were and what
// they said.
class Notices final : public core::ShowNotice {
public:
    void operator()(std::string_view text) override { texts.emplace_back(text); }
    std::vector<std::string> texts;
};

// Fills the DSLAM VLAN box (Text1) and the inner VLAN box (Text6), runs the calculation, then
// reads the slot and port boxes. The dslam and offset outputs start at 0 and are dropped.
Press PressOn(const core::Network& network, std::string_view dslamVlan, std::string_view innerVlan) {
    core::MemoryFields fields{{"Text1", std::string(dslamVlan)}, {"Text6", std::string(innerVlan)}};
    Notices notices;
    std::int16_t dslam = 0;
    std::int16_t offset = 0;
    core::CalculateFromDslamVlan(network, fields, notices, dslam, offset);
    return {notices.texts, fields.Read("Text11"), fields.Read("Text13")};
}

// The second and third environment fields point at the user's and the machine's folders, as the
// paths written below show. The others are left unset.
TEST(NetworkInUse, AFileGivenWinsThenTheUsersThenTheMachinesAndABrokenOneIsNeverPassedOver) {
    const test_support::TemporaryFolder root;
    const core::XdgEnvironment environment{std::nullopt, (root.Path() / "user").string(),
                                           (root.Path() / "machine").string(), std::nullopt};
    // Returns the slot or, when a notice was shown, the first notice. One string then tells either
    // which file was read or why it could not be.
    const auto dslamOf = [&](const std::optional<std::filesystem::path>& given) {
        const auto network = core::NetworkInUse(given, environment);
        const Press press = PressOn(*network, "3504", "300");
        // The three layouts give different slots for inner VLAN 300: 24-port gives 8, 48-port 4,
        // and the band 300-300 at slot 7 gives 7. The slot alone shows which file was taken.
        return press.notices.empty() ? press.slot : press.notices.front();
    };
    EXPECT_EQ(dslamOf(std::nullopt), "Enter the Valid DSLAM VLAN");  // the built-in network has no 3504
    root.Write("machine/vlan-tools/network.csv", File("3504,Lawspet-480,24-port,,,,\n"));
    // Only the machine's file exists now, and it wins over the built-in network.
    EXPECT_EQ(dslamOf(std::nullopt), "8");
    root.Write("user/vlan-tools/network.csv", File("3504,Lawspet-480,48-port,,,,\n"));
    // The user's file now wins over the machine's.
    EXPECT_EQ(dslamOf(std::nullopt), "4");
    const auto given = root.Write("given.csv", File("3504,Lawspet-480,bands,300,300,7,mod24\n"));
    // A file named by the caller wins over both folders.
    EXPECT_EQ(dslamOf(given), "7");
    // The user's file passed over, as `vlan-slot network` does with its own output.
    EXPECT_EQ(PressOn(*core::NetworkInUse(std::nullopt, environment, root.Path() / "user/vlan-tools/network.csv"),
                      "3504", "300")
                  .slot,
              "8");

    // A user's file that is broken is refused with its own full path. The machine's valid file
    // stays unused.
    const auto user = root.Write("user/vlan-tools/network.csv", File("3504,Lawspet-480,24 port,,,,\n"));
    EXPECT_EQ(dslamOf(std::nullopt), user.string() + ":2: layout \"24 port\" is not 48-port, 24-port or bands");
    // The reason is the system's, in the user's language.
    const std::string missing = dslamOf(root.Path() / "missing.csv");
    EXPECT_TRUE(missing.starts_with("cannot read " + (root.Path() / "missing.csv").string() + ": ")) << missing;
    EXPECT_EQ(missing.find('\n'), std::string::npos);
    // A folder gets a fixed reason rather than the system's.
    EXPECT_EQ(dslamOf(root.Path()), "cannot read " + root.Path().string() + ": it is a folder");
}

// A name in the user's configuration folder that is there but cannot be a
// network file: made by make, it is found (never passed over for the
// machine's file) and refused unread, with why.
struct UnusableFile {
    // Printed by PrintTo and used by CaseName for the test's name.
    const char* what;
    // Creates the unusable thing at the user's network path. Its parent folder is made before the
    // call.
    void (*make)(const std::filesystem::path& file);
    std::string why;  // after "cannot read FILE: "
};

// Lists these cases by their description, as the refused files are.
void PrintTo(const UnusableFile& file, std::ostream* out) { *out << file.what; }

const std::vector<UnusableFile>& UnusableFiles() {
    // Built once and returned by reference, as the refused files are. The FIFO and device cases
    // are left out under emscripten, which has neither.
    static const std::vector<UnusableFile> files = {
        {"a link that leads nowhere",
         [](const std::filesystem::path& file) { std::filesystem::create_symlink("gone.csv", file); },
         "it is a link to gone.csv, which is not there"},
        {"a folder", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); },
         "it is a folder"},
        // Sparse: the size is known without a byte written.
        {"a file larger than any network",
         [](const std::filesystem::path& file) {
             // Writing the header first gives the file a valid start, so only its size can be the
             // reason it is refused.
             std::ofstream(file, std::ios::binary) << kHeader;
             // Grows the file to one byte past the limit without writing those bytes. The test
             // stays quick however large the limit is.
             std::filesystem::resize_file(file, core::kLargestNetworkFile + 1);
         },
         "it is larger than 64 MiB, too large for a network file"},
#ifndef __EMSCRIPTEN__
        // Opened, a FIFO waits for a writer and /dev/zero never ends.
        {"a FIFO", [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         "it is not a regular file"},
        {"a link to a device",
         [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); },
         "it is not a regular file"},
#endif
    };
    return files;
}

// The fixture only fixes the parameter type for the unusable-file cases.
class AnUnusableFile : public testing::TestWithParam<UnusableFile> {};

// If any of these were opened and read, the test would hang: a FIFO waits for a writer and
// /dev/zero never ends. So passing shows the refusal came before any read.
TEST_P(AnUnusableFile, IsFoundAndRefusedUnread) {
    const test_support::TemporaryFolder root;
    // A valid machine file holds 3504, so falling back to it would show up as a usable network.
    root.Write("machine/vlan-tools/network.csv", File("3504,Lawspet-480,24-port,,,,\n"));
    const auto user = root.Path() / "user/vlan-tools/network.csv";
    // make only creates the last component of the path, so the vlan-tools folder must exist first.
    std::filesystem::create_directories(user.parent_path());
    GetParam().make(user);
    const core::XdgEnvironment environment{std::nullopt, (root.Path() / "user").string(),
                                           (root.Path() / "machine").string(), std::nullopt};
    // No file is given, so the user's path is found in the folder search.
    const auto network = core::NetworkInUse(std::nullopt, environment);
    EXPECT_FALSE(network->Usable());
    // The reason follows the user's path, not the machine's, which shows the search stopped at the
    // unusable file.
    EXPECT_EQ(network->Refusal(), "cannot read " + user.string() + ": " + GetParam().why);
}

// Cases are named from their description, through CaseName.
INSTANTIATE_TEST_SUITE_P(Files, AnUnusableFile, testing::ValuesIn(UnusableFiles()),
                         [](const testing::TestParamInfo<UnusableFile>& info) {
                             return test_support::CaseName(info.param.what);
                         });

#ifndef __EMSCRIPTEN__
// A pipe's write end, open until the test goes.
class Pipe {
public:
    // Both descriptors come from one pipe() call. If it fails, the constructor throws, so no
    // object holds the -1 placeholders.
    Pipe() {
        if (::pipe(ends_) != 0) throw std::runtime_error("cannot make a pipe");
    }
    // Closes the read end, then the write end unless CloseWriteEnd already did.
    ~Pipe() {
        ::close(ends_[0]);
        CloseWriteEnd();
    }
    // Copying is deleted because two copies would each close the same two descriptors.
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    // The name the pipe is given by, as the shell's <(...) gives it.
    std::filesystem::path Name() const { return "/dev/fd/" + std::to_string(ends_[0]); }
    // Nothing reads while this writes, so the bytes must fit in the pipe's buffer. A longer text
    // would block here. A short write fails the test.
    void Write(std::string_view bytes) {
        ASSERT_EQ(::write(ends_[1], bytes.data(), bytes.size()), static_cast<::ssize_t>(bytes.size()));
    }
    // Closing the write end is what lets a reader reach end of file. Setting -1 keeps the
    // destructor from closing the descriptor a second time.
    void CloseWriteEnd() {
        if (ends_[1] >= 0) ::close(ends_[1]);
        ends_[1] = -1;
    }

private:
    // Index 0 is the read end and index 1 the write end, as pipe() fills them. -1 marks an end
    // already closed.
    int ends_[2] = {-1, -1};
};

// The folder paths lead nowhere, so only the given pipe can supply the network.
TEST(NetworkInUse, APipeGivenIsReadAndOneThatIsNoNetworkIsRefusedAtItsFirstLine) {
    const core::XdgEnvironment nowhere{std::nullopt, "/nonexistent", "/nonexistent", std::nullopt};
    // The whole file is written and the write end closed before reading, so the reader sees all of
    // it and then end of file.
    Pipe network;
    network.Write(File("3504,Lawspet-480,24-port,,,,\n"));
    network.CloseWriteEnd();
    // Slot 8 is the 24-port answer for inner VLAN 300, so the pipe's network was the one used.
    EXPECT_EQ(PressOn(*core::NetworkInUse(network.Name(), nowhere), "3504", "300").slot, "8");

    // Its writer never stops: the first line is enough to refuse it.
    Pipe endless;
    // The write end stays open, so a reader that wanted more than these two lines would wait for
    // ever.
    endless.Write("PING 10.0.0.1 56(84) bytes of data.\n64 bytes from 10.0.0.1: icmp_seq=1\n");
    // Must return after the buffered text is read, refusing on the first line without waiting for
    // end of file.
    const auto refused = core::NetworkInUse(endless.Name(), nowhere);
    // The pipe's own /dev/fd name is the path in the message, and the first line is quoted whole
    // as field 1.
    EXPECT_EQ(refused->Refusal(), endless.Name().string() +
                                      ":1: the first line is not the header "
                                      "dslam_vlan,name,layout,first_inner_vlan,last_inner_vlan,slot,port: its field 1 "
                                      "is \"PING 10.0.0.1 56(84) bytes of data.\" where \"dslam_vlan\" belongs");
}
#endif

// For a refused network, whatever DSLAM VLAN is entered (in range, too large or empty), only the
// refusal is shown.
TEST(CalculateFromDslamVlan, OnARefusedNetworkShowsTheRefusalBeforeAnythingElse) {
    // Builds a refused network straight from the message, with no file read.
    const core::Network network = core::Network::Refused("net.csv:12: DSLAM VLAN 3903 is already on line 7");
    for (const char* dslamVlan : {"3900", "40000", ""}) {
        // "was" in the slot and port boxes detects any write to them.
        core::MemoryFields fields{{"Text1", dslamVlan}, {"Text6", "559"}, {"Text11", "was"}, {"Text13", "was"}};
        Notices notices;
        // 12321 in both outputs likewise detects any assignment.
        std::int16_t dslam = 12321;
        std::int16_t offset = 12321;
        core::CalculateFromDslamVlan(network, fields, notices, dslam, offset);
        // Exactly one notice, the refusal, with no further notice about the DSLAM VLAN entered.
        EXPECT_EQ(notices.texts, std::vector<std::string>{"net.csv:12: DSLAM VLAN 3903 is already on line 7"});
        EXPECT_EQ(fields.Read("Text11"), "was");
        EXPECT_EQ(fields.Read("Text13"), "was");
        EXPECT_EQ(dslam, 12321);
        EXPECT_EQ(offset, 12321);
    }
}

}  // namespace
