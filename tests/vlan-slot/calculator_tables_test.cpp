// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// The calculators' documented cases through the real program: each row is a
// command line and the CSV row it must print, written out by hand as the
// oracle. A box the window would leave unchanged shows as an empty field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/vlan-slot/program_run.h"

namespace {

using vlan_slot_test::RunVlanSlot;

// One command line and the exact CSV row the program must print for it; the header is not part of
// the row.
struct Case {
    // At least one element is needed, because ExpectRows inserts before the last one; for dslam
    // cases the DSLAM VLAN is the element before the TEXT.
    std::vector<std::string> arguments;  // the TEXT is the last one
    // Written without the trailing newline, which ExpectRows appends, so a row with empty notice
    // and fault ends in two commas.
    std::string row;                     // the CSV row after the header
};

// Runs the program once per case and checks that its whole standard output is the header followed
// by that one row; a failure names only the TEXT, so cases sharing a TEXT are told apart by their
// other arguments.
void ExpectRows(const std::string& header, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // The cases are const, so the "--" goes into a copy.
        std::vector<std::string> arguments = c.arguments;
        // Putting "--" just before the TEXT ends option parsing there, so TEXTs such as "-5", "-0"
        // and "-48" reach the calculator as input, not as unknown options; for {"dslam", "3500",
        // "150"} this gives {"dslam", "3500", "--", "150"}.
        arguments.insert(arguments.end() - 1, "--");  // a TEXT may begin with "-"
        const vlan_slot_test::ProgramRun run = RunVlanSlot(arguments);
        // The message uses the case's own last argument, which the insert left unchanged, because
        // the copy now has "--" in it.
        EXPECT_EQ(run.out, header + c.row + "\n") << "for TEXT \"" << c.arguments.back() << "\"";
    }
}

// The 48 and port calculators share this header: their second column is the port number worked out
// from the TEXT, or for port the TEXT itself.
constexpr char kPort48Header[] = "input,port_number,slot,port,notice,fault\n";
// The 24 calculator reports its second column as an offset: 128 gives offset 1, and 152 gives
// offset 25, which lands on slot 2 port 1 because 24 offsets fill a slot.
constexpr char kPort24Header[] = "input,offset,slot,port,notice,fault\n";
// The DSLAM calculator echoes both inputs first, even when it refuses them, as the rows with
// "Enter the Valid DSLAM VLAN" show.
constexpr char kDslamHeader[] = "dslam_vlan,inner_vlan,slot,port,notice,fault\n";

// The rows fix port_number at TEXT minus 127, with 48 ports to a slot: 175 gives 48 on slot 1 and
// 176 gives 49 on slot 2 port 1. Text that does not read as a number, such as "abc", " " or empty,
// counts as 0 and gives -127. "12abc" keeps its leading 12, and spaces inside " 1 2 8 " are
// ignored.
TEST(CalculatorTables, Vlan48) {
    // The last four rows mark the overflow edge. An input of 2147483774 gives the largest 32-bit
    // int, 2147483647, as port_number and still gets slot and port; one more gives 2147483648,
    // which leaves port empty and sets fault to overflow. A value too large to read at all, 1E400,
    // leaves every computed field empty.
    ExpectRows(kPort48Header, {
                                  {{"48", "128"}, "128,1,1,1,,"},
                                  {{"48", "129"}, "129,2,1,2,,"},
                                  {{"48", "175"}, "175,48,1,48,,"},
                                  {{"48", "176"}, "176,49,2,1,,"},
                                  {{"48", "222"}, "222,95,2,47,,"},
                                  {{"48", "223"}, "223,96,2,48,,"},
                                  {{"48", "224"}, "224,97,3,1,,"},
                                  {{"48", "511"}, "511,384,8,48,,"},
                                  {{"48", "512"}, "512,385,9,1,,"},
                                  {{"48", "127"}, "127,0,1,48,,"},
                                  {{"48", "126"}, "126,-1,1,-1,,"},
                                  {{"48", "100"}, "100,-27,1,-27,,"},
                                  {{"48", "79"}, "79,-48,-1,48,,"},
                                  {{"48", "78"}, "78,-49,1,-1,,"},
                                  {{"48", "31"}, "31,-96,-2,48,,"},
                                  {{"48", " "}, "\" \",-127,-1,-31,,"},
                                  {{"48", ""}, ",-127,-1,-31,,"},
                                  {{"48", "abc"}, "abc,-127,-1,-31,,"},
                                  {{"48", "12abc"}, "12abc,-115,-1,-19,,"},
                                  {{"48", " 1 2 8 "}, "\" 1 2 8 \",1,1,1,,"},
                                  {{"48", "&H80"}, "&H80,1,1,1,,"},
                                  {{"48", "1e3"}, "1e3,873,19,9,,"},
                                  {{"48", "150.5"}, "150.5,23.5,1,24,,"},
                                  {{"48", "151.5"}, "151.5,24.5,1,24,,"},
                                  {{"48", "174.5"}, "174.5,47.5,1,48,,"},
                                  {{"48", "175.5"}, "175.5,48.5,1,48,,"},
                                  {{"48", "176.5"}, "176.5,49.5,2,2,,"},
                                  {{"48", "127.1"}, "127.1,0.0999999999999943,1,48,,"},
                                  {{"48", "126.5"}, "126.5,-0.5,1,48,,"},
                                  {{"48", "126.4"}, "126.4,-0.599999999999994,1,-1,,"},
                                  {{"48", "2147483774"}, "2147483774,2147483647,44739243,31,,"},
                                  {{"48", "2147483775"}, "2147483775,2147483648,44739243,,,overflow"},
                                  {{"48", "1E20"}, "1E20,1E+20,2.08333333333333E+18,,,overflow"},
                                  {{"48", "1E400"}, "1E400,,,,,overflow"},
                              });
}

