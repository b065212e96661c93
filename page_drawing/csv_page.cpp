// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "page_drawing/csv_page.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "core/records.h"

namespace pictures {
namespace {

constexpr core::RecordSyntax kCsv{true, ','};

}  // namespace

std::optional<PageTable> CsvPageTable(std::string_view text, std::string* error) {
    const auto refuse = [&](std::size_t line, std::string_view what) {
        *error = std::to_string(line) + ": " + std::string(what);
        return std::nullopt;
    };
    if (text.size() > kLargestTableBytes) {
        *error = "it is larger than " + std::to_string(kLargestTableBytes / 1024) +
                 " KB, far more than a page shows; split the table or shorten it";
        return std::nullopt;
    }
    if (text.starts_with(core::kByteOrderMark)) text.remove_prefix(core::kByteOrderMark.size());
    // A table saved in another encoding would be drawn as mojibake. UTF-16
    // puts a zero byte beside every Latin letter, the title's first included;
    // other zero bytes are a file that is not text at all.
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF") ||
        (text.size() >= 2 && (text[0] == '\0' || text[1] == '\0'))) {
        return refuse(1, "it is saved as UTF-16; save it from the spreadsheet as \"CSV UTF-8\"");
    }
    if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos) {
        return refuse(1 + core::LineBreaks(text.substr(0, zero)),
                      "it is not text (a workbook, .xlsx, .ods or .xls, saved under the table's name?); save it "
                      "from the spreadsheet as \"CSV UTF-8\"");
    }
    if (const std::size_t bad = core::FirstNonUtf8(text); bad != std::string_view::npos) {
        return refuse(1 + core::LineBreaks(text.substr(0, bad)),
                      "bytes that are not UTF-8 (Latin-1?); save it from the spreadsheet as \"CSV UTF-8\"");
    }
    // Lines that end in a carriage return alone would run together into one
    // record, their cells shifted; a carriage return before another one and a
    // line feed is an export's doubled line end, harmless.
    for (std::size_t at = text.find('\r'); at != std::string_view::npos; at = text.find('\r', at + 1)) {
        const std::size_t after = text.find_first_not_of('\r', at);
        if (after != std::string_view::npos && text[after] != '\n') {
            return refuse(1 + core::LineBreaks(text.substr(0, at)),
                          "its lines end in a carriage return alone, as \"CSV (Macintosh)\" saves them; save it "
                          "from the spreadsheet as \"CSV UTF-8\"");
        }
        at = after == std::string_view::npos ? text.size() : after;
    }
    core::RecordScanner scanner(kCsv);
    scanner.Scan(text);
    if (scanner.QuoteLeftOpen()) return refuse(scanner.QuoteLine(), core::kUnclosedQuote);

    struct Record {
        std::size_t line;
        std::vector<std::string> cells;
    };
    std::vector<Record> records;
    core::CsvFields fields;
    std::size_t line = 1;
    std::size_t counted = 0;  // the line breaks before here are in line
    core::ForEachRecord(text, kCsv, [&](std::string_view record, std::size_t offset) {
        line += core::LineBreaks(text.substr(counted, offset - counted));
        counted = offset;
        fields.Split(record, kCsv.delimiter);
        if (!fields.Blank()) records.push_back({line, {fields.Fields().begin(), fields.Fields().end()}});
    });
    if (records.size() < 2) {
        *error = "it needs a title row and a row of column headings";
        return std::nullopt;
    }
    const std::vector<std::string>& headings = records[1].cells;
    if (headings.size() == 1 && headings.front().find(';') != std::string::npos) {
        return refuse(records[1].line,
                      "it looks separated by ';': save it as comma-separated (\"CSV UTF-8\"), or change the "
                      "spreadsheet's list separator to a comma");
    }
    for (std::size_t r = 2; r < records.size(); ++r) {
        if (records[r].cells.size() != headings.size()) {
            return refuse(records[r].line, "this row has " + std::to_string(records[r].cells.size()) +
                                               " cells and the headings " + std::to_string(headings.size()) +
                                               "; every row needs one cell a heading (an empty one where there is "
                                               "nothing)");
        }
    }

    PageTable table;
    table.title = records[0].cells[0];
    if (records[0].cells.size() > 1) table.note = records[0].cells[1];
    table.warningNote = true;
    // The first column (a row number, as a rule) keeps its width; the others
    // share the width left over.
    for (std::size_t c = 0; c < headings.size(); ++c) table.columns.push_back({headings[c], c > 0});
    table.titleLine = records[0].line;
    table.headingsLine = records[1].line;
    for (std::size_t r = 2; r < records.size(); ++r)
        table.rows.push_back({std::move(records[r].cells), false, records[r].line});
    return table;
}

std::optional<PageTable> CsvPageOfFile(std::string_view text, const std::string& path, std::string* error) {
    std::optional<PageTable> table = CsvPageTable(text, error);
    if (table) table->source = path;
    if (!table) *error = path + (error->front() >= '0' && error->front() <= '9' ? ":" : ": ") + *error;
    return table;
}

std::optional<std::string> ReadTableFile(const std::string& path, std::string* error) {
    // Only a regular file, looked at before it is opened: opening a pipe
    // waits for a writer, and a device never ends.
    std::error_code looked;
    const std::filesystem::file_status status = std::filesystem::status(path, looked);
    if (status.type() != std::filesystem::file_type::regular && !looked) {
        *error = path + ": cannot be read: " +
                 (status.type() == std::filesystem::file_type::directory ? "it is a folder" : "it is not a file");
        return std::nullopt;
    }
    if (looked) {
        *error = path + ": cannot be read: " + looked.message();
        return std::nullopt;
    }
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        const int why = errno;
        *error = path + ": cannot be read" + (why != 0 ? ": " + std::generic_category().message(why) : std::string());
        return std::nullopt;
    }
    // One byte past the largest table tells that it is too large.
    std::string text(kLargestTableBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        *error = path + ": cannot be read";
        return std::nullopt;
    }
    return text;
}

std::optional<PageTable> ReadCsvPage(const std::string& path, std::string* error) {
    const std::optional<std::string> text = ReadTableFile(path, error);
    if (!text) return std::nullopt;
    return CsvPageOfFile(*text, path, error);
}

std::string TitleAndHeadings(const PageTable& table) {
    std::string line = table.source + ": title \"" + table.title + "\", headings ";
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        if (c > 0) line += ", ";
        line += "\"" + table.columns[c].header + "\"";
    }
    return line;
}

}  // namespace pictures
