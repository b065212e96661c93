// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "page_drawing/page_table.h"

// A reference table kept as a spreadsheet export (CSV, RFC 4180, UTF-8): the
// first record holds the title and, after it, an optional note shown under
// the title as a warning; the second holds the column headings; every record
// after that is a row. Blank records are left out, and a byte order mark at
// the start is no part of the title. What would draw a wrong page is
// refused, the error beginning with the line it is on ("35: ..."): bytes
// that are not UTF-8 (a Latin-1 or UTF-16 export), a file that is not text (a
// workbook saved under the table's name), lines that end in a carriage return
// alone (as "CSV (Macintosh)" saves them), a quote never closed, a row with
// more or fewer cells than the headings, a table separated by semicolons, as
// spreadsheets in German or French settings write CSV, and a file far larger
// than any page shows.
namespace pictures {

// The most bytes a table may hold: many times what the fullest page shows, and
// little enough that a wrong file is refused at once rather than read and laid
// out for minutes. Readers read no more than one byte past it.
inline constexpr std::size_t kLargestTableBytes = 256 * 1024;

std::optional<PageTable> CsvPageTable(std::string_view text, std::string* error);

// The table of the text of a CSV file read from `path`; the table's source
// and the error name the file ("form17.csv:35: ...").
std::optional<PageTable> CsvPageOfFile(std::string_view text, const std::string& path, std::string* error);

// The bytes of a table's file, at most one past kLargestTableBytes; nullopt
// and why, naming the file, when it is not a file (a folder, a pipe that
// would never end, a device) or cannot be read.
std::optional<std::string> ReadTableFile(const std::string& path, std::string* error);

// The table of a CSV file; the error names the file ("form17.csv:35: ...").
std::optional<PageTable> ReadCsvPage(const std::string& path, std::string* error);

// What a table's first two rows were taken as, one line, so that a table
// saved without its title or headings row shows: `SOURCE: title "...",
// headings "No.", "NAME", ...`.
std::string TitleAndHeadings(const PageTable& table);

}  // namespace pictures
