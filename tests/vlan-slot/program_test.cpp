// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// What only the command-line program has: input and output formats, find,
// exit statuses, options, streaming and locales, through the real program.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <locale.h>

#include "tests/vlan-slot/program_run.h"

namespace {

using vlan_slot_test::ProgramRun;
using vlan_slot_test::RunVlanSlot;
using vlan_slot_test::TemporaryFile;

// Header row of the 48 and port commands, whose second column is port_number. The streaming test
// builds a string of sizeof minus 2 from it, dropping both the NUL and the line feed to match a
// line as ReadLine returns it.
constexpr char kPort48Header[] = "input,port_number,slot,port,notice,fault\n";

// The expected rows follow the closed form of ALongInputKeepsItsOrder, with truncating division:
// offset = number - 128, port_number = offset + 1, slot = offset / 48 + 1, port = offset % 48 + 1.
// An empty line counts as 0, so offset -128 gives slot -2 + 1 = -1 and port -32 + 1 = -31. "12abc"
// takes its leading 12, so offset -116 gives -115, slot -1 and port -19. The box is echoed as
// read, quoted when it holds blanks or a CR.
TEST(Records, EachLineIsTheBoxTextWithOnlyItsLineEndingRemoved) {
    const ProgramRun run = RunVlanSlot({"48"}, "128\r\n 176 \n\n175\r\r\n12abc");
    EXPECT_EQ(run.out, std::string(kPort48Header) +
                           "128,1,1,1,,\n"
                           "\" 176 \",49,2,1,,\n"
                           ",-127,-1,-31,,\n"         // an empty line is an empty box
                           "\"175\r\",48,1,48,,\n"    // only one CR goes with the LF
                           "12abc,-115,-1,-19,,\n");  // the last line needs no line feed
    // Negative slots and ports are still results, so the run succeeds.
    EXPECT_EQ(run.status, 0);
}

// Lines from standard input are data, so "--help" and "-1" give rows rather than help or an option
// error.
TEST(Records, InputLinesAreNeverTakenForOptions) {
    const ProgramRun run = RunVlanSlot({"port"}, "--help\n-1\n");
    EXPECT_EQ(run.out, std::string(kPort48Header) + "--help,--help,1,48,,\n-1,-1,1,-1,,\n");
}

// Both --input spellings, the separate value and the =value form, are used. The first file's last
// line has no line feed, yet 129 and 176 stay separate rows in file order.
TEST(Records, FilesAreReadInTurn) {
    const TemporaryFile first("128\n129");
    const TemporaryFile second("176\n");
    const ProgramRun run = RunVlanSlot({"48", "--input", first.Path(), "--input=" + second.Path()});
    EXPECT_EQ(run.out, std::string(kPort48Header) + "128,1,1,1,,\n129,2,1,2,,\n176,49,2,1,,\n");
    EXPECT_EQ(run.status, 0);
}

// The numbers are spread over 128 to 4094 in a scrambled order, so rows put out of order would not
// match. For example, i = 1 gives 128 + 7919 % 3967 = 4080, offset 3952, slot 3952 / 48 + 1 = 83
// and port 16 + 1 = 17. The largest product, 199999 * 7919, still fits in an int.
TEST(Records, ALongInputKeepsItsOrder) {
    // Long enough to be worked on in many blocks at once.
    std::string input;
    std::string expected = kPort48Header;
    for (int i = 0; i < 200000; ++i) {
        const int vlan = 128 + (i * 7919) % 3967;
        const int offset = vlan - 128;
        input += std::to_string(vlan) + "\n";
        expected += std::to_string(vlan) + "," + std::to_string(offset + 1) + "," + std::to_string(offset / 48 + 1) +
                    "," + std::to_string(offset % 48 + 1) + ",,\n";
    }
    const ProgramRun run = RunVlanSlot({"48"}, input);
    // EXPECT_TRUE with == keeps gtest from printing both multi-megabyte strings when they differ.
    EXPECT_TRUE(run.out == expected) << "the rows differ from the closed form";
    EXPECT_EQ(run.status, 0);
}

// Texts after "--" are arguments, not options. Each box with a blank, comma, quote, tab or line
// break is quoted, with its quotes doubled; "plain" is left bare.
TEST(Csv, TextsWithBlanksCommasQuotesAndLineBreaksAreQuoted) {
    const ProgramRun run = RunVlanSlot({"port", "--", "a b", "1,5", "say \"5\"", "tab\there", "two\nlines", "plain"});
    EXPECT_EQ(run.out, std::string(kPort48Header) +
                           "\"a b\",\"a b\",1,48,,\n"
                           "\"1,5\",\"1,5\",1,1,,\n"
                           "\"say \"\"5\"\"\",\"say \"\"5\"\"\",1,48,,\n"
                           "\"tab\there\",\"tab\there\",1,48,,\n"
                           "\"two\nlines\",\"two\nlines\",1,48,,\n"
                           "plain,plain,1,48,,\n");
}

// With --header the first record is the header row, extended with the result names. The CRLF line
// endings become LF, and the quoted fields come out quoted as before.
TEST(Csv, ColumnExtendsEachRecordWithTheResults) {
    const std::string report =
        "site,\"line, as typed\",vlan\r\n"
        "Bahour,\"one \"\"quoted\"\" line\",176\r\n"
        "\"Lawspet\nnorth\",x,511\r\n";
    ProgramRun run = RunVlanSlot({"24", "--column", "3", "--header"}, report);
    EXPECT_EQ(run.out,
              "site,\"line, as typed\",vlan,offset,slot,port,notice,fault\n"
              "Bahour,\"one \"\"quoted\"\" line\",176,49,3,1,,\n"
              "\"Lawspet\nnorth\",x,511,384,1,1,\"Port Particulars falls in Second Frame\",\n");
    EXPECT_EQ(run.status, 0);

    // Without --header the first line is data, and no header row is printed at all.
    run = RunVlanSlot({"48", "--column", "2"}, "a,128\nb,176\n");  // no header row to carry over
    EXPECT_EQ(run.out, "a,128,1,1,1,,\nb,176,49,2,1,,\n");
}

// The output uses the same delimiter as the input, and a field is requoted when it holds that
// delimiter or a blank, as "x y" shows. The name tab selects a tab character.
TEST(Csv, DelimiterIsReadAndWritten) {
    ProgramRun run = RunVlanSlot({"48", "--column", "1", "--delimiter", ";"}, "128;\"a;b\"\n");
    EXPECT_EQ(run.out, "128;\"a;b\";1;1;1;;\n");
    run = RunVlanSlot({"48", "--column", "2", "--delimiter", "tab"}, "x y\t176\n");
    EXPECT_EQ(run.out, "\"x y\"\t176\t49\t2\t1\t\t\n");
}

// The column holds the inner VLAN; the added result column is the DSLAM VLAN given on the command
// line.
TEST(Csv, DslamColumnKeepsTheDslamVlan) {
    const ProgramRun run = RunVlanSlot({"dslam", "3900", "--column", "1", "--header"}, "inner\n559\n");
    EXPECT_EQ(run.out, "inner,dslam_vlan,slot,port,notice,fault\n559,3900,11,0,,\n");
}

// A tab becomes \t and a backslash becomes \\, so each row stays one line with its columns intact.
TEST(Formats, TsvEscapesWhatWouldBreakARow) {
    const ProgramRun run = RunVlanSlot({"port", "--format", "tsv", "--", "a\tb", "c\\d"});
    EXPECT_EQ(run.out,
              "input\tport_number\tslot\tport\tnotice\tfault\n"
              "a\\tb\ta\\tb\t1\t48\t\t\n"
              "c\\\\d\tc\\\\d\t1\t48\t\t\n");
}

TEST(Formats, JsonIsOneArrayOfObjectsKeyedByColumn) {
    ProgramRun run = RunVlanSlot({"24", "--format=json", "511", "say \"hi\"\n\x01\xff"});
    EXPECT_EQ(
        run.out,
        "[\n"
        "{\"input\": \"511\", \"offset\": \"384\", \"slot\": \"1\", \"port\": \"1\", "
        "\"notice\": \"Port Particulars falls in Second Frame\", \"fault\": \"\"}\n"
        ",{\"input\": \"say \\\"hi\\\"\\n\\u0001\xEF\xBF\xBD\", \"offset\": \"\", \"slot\": \"\", \"port\": \"\", "
        "\"notice\": \"Please verify the input\", \"fault\": \"\"}\n"
        "]\n");
    // An empty input still gives a valid, empty array.
    run = RunVlanSlot({"48", "--format", "json"}, "");
    EXPECT_EQ(run.out, "[\n]\n");
}

// 2147483774 - 127 = 2147483647 is the largest int. Offset 2147483646 gives slot 44739242 + 1 and
// port 30 + 1. A column widens only from the row that needs it, so the first row keeps the
// header's spacing, and empty trailing boxes leave no blanks.
TEST(Formats, TableAlignsItsColumns) {
    const ProgramRun run = RunVlanSlot({"48", "--format", "table", "128", "2147483774"});
    EXPECT_EQ(run.out,
              "input  port_number  slot  port  notice  fault\n"
              "128    1            1     1\n"
              "2147483774  2147483647   44739243  31\n");
}

// --no-header wins even after --header, and the header row "vlan" is still taken from the input,
// not printed as data.
TEST(Formats, NoHeaderDropsTheHeaderRow) {
    EXPECT_EQ(RunVlanSlot({"48", "--no-header", "128"}).out, "128,1,1,1,,\n");
    EXPECT_EQ(RunVlanSlot({"48", "--column", "1", "--header", "--no-header"}, "vlan\n128\n").out, "128,1,1,1,,\n");
}

// Every number from 1 to 4094 whose shown slot and port match is listed in ascending order. This
// includes numbers below 128 (offsets -47 to 0) and second-frame ones, which carry the notice.
TEST(Find, ListsEveryNumberThatShowsTheSlotAndPort) {
    ProgramRun run = RunVlanSlot({"find", "24", "--slot", "1", "--port", "1"});
    std::string expected = "input,offset,slot,port,notice,fault\n";
    for (int vlan = 80; vlan <= 102; ++vlan)
        expected += std::to_string(vlan) + "," + std::to_string(vlan - 127) + ",1,1,,\n";
    expected +=
        "127,0,1,1,,\n128,1,1,1,,\n"
        "511,384,1,1,\"Port Particulars falls in Second Frame\",\n"
        "512,385,1,1,\"Port Particulars falls in Second Frame\",\n";
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.status, 0);

