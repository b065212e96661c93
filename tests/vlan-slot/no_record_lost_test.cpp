// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// Whatever the input, every record comes out, right or plainly refused, and
// the exit status tells the truth: quotes never closed, byte-order marks,
// blank records, clashing header names, closed or odd standard streams,
// failing output and a process that may start no thread.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>

#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temporary_folder.h"
#include "tests/vlan-slot/program_run.h"

namespace {

using vlan_slot_test::ProgramRun;
using vlan_slot_test::ProgramSetting;
using vlan_slot_test::RunVlanSlot;
using vlan_slot_test::TemporaryFile;
using StandardInput = ProgramSetting::StandardInput;

// The mark that is put before inputs in the byte-order-mark test; where the expected output must
// keep it, the three bytes are written out as escapes instead.
constexpr char kBom[] = "\xEF\xBB\xBF";

// One run of the program: its arguments, the bytes fed on standard input, and the exact standard
// output and exit status expected; `what` labels any failure.
struct Case {
    const char* what;
    std::vector<std::string> arguments;
    std::string input;
    std::string out;
    int status;
    std::string err;  // the one line on standard error, or "" for none
};

// Each case starts its own process and checks all three results with EXPECT, so one mismatch never
// hides the others; the "vlan-slot: " prefix and the trailing newline are added here, so an empty
// `err` demands an empty standard error.
void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const ProgramRun run = RunVlanSlot(c.arguments, c.input);
        EXPECT_EQ(run.out, c.out) << c.what;
        EXPECT_EQ(run.status, c.status) << c.what;
        EXPECT_EQ(run.err, c.err.empty() ? "" : "vlan-slot: " + c.err + "\n") << c.what;
    }
}

TEST(NoRecordLost, AQuoteNeverClosedStopsTheRunNamingItsLine) {
    RunCases({
        {"the rows before it stay printed",
         {"48", "--column", "2", "--header"},
         "id,vlan\n1,176\n2,\"128\n3,129\n4,130\n",
         "id,vlan,port_number,slot,port,notice,fault\n1,176,49,2,1,,\n",
         2,
         "standard input:3: a quoted field opens on this line and is never closed"},
        {"lines inside quotes count",
         {"48", "--column", "2"},
         "\"a\nb\",128\nc,\"129\n",
         "\"a\nb\",128,1,1,1,,\n",
         2,
         "standard input:3: a quoted field opens on this line and is never closed"},
        {"JSON stays valid",
         {"48", "--column", "1", "--format", "json"},
         "128\n\"129\n",
         "[\n{\"field1\": \"128\", \"port_number\": \"1\", \"slot\": \"1\", \"port\": \"1\", \"notice\": \"\", "
         "\"fault\": \"\"}\n]\n",
         2,
         "standard input:2: a quoted field opens on this line and is never closed"},
        {"a closed quote at the very end is fine", {"48", "--column", "1"}, "\"128\"", "128,1,1,1,,\n", 0, ""},
    });
}

// Only a mark at the very start of an input is dropped. In the third case the second record's mark
// stays part of its field and is echoed back, and a mark with nothing after it produces no output
// at all.
TEST(NoRecordLost, AByteOrderMarkAtTheStartOfAnInputIsDropped) {
    RunCases({
        {"a line",
         {"48"},
         std::string(kBom) + "176\n",
         "input,port_number,slot,port,notice,fault\n176,49,2,1,,\n",
         0,
         ""},
        {"a header",
         {"48", "--column", "2", "--header"},
         std::string(kBom) + "id,vlan\n1,176\n",
         "id,vlan,port_number,slot,port,notice,fault\n1,176,49,2,1,,\n",
         0,
         ""},
        {"only at the start",
         {"port", "--no-header"},
         "1\n" + std::string(kBom) + "2\n",
         "1,1,1,1,,\n\xEF\xBB\xBF"
         "2,\xEF\xBB\xBF"
         "2,1,48,,\n",
         0,
         ""},
        {"a mark alone is an empty input", {"48", "--no-header"}, kBom, "", 0, ""},
    });
    // Each input's own mark, and none is ever written.
    const TemporaryFile first(std::string(kBom) + "id,vlan\n1,128\n");
    // Each file's own leading mark is dropped, so the second file's header is still seen as a
    // header and is not printed as a data row.
    const TemporaryFile second(std::string(kBom) + "id,vlan\n2,176\n");
    const ProgramRun run =
        RunVlanSlot({"48", "--column", "2", "--header", "--input", first.Path(), "--input", second.Path()});
    // Only one header line comes out, without the mark, although both files carry one.
    EXPECT_EQ(run.out, "id,vlan,port_number,slot,port,notice,fault\n1,128,1,1,1,,\n2,176,49,2,1,,\n");
}