// The port column repeats the TEXT exactly, spaces included, while slot and port follow 48 ports
// to a slot: 49 gives slot 2 port 1. Empty text, "0" and "abc" all land on slot 1 port 48, and
// 2147483647.5 is the first input shown to overflow.
TEST(CalculatorTables, DirectPort) {
    ExpectRows(kPort48Header, {
                                  {{"port", ""}, ",,1,48,,"},
                                  {{"port", "1"}, "1,1,1,1,,"},
                                  {{"port", "47"}, "47,47,1,47,,"},
                                  {{"port", "48"}, "48,48,1,48,,"},
                                  {{"port", "49"}, "49,49,2,1,,"},
                                  {{"port", "96"}, "96,96,2,48,,"},
                                  {{"port", "385"}, "385,385,9,1,,"},
                                  {{"port", "0"}, "0,0,1,48,,"},
                                  {{"port", " 49 "}, "\" 49 \",\" 49 \",2,1,,"},
                                  {{"port", "12abc"}, "12abc,12abc,1,12,,"},
                                  {{"port", "abc"}, "abc,abc,1,48,,"},
                                  {{"port", "-1"}, "-1,-1,1,-1,,"},
                                  {{"port", "-48"}, "-48,-48,-1,48,,"},
                                  {{"port", "47.5"}, "47.5,47.5,1,48,,"},
                                  {{"port", "2147483647"}, "2147483647,2147483647,44739243,31,,"},
                                  {{"port", "2147483647.5"}, "2147483647.5,2147483647.5,44739243,,,overflow"},
                                  {{"port", "1E400"}, "1E400,1E400,,,,overflow"},
                              });
}

// Unlike the 48 calculator, this one rejects empty, zero, "-0" and non-numeric text with a notice,
// and reports "12abc" as a fault. From TEXT 511, offset 384, it adds the "Second Frame" notice and
// counts slots again from the start: 536 gives offset 409, and 409 - 384 = 25 lands on slot 2 port
// 1.
TEST(CalculatorTables, Port24) {
    // For 3000000000 the notice and the overflow fault appear together, and the port field is left
    // empty.
    ExpectRows(kPort24Header,
               {
                   {{"24", " "}, "\" \",,,,\"Please verify the input\","},
                   {{"24", ""}, ",,,,\"Please verify the input\","},
                   {{"24", "0"}, "0,,,,\"Please verify the input\","},
                   {{"24", "-0"}, "-0,,,,\"Please verify the input\","},
                   {{"24", "abc"}, "abc,,,,\"Please verify the input\","},
                   {{"24", "12abc"}, "12abc,,,,,\"not one number\""},
                   {{"24", "1E400"}, "1E400,,,,,overflow"},
                   {{"24", "127"}, "127,0,1,1,,"},
                   {{"24", "128"}, "128,1,1,1,,"},
                   {{"24", "151"}, "151,24,1,24,,"},
                   {{"24", "152"}, "152,25,2,1,,"},
                   {{"24", "126"}, "126,-1,1,-1,,"},
                   {{"24", "104"}, "104,-23,1,-23,,"},
                   {{"24", "103"}, "103,-24,-1,24,,"},
                   {{"24", "80"}, "80,-47,1,1,,"},
                   {{"24", "1"}, "1,-126,-4,-6,,"},
                   {{"24", "-5"}, "-5,-132,-4,-12,,"},
                   {{"24", "510"}, "510,383,16,23,,"},
                   {{"24", "511"}, "511,384,1,1,\"Port Particulars falls in Second Frame\","},
                   {{"24", "512"}, "512,385,1,1,\"Port Particulars falls in Second Frame\","},
                   {{"24", "535"}, "535,408,1,24,\"Port Particulars falls in Second Frame\","},
                   {{"24", "536"}, "536,409,2,1,\"Port Particulars falls in Second Frame\","},
                   {{"24", "600"}, "600,473,4,17,\"Port Particulars falls in Second Frame\","},
                   {{"24", "895"}, "895,768,16,24,\"Port Particulars falls in Second Frame\","},
                   {{"24", "40000"}, "40000,39873,1646,9,\"Port Particulars falls in Second Frame\","},
                   {{"24", "151.5"}, "151.5,24.5,1,24,,"},
                   {{"24", "152.5"}, "152.5,25.5,2,2,,"},
                   {{"24", "3000000000"},
                    "3000000000,2999999873,124999979,,\"Port Particulars falls in Second Frame\",overflow"},
               });
}