    // Both 127 (offset 0) and 175 (offset 48) show slot 1, port 48.
    run = RunVlanSlot({"find", "48", "--slot", "1", "--port", "48"});
    EXPECT_EQ(run.out, std::string(kPort48Header) + "127,0,1,48,,\n175,48,1,48,,\n");

    run = RunVlanSlot({"find", "port", "--slot", "2", "--port", "1"});
    EXPECT_EQ(run.out, std::string(kPort48Header) + "49,49,2,1,,\n");

    // For find dslam, the DSLAM VLAN comes first and the inner VLAN second, the reverse of the
    // dslam command's columns.
    run = RunVlanSlot({"find", "dslam", "3900", "--slot", "11", "--port", "0"});
    EXPECT_EQ(run.out, "dslam_vlan,inner_vlan,slot,port,notice,fault\n3900,559,11,0,,\n");

    // The last number tried, 4094, is the only one on its slot and port.
    run = RunVlanSlot({"find", "48", "--slot", "83", "--port", "31"});
    // Offset 3967 gives slot 3966 / 48 + 1 = 83 and port 3966 % 48 + 1 = 31.
    EXPECT_EQ(run.out, std::string(kPort48Header) + "4094,3967,83,31,,\n");
    EXPECT_EQ(run.status, 0);
}