// Both "\r\n" and "\n" alone count as a blank record. Without a header the blank row is worked
// like any other and the status stays 0. Under a three-name header it gets three empty fields,
// empty results and the notice, and the run ends with status 1.
TEST(NoRecordLost, ABlankRecordInCsvIsAnEmptyBox) {
    RunCases({
        {"between records",
         {"48", "--column", "2"},
         "a,128\n\r\nb,176\n",
         "a,128,1,1,1,,\n,,-127,-1,-31,,\n"
         "b,176,49,2,1,,\n",
         0,
         ""},
        {"under as many empty fields as the header has",
         {"24", "--column", "1", "--header"},
         "vlan,site,room\n\n128,x,y\n",
         "vlan,site,room,offset,slot,port,notice,fault\n,,,,,,\"Please verify the input\",\n128,x,y,1,1,1,,\n",
         1,
         ""},
    });
}

// A result name the header already uses gets "_2" (slot_2, port_2), and a repeated name gets "_2"
// too. An empty name, or a field beyond the header, is called field plus its position, which is
// why the extra sixth field is field6 next to the header's own field5. CSV output keeps the
// input's names as they are, empty one included.
TEST(NoRecordLost, JsonKeysAreUniqueAndKeepEveryValue) {
    RunCases({
        {"result columns the header already uses",
         {"48", "--column", "2", "--header", "--format", "json"},
         "slot,vlan,port\n7,176,9\n",
         "[\n{\"slot\": \"7\", \"vlan\": \"176\", \"port\": \"9\", \"port_number\": \"49\", \"slot_2\": \"2\", "
         "\"port_2\": \"1\", \"notice\": \"\", \"fault\": \"\"}\n]\n",
         0,
         ""},
        {"empty and repeated names, and fields beyond the header",
         {"48", "--column", "2", "--header", "--format", "json"},
         ",vlan,a,a,field5\n7,176,x,y,z,w\n",
         "[\n{\"field1\": \"7\", \"vlan\": \"176\", \"a\": \"x\", \"a_2\": \"y\", \"field5\": \"z\", \"field6\": "
         "\"w\", "
         "\"port_number\": \"49\", \"slot\": \"2\", \"port\": \"1\", \"notice\": \"\", \"fault\": \"\"}\n]\n",
         0,
         ""},
        {"the header row keeps the input's names",
         {"48", "--column", "2", "--header"},
         "slot,vlan,\n7,176,\n",
         "slot,vlan,,port_number,slot_2,port,notice,fault\n7,176,,49,2,1,,\n",
         0,
         ""},
    });
}

// The empty first input has no header, so the report's first record is taken as the header. The
// same file given a second time has its header skipped rather than printed as a row, so one header
// line precedes the two data rows.
TEST(NoRecordLost, EveryInputsFirstRecordIsItsHeader) {
    const TemporaryFile empty("");
    const TemporaryFile report("name,vlan\nx,176\n");
    const ProgramRun run = RunVlanSlot({"48", "--column", "2", "--header", "--input", empty.Path(), "--input",
                                        report.Path(), "--input", report.Path()});
    EXPECT_EQ(run.out, "name,vlan,port_number,slot,port,notice,fault\nx,176,49,2,1,,\nx,176,49,2,1,,\n");
    EXPECT_EQ(run.status, 0);
}

TEST(NoRecordLost, MessagesNameTheInputAndTheLineTheRecordStartsOn) {
    const TemporaryFile first("h,v\n\"x\ny\",128\n");
    const TemporaryFile second("h,v\na,129\nb\n");
    const ProgramRun run =
        RunVlanSlot({"48", "--column", "2", "--header", "--input", first.Path(), "--input", second.Path()});
    EXPECT_EQ(run.out, "h,v,port_number,slot,port,notice,fault\n\"x\ny\",128,1,1,1,,\na,129,2,1,2,,\n");
    EXPECT_EQ(run.err, "vlan-slot: " + second.Path() +
                           ":3: the record has 1 field, but --column 2 asks for field 2; check --column and "
                           "--delimiter\n");
    EXPECT_EQ(run.status, 2);
}

