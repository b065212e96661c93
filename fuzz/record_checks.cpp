// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "fuzz/record_checks.h"

#include <string>
#include <vector>

#include "fuzz/checks.h"
#include "vlan-slot/formats.h"
#include "vlan-slot/records.h"

namespace fuzz {
namespace {

std::vector<std::string> RecordsOf(std::string_view block, vlan_slot::RecordSyntax syntax) {
    std::vector<std::string> records;
    vlan_slot::ForEachRecord(block, syntax, [&](std::string_view record) { records.emplace_back(record); });
    return records;
}

void CheckSplitting(std::string_view bytes, vlan_slot::RecordSyntax syntax) {
    const std::vector<std::string> whole = RecordsOf(bytes, syntax);
    const std::size_t complete = vlan_slot::CompleteRecordsLength(bytes, syntax);
    Require(complete <= bytes.size(), "the complete records are longer than the input");
    Require(complete == 0 || bytes[complete - 1] == '\n', "the complete records do not end after a line feed");
    std::vector<std::string> parts = RecordsOf(bytes.substr(0, complete), syntax);
    for (std::string& record : RecordsOf(bytes.substr(complete), syntax)) parts.push_back(std::move(record));
    Require(parts == whole, "reading the input in two parts gives other records than reading it whole");
}

void CheckCsvRoundTrip(std::string_view bytes, char delimiter) {
    vlan_slot::CsvFields fields;
    vlan_slot::CsvFields again;
    const auto writer = vlan_slot::MakeRowWriter(vlan_slot::Format::Csv, delimiter);
    vlan_slot::ForEachRecord(bytes, {true, delimiter}, [&](std::string_view record) {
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
    CheckSplitting(bytes, {false, ','});
    for (const char delimiter : {',', ';', '\t'}) {
        CheckSplitting(bytes, {true, delimiter});
        CheckCsvRoundTrip(bytes, delimiter);
    }
}

}  // namespace fuzz