TEST(Find, NothingFoundPrintsAnEmptyAnswerAndSaysSo) {
    struct Case {
        std::vector<std::string> arguments;
        std::string out;
    };
    // "01" matches nothing although slot 1 exists, and empty --slot and --port match no refused
    // number.
    const std::vector<Case> cases = {
        {{"find", "48", "--slot", "01", "--port", "1"}, kPort48Header},
        {{"find", "dslam", "2024", "--slot", "1", "--port", "0"}, "dslam_vlan,inner_vlan,slot,port,notice,fault\n"},
        {{"find", "24", "--slot", "7", "--port", "25", "--format", "json"}, "[\n]\n"},
        {{"find", "24", "--slot", "7", "--port", "25", "--no-header"}, ""},
        // A refused number shows empty boxes, which are no slot and port.
        {{"find", "dslam", "2024", "--slot", "", "--port", ""}, "dslam_vlan,inner_vlan,slot,port,notice,fault\n"},
        {{"find", "24", "--slot", "", "--port", ""}, "input,offset,slot,port,notice,fault\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunVlanSlot(c.arguments);
        // Naming the command after find tells most cases apart when one fails.
        EXPECT_EQ(run.out, c.out) << c.arguments[1];
        EXPECT_EQ(run.status, 1);
        // rfind at position 0 returns 0 only when err starts with the message.
        EXPECT_EQ(run.err.rfind("vlan-slot: nothing matched: no number from 1 to 4094 shows slot '", 0), 0u) << run.err;
    }
}

// manyGood reaches at least 256 KiB, 65536 lines of "128\n", so the input spans many blocks.
TEST(ExitStatus, SaysWhetherEveryRecordGotItsSlotAndPort) {
    // A refused record counts however many good ones come after it: later
    // texts, later blocks of a long input, later files.
    std::string manyGood;
    while (manyGood.size() < 256 * 1024) manyGood += "128\n";
    const TemporaryFile refused("0\n");
    const TemporaryFile good("128\n");
    struct Case {
        std::vector<std::string> arguments;
        int status;
        // An empty input leaves the case to its command-line texts.
        std::string input = {};
        const char* what = "";  // what the input holds
    };
    const std::vector<Case> cases = {
        {{"48", "128", "abc"}, 0},      // odd results are still results
        {{"24", "536"}, 0},             // the second-frame notice only informs
        {{"24", "128", "0"}, 1},        // refused by a notice
        {{"24", "0", "128"}, 1},        // ... the first of several
        {{"24", "12abc"}, 1},           // stopped by a fault
        {{"48", "2147483775"}, 1},      // a fault after the slot was written
        {{"dslam", "2024", "200"}, 1},  // an unknown DSLAM
        {{"dslam", "3900", "704"}, 1},  // an inner VLAN outside the bands
        {{"48"}, 0},                    // no records at all
        {{"24"}, 0, manyGood, "many blocks of good records"},
        {{"24"}, 1, "0\n" + manyGood, "a refused record in the first of many blocks"},
        {{"24"}, 1, manyGood + "0\n", "a refused record in the last of many blocks"},
        {{"24", "--input", refused.Path(), "--input", good.Path()}, 1, {}, "a refused record in the first file"},
        {{"24", "--input", good.Path(), "--input", refused.Path()}, 1, {}, "a refused record in the last file"},
    };
    for (const Case& c : cases) {
        std::string said;
        // said names the failing case in the message, since the arguments alone identify most
        // cases.
        for (const std::string& argument : c.arguments) said += argument + " ";
        EXPECT_EQ(RunVlanSlot(c.arguments, c.input).status, c.status) << said << c.what;
    }
}

// A usage or input error gives status 2, prints nothing on standard output and writes exactly one
// line on standard error.
TEST(ExitStatus, WrongCommandLinesAndUnreadableInputsSayWhatToDo) {
    struct Case {
        std::vector<std::string> arguments;
        std::string says;  // a part of the one line on standard error
    };
    const std::vector<Case> cases = {
        {{}, "no command"},
        {{"49"}, "unknown command '49'"},
        {{"48", "-5"}, "goes after '--'"},
        {{"48", "--column", "0"}, "bad column number '0'"},
        {{"48", "--column", "two"}, "bad column number 'two'"},
        {{"48", "--column", "2x"}, "bad column number '2x'"},
        {{"48", "--column", "1.5"}, "bad column number '1.5'"},
        {{"48", "--column"}, "--column needs a value"},
        {{"48", "--format", "xml"}, "unknown format 'xml'"},
        {{"48", "--delimiter", "|"}, "unknown delimiter '|'"},
        {{"48", "--header"}, "--header goes with --column"},
        {{"48", "--slot", "1"}, "--slot and --port go with find"},
        {{"find", "48", "--slot", "1"}, "both --slot S and --port P"},
        {{"find", "48", "128", "--slot", "1", "--port", "1"}, "find takes no TEXT"},
        {{"dslam"}, "dslam needs the DSLAM VLAN first: vlan-slot dslam 3900 559"},
        {{"find", "dslam", "--slot", "11", "--port", "0"},
         "find dslam needs the DSLAM VLAN first: vlan-slot find dslam 3900 --slot 11 --port 0"},
        {{"find", "48", "--slot", "1", "--port", "1", "--strict"}, "--strict does not go with it"},
        {{"48", "--input", "/nonexistent/vlans.txt"}, "cannot read /nonexistent/vlans.txt"},
        {{"48", "--input", "/"}, "cannot read /: it is a folder"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunVlanSlot(c.arguments);
        EXPECT_EQ(run.status, 2) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        // The first line feed is the last byte, so the message is one line.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "not one line: " << run.err;
        EXPECT_EQ(run.out, "") << c.says;
    }
}

TEST(ExitStatus, ARecordWithoutTheColumnStopsTheRun) {
    ProgramRun run = RunVlanSlot({"48", "--column", "2"}, "a,128\nb\nc,176\n");
    EXPECT_EQ(run.out, "a,128,1,1,1,,\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "vlan-slot: standard input:2: the record has 1 field, but --column 2 asks for field 2; check --column "
              "and --delimiter\n");

    // The line named is the file's line, which a quoted line break moves on.
    run = RunVlanSlot({"48", "--column", "2"}, "\"a\nb\",128\nc\n");
    EXPECT_EQ(run.out, "\"a\nb\",128,1,1,1,,\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind("vlan-slot: standard input:3: the record has 1 field", 0), 0u) << run.err;
}

TEST(Options, HelpShowsAnExampleOfEveryCommandAndVersionNamesTheProgram) {
    const ProgramRun help = RunVlanSlot({"--help"});
    EXPECT_EQ(help.status, 0);
    // Each command and the --column/--header pair must appear as an example in the help text.
    for (const char* example : {"vlan-slot 48 176", "vlan-slot port 49", "vlan-slot 24 536", "vlan-slot dslam 3900 559",
                                "vlan-slot find 48 --slot 2 --port 1", "--column 3 --header"}) {
        EXPECT_NE(help.out.find(example), std::string::npos) << example;
    }
    const ProgramRun version = RunVlanSlot({"--version"});
    // The version line must start with the program's name.
    EXPECT_EQ(version.out.rfind("vlan-slot ", 0), 0u);
    EXPECT_EQ(version.status, 0);
}

TEST(Streaming, LineBufferedRowsComeAsTheirRecordsArrive) {
    // ReadLine waits as long as it takes, so a row held back in a buffer would stall the test
    // instead of failing it.
    vlan_slot_test::RunningProgram program({"48", "--line-buffered"});
    // The header comes before any input is sent.
    EXPECT_EQ(program.ReadLine(), std::string(kPort48Header, sizeof kPort48Header - 2));
    program.Send("176\n");
    EXPECT_EQ(program.ReadLine(), "176,49,2,1,,");
    program.Send("128\n");
    EXPECT_EQ(program.ReadLine(), "128,1,1,1,,");
    EXPECT_EQ(program.Finish(), 0);
}

// The header row, extended with the result names, must come out as soon as its record is read, not
// held back until the next record.
TEST(Streaming, TheCarriedHeaderComesWithItsRecordNotWithTheNext) {
    vlan_slot_test::RunningProgram program({"48", "--column", "2", "--header", "--line-buffered"});
    program.Send("id,vlan\n");
    EXPECT_EQ(program.ReadLine(), "id,vlan,port_number,slot,port,notice,fault");
    program.Send("1,176\n");
    EXPECT_EQ(program.ReadLine(), "1,176,49,2,1,,");
    EXPECT_EQ(program.Finish(), 0);
}

// The opening "[" comes out at once. The closing "]" only follows end of input, so it is not read
// here.
TEST(Streaming, EachJsonObjectsLineEndsWithItsOwnRecord) {
    vlan_slot_test::RunningProgram program({"port", "--format", "json", "--line-buffered"});
    EXPECT_EQ(program.ReadLine(), "[");
    program.Send("49\n");
    EXPECT_EQ(program.ReadLine(),
              "{\"input\": \"49\", \"port_number\": \"49\", \"slot\": \"2\", \"port\": \"1\", \"notice\": \"\", "
              "\"fault\": \"\"}");
    program.Send("1\n");
    EXPECT_EQ(program.ReadLine(),
              ",{\"input\": \"1\", \"port_number\": \"1\", \"slot\": \"1\", \"port\": \"1\", \"notice\": \"\", "
              "\"fault\": \"\"}");
    EXPECT_EQ(program.Finish(), 0);
}

// Surrounding blanks and leading zeros are accepted. Signs, exponents, inner blanks, fractions,
// empty texts and numbers outside 1 to 4094 are refused with a notice and empty results. Any
// refusal makes the status 1.
TEST(Strict, RefusesWhatIsNotAWholeNumberFrom1To4094) {
    const ProgramRun run = RunVlanSlot({"48", "--strict", "--", "176", " 176\t", "0176", "abc", "", "0", "4095", "4094",
                                        "+5", "1e2", "17 6", "176.5"});
    EXPECT_EQ(run.out, std::string(kPort48Header) +
                           "176,49,2,1,,\n"
                           "\" 176\t\",49,2,1,,\n"
                           "0176,49,2,1,,\n"
                           "abc,,,,\"not a whole number from 1 to 4094\",\n"
                           ",,,,\"not a whole number from 1 to 4094\",\n"
                           "0,,,,\"not a whole number from 1 to 4094\",\n"
                           "4095,,,,\"not a whole number from 1 to 4094\",\n"
                           "4094,3967,83,31,,\n"
                           "+5,,,,\"not a whole number from 1 to 4094\",\n"
                           "1e2,,,,\"not a whole number from 1 to 4094\",\n"
                           "\"17 6\",,,,\"not a whole number from 1 to 4094\",\n"
                           "176.5,,,,\"not a whole number from 1 to 4094\",\n");
    EXPECT_EQ(run.status, 1);
    // --strict applies to the inner VLAN of dslam too.
    EXPECT_EQ(RunVlanSlot({"dslam", "3900", "--strict", "559"}).out,
              "dslam_vlan,inner_vlan,slot,port,notice,fault\n3900,559,11,0,,\n");
    EXPECT_EQ(RunVlanSlot({"48", "--strict", "176"}).status, 0);
}

TEST(Locales, TheBytesDoNotDependOnTheLocale) {
    const std::string input = "127.1\n1e3\n0,5\n2147483775\n1E20\n";
    // The C locale output is the reference the other locales must match byte for byte.
    const ProgramRun plain = RunVlanSlot({"48"}, input, {"LC_ALL=C"});
    for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
        // The program takes the user's locale; it must really be there.
        const locale_t installed = ::newlocale(LC_ALL_MASK, locale, nullptr);
        // newlocale returns a null locale_t when the locale is missing. Without it installed the
        // program would fall back and the comparison would prove nothing, so the test stops here.
        ASSERT_NE(installed, locale_t{}) << locale << " is not installed";
        ::freelocale(installed);
        const ProgramRun run = RunVlanSlot({"48", "--format", "table"}, input, {std::string("LC_ALL=") + locale});
        const ProgramRun csv = RunVlanSlot({"48"}, input, {std::string("LC_ALL=") + locale});
        EXPECT_EQ(csv.out, plain.out) << locale;
        EXPECT_EQ(run.out, RunVlanSlot({"48", "--format", "table"}, input, {"LC_ALL=C"}).out) << locale;
    }
    // 127.1 - 127 in a double is 0.0999999999999943, written with a point, so a fraction in the
    // input does reach the output.
    EXPECT_NE(plain.out.find("127.1,0.0999999999999943,1,48,,"), std::string::npos);
}

}  // namespace