TEST(NoRecordLost, AnErrorInALateBlockComesAfterEveryEarlierRow) {
    // Many blocks, worked on by several threads, then one bad record.
    std::string input;
    std::string rows;
    for (int i = 0; i < 30000; ++i) {
        input += "r" + std::to_string(i) + ",128\n";
        rows += "{\"field1\": \"r" + std::to_string(i) +
                "\", \"field2\": \"128\", \"port_number\": \"1\", \"slot\": \"1\", \"port\": \"1\", \"notice\": \"\", "
                "\"fault\": \"\"}\n";
    }
    input += "bad\nr,176\n";
    const ProgramRun run = RunVlanSlot({"48", "--column", "2", "--format", "json"}, input);
    std::string expected = "[\n" + rows + "]\n";
    // Each "}\n{" becomes "}\n,{", so every row after the first begins with a comma. The search
    // resumes at the "{" just past the inserted comma, so no match is counted twice.
    for (std::size_t at = expected.find("}\n{"); at != std::string::npos; at = expected.find("}\n{", at + 3)) {
        expected.insert(at + 2, ",");
    }
    // EXPECT_TRUE keeps a failure from printing the whole several-megabyte output; only its tail
    // is shown.
    EXPECT_TRUE(run.out == expected) << run.out.substr(run.out.size() - 300);
    EXPECT_EQ(run.err,
              "vlan-slot: standard input:30001: the record has 1 field, but --column 2 asks for field 2; "
              "check --column and --delimiter\n");
    EXPECT_EQ(run.status, 2);
}

// 9000 runs of ten letters plus 1000 runs of `ab,""\r\n` make 97000 bytes between the quotes. The
// embedded commas, doubled quotes and CRLFs must stay inside the one field and come back byte for
// byte.
TEST(NoRecordLost, AQuotedFieldAcrossBlockBoundariesStaysOneField) {
    // A field of 100 kB with quotes and line breaks, longer than a block and
    // than a read; it is written back quoted as it came.
    std::string quoted = "\"";
    for (int i = 0; i < 10000; ++i) quoted += i % 10 == 9 ? "ab,\"\"\r\n" : "abcdefghij";
    quoted += "\"";
    const std::string input = "a,128\n" + quoted + ",176\nb,129\n";
    const ProgramRun run = RunVlanSlot({"48", "--column", "2"}, input);
    EXPECT_TRUE(run.out == "a,128,1,1,1,,\n" + quoted + ",176,49,2,1,,\nb,129,2,1,2,,\n");
    EXPECT_EQ(run.status, 0);
}

// With descriptor 0 free, the first file opened could take number 0; "-" must still fail with
// status 2 and no output at all. When "-" is not asked for, a closed standard input does no harm.
TEST(StandardStreams, AClosedStandardInputIsNeverAFileOpenedLater) {
    const TemporaryFile file("128\n");
    ProgramSetting closed;
    closed.standardInput = StandardInput::Closed;
    ProgramRun run = RunVlanSlot({"48", "--input", file.Path(), "--input", "-"}, closed);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "vlan-slot: cannot read standard input: it is closed\n");
    EXPECT_EQ(run.status, 2);
    run = RunVlanSlot({"48", "--input", file.Path()}, closed);
    EXPECT_EQ(run.out, "input,port_number,slot,port,notice,fault\n128,1,1,1,,\n");
    EXPECT_EQ(run.status, 0);
}

// Standard input is opened on the root folder, and the run fails before anything is written.
TEST(StandardStreams, AFolderOnStandardInputFailsBeforeAnyOutput) {
    ProgramSetting folder;
    folder.standardInput = StandardInput::Folder;
    const ProgramRun run = RunVlanSlot({"48"}, folder);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "vlan-slot: cannot read standard input: it is a folder; give a file, or - for standard input\n");
    EXPECT_EQ(run.status, 2);
}

// The read end is marked non-blocking before the program starts, so its reads can fail with EAGAIN
// while the test is still feeding; all 20000 rows must still arrive.
TEST(StandardStreams, ANonBlockingStandardInputIsReadToItsEnd) {
    ProgramSetting nonBlocking;
    nonBlocking.standardInput = StandardInput::NonBlockingPipe;
    for (int i = 0; i < 20000; ++i) nonBlocking.input += "176\n";
    const ProgramRun run = RunVlanSlot({"48", "--no-header"}, nonBlocking);
    std::string expected;
    for (int i = 0; i < 20000; ++i) expected += "176,49,2,1,,\n";
    EXPECT_TRUE(run.out == expected) << run.err;
    EXPECT_EQ(run.status, 0);
}

// Writing to /dev/full fails with ENOSPC, and the message carries the system's text for it. With
// the reader closed before the start, the default SIGPIPE kills the program silently and
// WaitForExit reports -1. With SIGPIPE ignored, the program exits with 141, which is 128 plus the
// signal's number 13.
TEST(StandardStreams, AFailedWriteIsReportedAndAGoneReaderEndsTheRunQuietly) {
    std::string input;
    for (int i = 0; i < 50000; ++i) input += "176\n";
    ProgramSetting full;
    full.input = input;
    full.outputFile = "/dev/full";
    ProgramRun run = RunVlanSlot({"48"}, full);
    EXPECT_EQ(run.err, "vlan-slot: cannot write the output: No space left on device\n");
    EXPECT_EQ(run.status, 2);

    ProgramSetting gone;
    gone.input = input;
    gone.outputReaderGone = true;
    run = RunVlanSlot({"48"}, gone);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, -1);  // ended by SIGPIPE, as any filter is
    gone.ignoresSigpipe = true;
    run = RunVlanSlot({"48"}, gone);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 141);  // the status SIGPIPE would have given
}

