// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "fuzz/record_checks.h"

#include <string>
#include <vector>

#include "core/records.h"
#include "fuzz/checks.h"
#include "lists/formats.h"

namespace fuzz {
namespace {

// Each record is copied into an owned string, so the result stays usable after block is gone; the
// position ForEachRecord passes is not used.
std::vector<std::string> RecordsOf(std::string_view block, core::RecordSyntax syntax) {
    std::vector<std::string> records;
    core::ForEachRecord(block, syntax, [&](std::string_view record, std::size_t) { records.emplace_back(record); });
    return records;
}

// The bytes of complete records found when bytes arrive piece bytes at a
// time, taken off the front as soon as they are complete, as vlan-slot reads
// its inputs; and the line the rest starts on.
struct Scanned {
    // Total bytes taken off the front as complete records, over all rounds.
    std::size_t complete = 0;
    // The line the unread rest starts on, counted from 1.
    std::size_t lineAfter = 1;
    bool operator==(const Scanned&) const = default;
};

// Each round appends up to piece bytes, scans the buffer, then erases the complete prefix and
// tells the scanner with Consume, so buffer and scanner stay in step and the buffer holds only the
// incomplete tail; for empty bytes no round runs and lineAfter is the fresh scanner's.
Scanned ScanInPieces(std::string_view bytes, core::RecordSyntax syntax, std::size_t piece) {
    core::RecordScanner scanner(syntax);
    std::string data;
    Scanned scanned;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        data.append(bytes.substr(at, piece));
        scanner.Scan(data);
        const std::size_t complete = scanner.CompleteLength();
        data.erase(0, complete);
        scanner.Consume(complete);
        scanned.complete += complete;
    }
    scanned.lineAfter = scanner.LineAfterComplete();
    return scanned;
}

void CheckSplitting(std::string_view bytes, core::RecordSyntax syntax) {
    const std::vector<std::string> whole = RecordsOf(bytes, syntax);
    // A piece one byte longer than the input makes a single round, which serves as the reference
    // for reading it at once.
    const Scanned scanned = ScanInPieces(bytes, syntax, bytes.size() + 1);
    const std::size_t complete = scanned.complete;
    Require(complete <= bytes.size(), "the complete records are longer than the input");
    // Complete records must end right after a line feed, so the cut never falls inside a line.
    Require(complete == 0 || bytes[complete - 1] == '\n', "the complete records do not end after a line feed");
    Require(scanned.lineAfter == 1 + core::LineBreaks(bytes.substr(0, complete)),
            "the line after the complete records is not the one after their line breaks");
    // One byte at a time splits every record and every multi-byte sequence across rounds; seven
    // puts the round boundaries elsewhere; both must agree with the single-round scan.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7}}) {
        Require(ScanInPieces(bytes, syntax, piece) == scanned, "scanning in pieces finds other records than at once");
    }
    // The incomplete tail is read on its own and appended to the complete part's records; together
    // they must equal the records of the whole input.
    std::vector<std::string> parts = RecordsOf(bytes.substr(0, complete), syntax);
    for (std::string& record : RecordsOf(bytes.substr(complete), syntax)) parts.push_back(std::move(record));
    Require(parts == whole, "reading the input in two parts gives other records than reading it whole");
}

// fields and again are reused for every record; each record's fields are written as one CSV row,
// read back, and must come back as exactly one record with the same fields.
void CheckCsvRoundTrip(std::string_view bytes, char delimiter) {
    core::CsvFields fields;
    core::CsvFields again;
    const auto writer = lists::MakeCsvWriter(delimiter);
    core::ForEachRecord(bytes, {true, delimiter}, [&](std::string_view record, std::size_t) {
        fields.Split(record, delimiter);
        const std::vector<std::string_view> cells(fields.Fields().begin(), fields.Fields().end());
        std::string line;
        writer->Row(cells, cells, line);
        const std::vector<std::string> rewritten = RecordsOf(line, {true, delimiter});
        Require(rewritten.size() == 1, "a written CSV row reads back as other than one record");
        again.Split(rewritten.front(), delimiter);
        Require(std::vector<std::string>(again.Fields().begin(), again.Fields().end()) ==
                    std::vector<std::string>(fields.Fields().begin(), fields.Fields().end()),
                "CSV fields written out and split again changed");
    });
}

}  // namespace

void CheckRecords(std::string_view bytes) {
    // Line records are checked once; the CSV checks run for comma, semicolon and tab.
    CheckSplitting(bytes, {false, ','});
    for (const char delimiter : {',', ';', '\t'}) {
        CheckSplitting(bytes, {true, delimiter});
        CheckCsvRoundTrip(bytes, delimiter);
    }
}

}  // namespace fuzz
