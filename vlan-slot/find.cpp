// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include <memory>
#include <string>
#include <vector>

#include "lists/column_names.h"
#include "lists/find_matches.h"
#include "vlan-slot/batch.h"
#include "vlan-slot/table_writer.h"

namespace vlan_slot {

// Finds the rows that FindMatches returns for the requested slot and port and writes them in the
// chosen format. It returns the output's failure status when a write failed, 1 when nothing
// matched, and 0 otherwise. The write failure is checked first, so "nothing matched" is reported
// only after the output went through.
int RunFind(const lists::Request& request, const OutputSettings& settings, Output& output) {
    const std::vector<lists::Row> found =
        lists::FindMatches(request.calculator, request.dslamVlan, *request.slot, *request.port);
    const std::unique_ptr<lists::RowWriter> writer = MakeRowWriter(settings.format, request.delimiter);
    const lists::ColumnNames names(request);
    lists::RowKeys keys;
    std::string& out = output.Buffer();
    writer->Begin(out);
    // The header row is written only when ColumnNames says so for the requested header setting.
    if (names.HasHeaderRow(settings.headerRow)) writer->Header(names.HeaderRow(), out);
    for (const lists::Row& row : found) {
        const std::vector<std::string_view> cells(row.begin(), row.end());
        const std::size_t start = out.size();
        writer->Row(cells, names.KeysFor(cells.size(), keys), out);
        // The address comparison picks out the first found row only; SeparatorLength() bytes are
        // cut from where that row began in out.
        if (&row == &found.front()) out.erase(start, writer->SeparatorLength());
    }
    writer->End(out);
    output.Flush();
    if (output.Failed()) {
        // A reader that went away gets no message; the run still ends with FailureStatus().
        if (!output.ReaderGone()) Complain(output.Failure());
        return output.FailureStatus();
    }
    // With no match, Begin, End and any header have already been written and flushed before the
    // complaint.
    if (found.empty()) {
        Complain("nothing matched: no number from 1 to 4094 shows slot '" + *request.slot + "' and port '" +
                 *request.port + "'");
        return 1;
    }
    return 0;
}

}  // namespace vlan_slot