// The writer blocks opening `first` until the program opens it for reading, and only then moves on
// to `second`.
TEST(Inputs, EachIsOpenedWhenItsTurnComes) {
    // Two FIFOs fed one after the other by one writer: opening the second
    // before the first is read would wait for ever.
    const test_support::TemporaryFolder folder;
    const std::string first = (folder.Path() / "first").string();
    const std::string second = (folder.Path() / "second").string();
    ASSERT_EQ(::mkfifo(first.c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(second.c_str(), 0600), 0);
    std::thread writer([&] {
        std::ofstream(first, std::ios::binary) << std::string(200000, '\n');
        std::ofstream(second, std::ios::binary) << "176\n";
    });
    const ProgramRun run = RunVlanSlot({"48", "--input", first, "--input", second});
    writer.join();
    EXPECT_EQ(run.status, 0);
    // The 200000 newlines before it are not checked; only the row for 176 must be present.
    EXPECT_NE(run.out.find("\n176,49,2,1,,\n"), std::string::npos);

    // More inputs than a process may hold open at once.
    std::vector<std::unique_ptr<TemporaryFile>> files;
    std::vector<std::string> arguments = {"port", "--no-header"};
    std::string expected;
    // Values cycle through 1 to 48; for example, i = 47 gives 48 and i = 48 gives 1, and the
    // expected row for value v is "v,v,1,v,,".
    for (int i = 1; i <= 1100; ++i) {
        files.push_back(std::make_unique<TemporaryFile>(std::to_string(i % 48 + 1) + "\n"));
        arguments.push_back("--input=" + files.back()->Path());
        expected +=
            std::to_string(i % 48 + 1) + "," + std::to_string(i % 48 + 1) + ",1," + std::to_string(i % 48 + 1) + ",,\n";
    }
    const ProgramRun many = RunVlanSlot(arguments);
    EXPECT_TRUE(many.out == expected) << many.err;
    EXPECT_EQ(many.status, 0);
}

// A 128 MiB address-space limit against one record of 192 MiB: the short first record is still
// printed, followed by exactly one message and status 2.
TEST(Memory, RunningOutOfItIsSaidInOneLine) {
    // AddressSanitizer reserves more address space than any such limit.
    if (std::getenv("ASAN_OPTIONS") != nullptr) GTEST_SKIP() << "not under AddressSanitizer";
    ProgramSetting limited;
    limited.input = "176\n" + std::string(192 << 20, '7');  // one record longer than the memory
    limited.memoryLimit = 128L << 20;
    const ProgramRun run = RunVlanSlot({"48", "--no-header"}, limited);
    EXPECT_EQ(run.out, "176,49,2,1,,\n");
    EXPECT_EQ(run.err, "vlan-slot: out of memory\n");
    EXPECT_EQ(run.status, 2);
}

// Values run from 128 to 175; for example, i = 5 gives input 133 and the row "133,6,1,6,,". With
// every new thread refused, the output must be identical to a threaded run and standard error must
// stay empty.
TEST(Threads, WithoutThreadsToBeHadTheRecordsAreWorkedInOne) {
    std::string input;
    std::string expected = "input,port_number,slot,port,notice,fault\n";
    for (int i = 0; i < 40000; ++i) {
        input += std::to_string(128 + i % 48) + "\n";
        expected += std::to_string(128 + i % 48) + "," + std::to_string(1 + i % 48) + ",1," +
                    std::to_string(1 + i % 48) + ",,\n";
    }
    // The skip comes after the expected text is built, and only when the system-call filter cannot
    // be installed here.
    if (const auto why = vlan_slot_test::WhyThreadsCannotBeRefused()) GTEST_SKIP() << *why;
    ProgramSetting limited;
    limited.input = input;
    limited.withoutThreads = true;
    // The leak check at exit needs a thread of its own, which is refused too.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    // Leak detection is turned off on top of any inherited sanitizer options; EnvironmentWith puts
    // this entry in place of the inherited ASAN_OPTIONS rather than beside it.
    limited.environment = {std::string("ASAN_OPTIONS=") + (sanitizer ? sanitizer : "") + ":detect_leaks=0"};
    const ProgramRun run = RunVlanSlot({"48"}, limited);
    EXPECT_TRUE(run.out == expected) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

}  // namespace
