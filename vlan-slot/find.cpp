// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include <charconv>
#include <memory>
#include <string>
#include <vector>

#include "vlan-slot/batch.h"
#include "vlan-slot/column_names.h"
#include "vlan-slot/row_maker.h"

namespace vlan_slot {
namespace {

// The numbers find tries.
constexpr int kFirstVlan = 1;
constexpr int kLastVlan = 4094;

std::string NumberAsText(int n) {
    char digits[8];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, n);
    (void)error;  // four digits fit
    return std::string(digits, end);
}

}  // namespace

int RunFind(const Request& request, const OutputSettings& settings, Output& output) {
    RecordCalculation calculation(request.calculator, request.dslamVlan);
    Row row;
    std::vector<int> found;
    for (int vlan = kFirstVlan; vlan <= kLastVlan; ++vlan) {
        // A number the calculator refuses shows no slot and port, whatever
        // its empty boxes would match.
        const bool shown = calculation.Run(NumberAsText(vlan), row).gotSlotAndPort;
        if (shown && row[2] == *request.slot && row[3] == *request.port) found.push_back(vlan);
    }

    const std::unique_ptr<RowWriter> writer = MakeRowWriter(settings.format, request.delimiter);
    const ColumnNames names(request);
    RowKeys keys;
    std::string& out = output.Buffer();
    writer->Begin(out);
    if (names.HasHeaderRow(settings.headerRow)) writer->Header(names.HeaderRow(), out);
    for (const int vlan : found) {
        calculation.Run(NumberAsText(vlan), row);
        const std::vector<std::string_view> cells(row.begin(), row.end());
        const std::size_t start = out.size();
        writer->Row(cells, names.KeysFor(cells.size(), keys), out);
        if (vlan == found.front()) out.erase(start, writer->SeparatorLength());
    }
    writer->End(out);
    output.Flush();
    if (output.Failed()) {
        if (!output.ReaderGone()) Complain(output.Failure());
        return output.FailureStatus();
    }
    if (found.empty()) {
        Complain("nothing matched: no number from 1 to 4094 shows slot '" + *request.slot + "' and port '" +
                 *request.port + "'");
        return 1;
    }
    return 0;
}

}  // namespace vlan_slot
