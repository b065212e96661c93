// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// A page's table read from its CSV file, as a spreadsheet exports it.
#include "page_drawing/csv_page.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/temporary_folder.h"

namespace {

using pictures::CsvPageTable;
using pictures::PageTable;

// Only the column headers, in order, so a test can compare them with one vector.
std::vector<std::string> Headings(const PageTable& table) {
    std::vector<std::string> headings;
    for (const pictures::PageColumn& column : table.columns) headings.push_back(column.header);
    return headings;
}

TEST(CsvPage, TitleNoteHeadingsAndRowsKeepBlanksCommasQuotesAndNonAscii) {
    std::string error;
    // One text covers a UTF-8 byte order mark, CRLF line ends, a quoted comma, spaces kept inside
    // quotes, a doubled quote standing for one, a line break inside quotes, a blank record and a
    // trailing empty cell.
    const auto table = CsvPageTable(
        "\xEF\xBB\xBF"
        "OFFICERS LL A-M,\"Updated weekly, ask the NOC\"\r\n"
        "No.,NAME,OFFICE\r\n"
        "1,\"Çelik, Ayşe\",\"  North  Exch \"\r\n"
        "\r\n"
        "2,\"Søren \"\"Sam\"\" Ødegård\",\"Two\nlines\"\r\n"
        "3,Ünal,\r\n",
        &error);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(table->title, "OFFICERS LL A-M");  // the byte order mark is no part of it
    EXPECT_EQ(table->note, "Updated weekly, ask the NOC");
    EXPECT_TRUE(table->warningNote);
    EXPECT_EQ(Headings(*table), (std::vector<std::string>{"No.", "NAME", "OFFICE"}));
    // The first column keeps its width; the others share what is left.
    EXPECT_FALSE(table->columns[0].stretch);
    EXPECT_TRUE(table->columns[1].stretch);
    ASSERT_EQ(table->rows.size(), 3u);  // the blank record is left out
    EXPECT_EQ(table->rows[0].cells, (std::vector<std::string>{"1", "Çelik, Ayşe", "  North  Exch "}));
    EXPECT_EQ(table->rows[1].cells, (std::vector<std::string>{"2", "Søren \"Sam\" Ødegård", "Two\nlines"}));
    // A trailing comma gives a final empty cell, so the row still has as many cells as there are
    // headings.
    EXPECT_EQ(table->rows[2].cells, (std::vector<std::string>{"3", "Ünal", ""}));
}

TEST(CsvPage, ATableWithNoRowsIsStillATable) {
    std::string error;
    // Bare LF line ends, no data rows, and a title row of one cell, which leaves the note empty.
    const auto table = CsvPageTable("MPLS S-Z\nNo.,NODE,SITE\n", &error);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(table->title, "MPLS S-Z");
    EXPECT_EQ(table->note, "");
    EXPECT_EQ(Headings(*table).size(), 3u);
    EXPECT_TRUE(table->rows.empty());
}

TEST(CsvPage, WithoutTitleAndHeadingsItIsRefusedSayingWhy) {
    // Empty, only blank lines, and a title without headings: each is refused with the same
    // explanation.
    for (const char* text : {"", "\r\n\r\n", "JUST A TITLE\n"}) {
        std::string error;
        EXPECT_FALSE(CsvPageTable(text, &error)) << text;
        EXPECT_NE(error.find("title row and a row of column headings"), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(pictures::ReadCsvPage("/nonexistent/form2.csv", &error));
    EXPECT_NE(error.find("/nonexistent/form2.csv"), std::string::npos) << error;
}

TEST(CsvPage, WhatWouldDrawAWrongPageIsRefusedNamingItsLine) {
    struct Case {
        const char* what;
        std::string text;
        std::string error;  // the start of the message
    };
    const std::vector<Case> cases = {
        {"a row with a cell too few", "T\nNo.,NAME,OFFICE\n1,a,b\n2,c\n", "4: this row has 2 cells and the headings 3"},
        {"a row with a cell too many", "T\nNo.,NAME\n1,a\n\n2,b,c\n", "5: this row has 3 cells and the headings 2"},
        {"a quote never closed", "T\nNo.,NAME\n1,\"a\n2,b\n3,c\n", "3: a quoted field opens on this line"},
        {"lines inside quotes counted", "T\nNo.,NAME\n1,\"a\nb\"\n2\n", "5: this row has 1 cells"},
        {"Latin-1",
         "T\nNo.,NAME\n1,\xC7"
         "elik\n",
         "3: bytes that are not UTF-8"},
        {"UTF-16", std::string("\xFF\xFET\0\n\0", 6), "1: it is saved as UTF-16"},
        {"UTF-16 without its byte order mark", std::string("T\0\n\0A\0,\0B\0\n\0", 12), "1: it is saved as UTF-16"},
        {"semicolons", "T;note\nNo.;NAME\n1;a\n", "2: it looks separated by ';'"},
        {"UTF-16 without its mark", std::string("T\0\n\0A\0\n\0", 8), "1: it is saved as UTF-16"},
        {"a workbook under the table's name", std::string("PK\x03\x04\x14\0\x06\0", 8), "1: it is not text"},
        {"zero bytes further down", std::string("T\nNo.,NAME\n1,a\0\n", 16), "3: it is not text"},
        {"lines ending in a carriage return alone", "T\rNo.,NAME\r1,a\r2,b\r",
         "1: its lines end in a carriage return alone, as \"CSV (Macintosh)\" saves them"},
        {"one such line among others", "T\nNo.,NAME\r1,a\r2,b\n", "2: its lines end in a carriage return alone"},
        {"larger than any page shows", "T\nNo.,NAME\n1," + std::string(pictures::kLargestTableBytes, 'a') + "\n",
         "it is larger than 256 KB, far more than a page shows"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(CsvPageTable(c.text, &error)) << c.what;
        // rfind from position 0 can only match at the start, so this passes only when the message
        // begins with the expected text.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.what << ": " << error;
    }
    // The file's name comes first, then the line.
    const test_support::TemporaryFolder folder;
    // The fourth line has one cell against two headings; through ReadCsvPage the message gains the
    // path and a colon in front.
    const std::filesystem::path file = folder.Write("form17.csv", "T\nA,B\n1,2\n3\n");
    std::string error;
    EXPECT_FALSE(pictures::ReadCsvPage(file.string(), &error));
    EXPECT_EQ(error.rfind(file.string() + ":4: this row has 1 cells", 0), 0u) << error;
}

TEST(CsvPage, ALineEndDoubledByAnExportIsNoCarriageReturnAlone) {
    std::string error;
    const auto table = CsvPageTable("T\r\r\nNo.,NAME\r\r\n1,a\r\n2,b\r", &error);
    ASSERT_TRUE(table) << error;
    ASSERT_EQ(table->rows.size(), 2u);
    EXPECT_EQ(table->rows[1].line, 4u);
}

// What lies under a table's name and is no file is refused at once, never
// opened: a pipe would wait for a writer for ever, a device never ends.
TEST(CsvPage, WhatIsNoFileIsRefusedWithoutBeingOpened) {
    const test_support::TemporaryFolder folder;
    const std::filesystem::path pipe = folder.Path() / "pipe.csv";
    // A named pipe: opening it for reading would block until some writer appeared.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::filesystem::path device = folder.Path() / "device.csv";
    // /dev/zero is a character device that never reaches end of file.
    std::filesystem::create_symlink("/dev/zero", device);
    const std::filesystem::path gone = folder.Path() / "gone.csv";
    // The link's target never exists, so this entry is a dangling symbolic link.
    std::filesystem::create_symlink(folder.Path() / "moved-away.csv", gone);
    const std::filesystem::path tables = folder.Path() / "tables.csv";
    std::filesystem::create_directory(tables);
    const std::vector<std::pair<std::filesystem::path, std::string>> cases = {
        {pipe, ": cannot be read: it is not a file"},
        {device, ": cannot be read: it is not a file"},
        {tables, ": cannot be read: it is a folder"},
        {gone, ": cannot be read: No such file or directory"},
    };
    for (const auto& [path, said] : cases) {
        std::string error;
        EXPECT_FALSE(pictures::ReadCsvPage(path.string(), &error)) << path;
        // The whole message is compared: the path, then its reason; the dangling link gives the
        // system's own wording for a missing file.
        EXPECT_EQ(error, path.string() + said);
    }
}

// Only a headings row that is one cell is taken for a table separated by ';'.
TEST(CsvPage, ASemicolonInACommaSeparatedTableIsText) {
    std::string error;
    // The headings and a cell hold a semicolon inside quotes, yet the headings row has two cells,
    // so the table stays comma-separated.
    const auto table = CsvPageTable("T\n\"No.; Sl\",NAME\n1,\"Rao; on leave\"\n", &error);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(Headings(*table), (std::vector<std::string>{"No.; Sl", "NAME"}));
    EXPECT_EQ(table->rows[0].cells[1], "Rao; on leave");
}

TEST(CsvPage, EverySampleTableIsPlainlyMarkedAsSamples) {
    int tables = 0;
    // Set by the build at compile time: the folder holding the sample tables.
    for (const auto& entry : std::filesystem::directory_iterator(ORVANE_TABLES_DIR)) {
        if (entry.path().extension() != ".csv") continue;
        ++tables;
        std::string error;
        const auto table = pictures::ReadCsvPage(entry.path().string(), &error);
        ASSERT_TRUE(table) << error;
        // The note must begin with SAMPLE DATA, so no sample table can pass for a real one.
        EXPECT_EQ(table->note.rfind("SAMPLE DATA", 0), 0u) << entry.path();
        EXPECT_FALSE(table->rows.empty()) << entry.path();
    }
    // Adding or removing a table in that folder changes this count, so the number must change with
    // it.
    EXPECT_EQ(tables, 12);  // the officers' seven pages and the MPLS five
}

}  // namespace
