// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// The commands that try every number from 1 to 4094 themselves: find and map.
#include <memory>
#include <string>
#include <vector>

#include "lists/column_names.h"
#include "lists/find_matches.h"
#include "lists/port_map.h"
#include "vlan-slot/batch.h"
#include "vlan-slot/table_writer.h"

namespace vlan_slot {
namespace {

// Prints the rows under the command's header, in the format asked for; false
// when the output failed (said already, unless its reader went away).
bool PrintRows(const lists::Request& request, const OutputSettings& settings, const std::vector<lists::Row>& rows,
               Output& output) {
    const std::unique_ptr<lists::RowWriter> writer = MakeRowWriter(settings.format, request.delimiter);
    const lists::ColumnNames names(request);
    lists::RowKeys keys;
    std::string& out = output.Buffer();
    writer->Begin(out);
    if (names.HasHeaderRow(settings.headerRow)) writer->Header(names.HeaderRow(), out);
    for (const lists::Row& row : rows) {
        const std::vector<std::string_view> cells(row.begin(), row.end());
        const std::size_t start = out.size();
        writer->Row(cells, names.KeysFor(cells.size(), keys), out);
        if (&row == &rows.front()) out.erase(start, writer->SeparatorLength());
    }
    writer->End(out);
    output.Flush();
    if (!output.Failed()) return true;
    if (!output.ReaderGone()) Complain(output.Failure());
    return false;
}

}  // namespace

int RunFind(const lists::Request& request, const core::Network& network, const OutputSettings& settings,
            Output& output) {
    const std::vector<lists::Row> found =
        lists::FindMatches(network, request.calculator, request.dslamVlan, *request.slot, *request.port);
    if (!PrintRows(request, settings, found, output)) return output.FailureStatus();
    if (found.empty()) {
        Complain("nothing matched: no number from 1 to 4094 shows slot '" + *request.slot + "' and port '" +
                 *request.port + "'");
        return 1;
    }
    return 0;
}

int RunMap(const lists::Request& request, const core::Network& network, const OutputSettings& settings,
           Output& output) {
    const lists::PortMap map = lists::MapPorts(network, request.dslamVlan);
    if (!PrintRows(request, settings, map.rows, output)) return output.FailureStatus();
    if (map.rows.empty()) {
        Complain(map.refusal);
        return 1;
    }
    return 0;
}

}  // namespace vlan_slot