// The rows show DSLAM VLAN 2024, and 2023.5, refused whatever the inner VLAN. A DSLAM VLAN like
// 3505abc is answered as 3500 is.
TEST(CalculatorTables, FromDslamVlan) {
    // The 3900 rows bound the inner VLAN, refusing 126 and 704 but answering 126.5 through 703. On
    // 3900, 463 gives slot 9 port -1 and 656 gives slot 13 port 1. The 3901, 3903 and 3906 rows
    // show other DSLAM VLANs refusing inner VLANs from 295, 199 and 247 up.
    ExpectRows(kDslamHeader,
               {
                   {{"dslam", "", "200"}, ",200,,,\"Enter the Valid DSLAM VLAN\","},
                   {{"dslam", "2024", "200"}, "2024,200,,,\"Enter the Valid DSLAM VLAN\","},
                   {{"dslam", "2023.5", "200"}, "2023.5,200,,,\"Enter the Valid DSLAM VLAN\","},
                   {{"dslam", "2024", "40000"}, "2024,40000,,,\"Enter the Valid DSLAM VLAN\","},
                   {{"dslam", "40000", "559"}, "40000,559,,,,overflow"},
                   {{"dslam", "3900.5", "150"}, "3900.5,150,0,22,,"},
                   {{"dslam", "3505abc", "150"}, "3505abc,150,1,23,,"},
                   {{"dslam", "2002", "127"}, "2002,127,1,0,,"},
                   {{"dslam", "2002", "174"}, "2002,174,1,47,,"},
                   {{"dslam", "2002", "175"}, "2002,175,2,0,,"},
                   {{"dslam", "2002", "80"}, "2002,80,1,-47,,"},
                   {{"dslam", "2002", "79"}, "2002,79,0,0,,"},
                   {{"dslam", "2002", ""}, "2002,,-1,-31,,"},
                   {{"dslam", "2078", "32894"}, "2078,32894,683,31,,"},
                   {{"dslam", "2078", "32895"}, "2078,32895,,,,overflow"},
                   {{"dslam", "3500", ""}, "3500,,,,\"Please verify the input\","},
                   {{"dslam", "3500", "abc"}, "3500,abc,,,\"Please verify the input\","},
                   {{"dslam", "3500", "300x"}, "3500,300x,,,,\"not one number\""},
                   {{"dslam", "3500", "127"}, "3500,127,1,0,,"},
                   {{"dslam", "3500", "150"}, "3500,150,1,23,,"},
                   {{"dslam", "3500", "151"}, "3500,151,2,0,,"},
                   {{"dslam", "3500", "510"}, "3500,510,16,23,,"},
                   {{"dslam", "3500", "510.6"}, "3500,510.6,17,0,,"},
                   {{"dslam", "3500", "511"}, "3500,511,17,0,\"Port Particulars falls in Second Frame\","},
                   {{"dslam", "3500", "0.4"}, "3500,0.4,-4,-7,,"},
                   {{"dslam", "3500", "40000"}, "3500,40000,,,\"Port Particulars falls in Second Frame\",overflow"},
                   {{"dslam", "3900", "126"}, "3900,126,,,\"Please enter the Valid Inner VLAN !!!....\","},
                   {{"dslam", "3900", "126.5"}, "3900,126.5,0,-1,,"},
                   {{"dslam", "3900", "127"}, "3900,127,0,-1,,"},
                   {{"dslam", "3900", "128"}, "3900,128,0,0,,"},
                   {{"dslam", "3900", "174"}, "3900,174,0,46,,"},
                   {{"dslam", "3900", "175"}, "3900,175,1,-1,,"},
                   {{"dslam", "3900", "463"}, "3900,463,9,-1,,"},
                   {{"dslam", "3900", "559"}, "3900,559,11,0,,"},
                   {{"dslam", "3900", "606"}, "3900,606,11,47,,"},
                   {{"dslam", "3900", "655"}, "3900,655,12,-1,,"},
                   {{"dslam", "3900", "656"}, "3900,656,13,1,,"},
                   {{"dslam", "3900", "703"}, "3900,703,13,0,,"},
                   {{"dslam", "3900", "704"}, "3900,704,,,\"Please enter the Valid Inner VLAN !!!....\","},
                   {{"dslam", "3901", "294"}, "3901,294,4,22,,"},
                   {{"dslam", "3901", "295"}, "3901,295,,,\"Please enter the Valid Inner VLAN !!!....\","},
                   {{"dslam", "3903", "198"}, "3903,198,2,22,,"},
                   {{"dslam", "3903", "199"}, "3903,199,,,\"Please enter the Valid Inner VLAN !!!....\","},
                   {{"dslam", "3905", "230"}, "3905,230,2,6,,"},
                   {{"dslam", "3905", "247"}, "3905,247,1,23,,"},
                   {{"dslam", "3906", "247"}, "3906,247,,,\"Please enter the Valid Inner VLAN !!!....\","},
               });
}

}  // namespace
