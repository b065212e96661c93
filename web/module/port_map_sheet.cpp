// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "web/module/port_map_sheet.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/conversions.h"
#include "core/dslam_vlan.h"
#include "core/fields.h"
#include "core/notice.h"
#include "lists/column_names.h"
#include "lists/formats.h"
#include "lists/request.h"

namespace web {
namespace {

class NoNotices final : public core::ShowNotice {
public:
    void operator()(std::string_view) override {}
};

// The DSLAM VLAN the calculator reads from the box's text: one press, after
// which the window's DSLAM VLAN integer holds it. None for a text too large
// for that integer.
std::optional<std::int16_t> DslamVlanRead(const core::Network& network, std::string_view dslamVlan) {
    core::MemoryFields fields{{"Text1", std::string(dslamVlan)}};
    NoNotices notices;
    std::int16_t read = 0;
    std::int16_t innerOffset = 0;
    try {
        core::CalculateFromDslamVlan(network, fields, notices, read, innerOffset);
    } catch (...) {
        return std::nullopt;
    }
    return read;
}

// The rows under the dslam command's header, as vlan-slot writes its CSV.
std::string CsvOf(const std::vector<lists::Row>& rows) {
    lists::Request request;
    request.calculator = lists::Calculator::DslamVlan;
    request.format = lists::Format::Csv;
    const lists::ColumnNames names(request);
    const std::unique_ptr<lists::RowWriter> writer = lists::MakeCsvWriter(request.delimiter);
    lists::RowKeys keys;
    std::string out;
    writer->Begin(out);
    if (names.HasHeaderRow(true)) writer->Header(names.HeaderRow(), out);
    for (const lists::Row& row : rows) {
        const std::vector<std::string_view> cells(row.begin(), row.end());
        writer->Row(cells, names.KeysFor(cells.size(), keys), out);
    }
    writer->End(out);
    return out;
}

}  // namespace

PortMapSheet MakePortMapSheet(const core::Network& network, std::string_view dslamVlan) {
    PortMapSheet sheet;
    sheet.map = lists::MapPorts(network, dslamVlan);
    sheet.csv = CsvOf(sheet.map.rows);
    if (sheet.map.rows.empty()) return sheet;
    const std::optional<std::int16_t> read = DslamVlanRead(network, dslamVlan);
    const core::Dslam* const entry = read ? network.Find(*read) : nullptr;
    if (entry != nullptr) {
        sheet.dslamVlan = core::Int16Text(*read);
        sheet.name = entry->name;
    }
    return sheet;
}

}  // namespace web
