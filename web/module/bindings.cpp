// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// What the web edition's page and worker call: the calculators as one
// window, find, a list through a calculator, and a directory table. Texts cross as JavaScript
// strings; a list's bytes cross as bytes, so that what is downloaded is
// exactly what vlan-slot writes.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/network.h"
#include "lists/calculation.h"
#include "lists/find_matches.h"
#include "lists/request.h"
#include "page_drawing/csv_page.h"
#include "web/module/calculator_page.h"
#include "web/module/list_conversion.h"
#include "web/module/network_text.h"
#include "web/module/port_map_sheet.h"

namespace {

using emscripten::val;

std::map<std::string, std::string, std::less<>> TextsOf(const val& object) {
    std::map<std::string, std::string, std::less<>> texts;
    const val keys = val::global("Object").call<val>("keys", object);
    const int count = keys["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        const std::string key = keys[i].as<std::string>();
        texts.emplace(key, object[key].as<std::string>());
    }
    return texts;
}

val ArrayOf(const std::vector<std::string>& texts) {
    val array = val::array();
    for (const std::string& text : texts) array.call<void>("push", text);
    return array;
}

// {boxes: {Text1: ..., ...}, notices: [...], fault: ""}
val Press(web::CalculatorPage& page, const std::string& operation, const val& typed) {
    const web::CalculatorPage::Outcome outcome = page.Press(operation, TextsOf(typed));
    val boxes = val::object();
    for (const auto& [box, text] : outcome.boxes) boxes.set(box, text);
    val result = val::object();
    result.set("boxes", boxes);
    result.set("notices", ArrayOf(outcome.notices));
    result.set("fault", outcome.fault);
    return result;
}

val Boxes(const web::CalculatorPage& page) {
    val boxes = val::object();
    for (const auto& [box, text] : page.Boxes()) boxes.set(box, text);
    return boxes;
}

// "" when the text of a network file named name would be used, else the one
// line that says why not ("network.csv:12: DSLAM VLAN 3903 is already on line 7").
std::string NetworkRefusal(const std::string& text, const std::string& name) {
    return web::NetworkFromText(text, name)->Refusal();
}

// The page's DSLAM VLAN calculator works from the network file's text from
// now on; returns its refusal, or "" when it is used.
std::string UseNetwork(web::CalculatorPage& page, const std::string& text, const std::string& name) {
    const auto network = web::NetworkFromText(text, name);
    page.UseNetwork(network);
    return network->Refusal();
}

void UseBuiltInNetwork(web::CalculatorPage& page) { page.UseNetwork(web::NetworkFromText(std::nullopt, {})); }

// {columns: [...], rows: [[...], ...], refusal}, in vlan-slot find's column
// order; refusal: why the DSLAM calculator found nothing on a network file
// that cannot be used, as vlan-slot find stops, else "".
val FindOn(const core::Network& network, const std::string& command, const std::string& dslamVlan,
           const std::string& slot, const std::string& port) {
    const auto calculator = lists::CalculatorNamed(command);
    val result = val::object();
    val rows = val::array();
    if (calculator) {
        const auto names = lists::ColumnNamesOf(*calculator);
        result.set("columns", ArrayOf({names.begin(), names.end()}));
        for (const lists::Row& row : lists::FindMatches(network, *calculator, dslamVlan, slot, port)) {
            rows.call<void>("push", ArrayOf({row.begin(), row.end()}));
        }
    }
    result.set("rows", rows);
    const bool refused = calculator == lists::Calculator::DslamVlan && !network.Usable();
    result.set("refusal", refused ? network.Refusal() : std::string());
    return result;
}

val Find(const std::string& command, const std::string& dslamVlan, const std::string& slot, const std::string& port) {
    return FindOn(*web::NetworkFromText(std::nullopt, {}), command, dslamVlan, slot, port);
}

// The same, the DSLAM calculator working from a network file's text.
val FindInNetwork(const std::string& networkText, const std::string& networkName, const std::string& command,
                  const std::string& dslamVlan, const std::string& slot, const std::string& port) {
    return FindOn(*web::NetworkFromText(networkText, networkName), command, dslamVlan, slot, port);
}

// A network file's text, as a string or its bytes; nullopt for null or
// undefined, the built-in network.
std::optional<std::string> NetworkTextOf(const val& text) {
    if (text.isUndefined() || text.isNull()) return std::nullopt;
    return text.as<std::string>();
}

web::ListSettings SettingsOf(const val& settings) {
    web::ListSettings s;
    s.command = settings["command"].as<std::string>();
    s.dslamVlan = settings["dslamVlan"].as<std::string>();
    s.column = static_cast<std::size_t>(settings["column"].as<double>());
    s.header = settings["header"].as<bool>();
    const std::string delimiter = settings["delimiter"].as<std::string>();
    s.delimiter = delimiter.empty() ? ',' : delimiter.front();
    s.inputName = settings["inputName"].as<std::string>();
    // Without networkText, the built-in network.
    s.networkText = NetworkTextOf(settings["networkText"]);
    if (s.networkText && !settings["networkName"].isUndefined())
        s.networkName = settings["networkName"].as<std::string>();
    return s;
}

// Bytes cross as a Uint8Array copied out of the module's memory.
val BytesOf(std::string_view bytes) {
    const val view(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
    return val::global("Uint8Array").new_(view);
}

// {columns, rows, refusal, dslamVlan, name, csv: Uint8Array}: the port map of
// the DSLAM VLAN box's text on a network file's text (null: the built-in
// network). With no row, refusal says why.
val PortMap(const val& networkText, const std::string& networkName, const std::string& dslamVlan) {
    const web::PortMapSheet sheet =
        web::MakePortMapSheet(*web::NetworkFromText(NetworkTextOf(networkText), networkName), dslamVlan);
    const auto names = lists::ColumnNamesOf(lists::Calculator::DslamVlan);
    val rows = val::array();
    for (const lists::Row& row : sheet.map.rows) rows.call<void>("push", ArrayOf({row.begin(), row.end()}));
    val result = val::object();
    result.set("columns", ArrayOf({names.begin(), names.end()}));
    result.set("rows", rows);
    result.set("refusal", sheet.map.refusal);
    result.set("dslamVlan", sheet.dslamVlan);
    result.set("name", sheet.name);
    result.set("csv", BytesOf(sheet.csv));
    return result;
}

std::size_t LengthOf(const val& bytes) { return bytes["length"].as<std::size_t>(); }

// Copies a Uint8Array into the module's memory, where the C++ side has made
// room for it: a failed allocation is then a std::bad_alloc it can report.
web::ListConversion::Fill FillFrom(const val& bytes) {
    return [&bytes](char* where) {
        val(emscripten::typed_memory_view(LengthOf(bytes), reinterpret_cast<unsigned char*>(where)))
            .call<void>("set", bytes);
    };
}

std::unique_ptr<web::ListConversion> MakeConversion(const val& settings) {
    return std::make_unique<web::ListConversion>(SettingsOf(settings));
}

// The bytes pushed arrive as a Uint8Array.
void Push(web::ListConversion& conversion, const val& bytes) { conversion.Push(LengthOf(bytes), FillFrom(bytes)); }

val TakeOutput(web::ListConversion& conversion) { return BytesOf(conversion.TakeOutput()); }

// {records: Uint8Array, firstLine}, or null when no block waits.
val NextBlock(web::ListConversion& conversion) {
    lists::RecordBlock block;
    if (!conversion.NextBlock(block)) return val::null();
    val result = val::object();
    result.set("records", BytesOf(block.records));
    result.set("firstLine", static_cast<double>(block.firstLine));
    return result;
}

lists::BlockTally TallyOf(const val& tally) {
    lists::BlockTally t;
    t.rows = static_cast<std::size_t>(tally["rows"].as<double>());
    t.allGotSlotAndPort = tally["allGotSlotAndPort"].as<bool>();
    t.error = tally["error"].as<std::string>();
    t.errorLine = static_cast<std::size_t>(tally["errorLine"].as<double>());
    return t;
}

bool BlockDone(web::ListConversion& conversion, const val& tally) { return conversion.BlockDone(TallyOf(tally)); }

val HeaderFields(const web::ListConversion& conversion) {
    return conversion.HeaderKnown() ? ArrayOf(conversion.HeaderFields()) : val::null();
}

std::string Error(const web::ListConversion& conversion) { return conversion.Error(); }
double Rows(const web::ListConversion& conversion) { return static_cast<double>(conversion.Rows()); }

// The Column box's number, as vlan-slot's --column takes it; 0 for a blank
// box (one record a line), -1 for a text that is no column number.
double ColumnNumber(const std::string& text) {
    if (text.empty()) return 0;
    const auto column = lists::ColumnNumber(text);
    return column ? static_cast<double>(*column) : -1;
}

// The first rows of CSV bytes as cells, for the preview table.
val PreviewRows(const std::string& csv, const std::string& delimiter, int rows) {
    val preview = val::array();
    for (const auto& cells :
         web::PreviewRows(csv, delimiter.empty() ? ',' : delimiter.front(), static_cast<std::size_t>(rows))) {
        preview.call<void>("push", ArrayOf(cells));
    }
    return preview;
}

std::unique_ptr<web::BlockRows> MakeBlockRows(const val& settings, const val& headerFields) {
    std::vector<std::string> fields;
    if (!headerFields.isNull() && !headerFields.isUndefined()) {
        const int count = headerFields["length"].as<int>();
        for (int i = 0; i < count; ++i) fields.push_back(headerFields[i].as<std::string>());
    }
    return std::make_unique<web::BlockRows>(SettingsOf(settings), fields);
}

// {rows: Uint8Array, tally: {rows, allGotSlotAndPort, error, errorLine}}
val Work(web::BlockRows& worker, const val& records, double firstLine) {
    std::string rows;
    const lists::BlockTally tally =
        worker.Work(LengthOf(records), FillFrom(records), static_cast<std::size_t>(firstLine), rows);
    val t = val::object();
    t.set("rows", static_cast<double>(tally.rows));
    t.set("allGotSlotAndPort", tally.allGotSlotAndPort);
    t.set("error", tally.error);
    t.set("errorLine", static_cast<double>(tally.errorLine));
    val result = val::object();
    result.set("rows", BytesOf(rows));
    result.set("tally", t);
    return result;
}

// {heading, note, columns: [...], rows: [[...], ...], refusal}: the table of
// a CSV file's bytes read as orvane reads an operator's own table, named by
// name in what it says; with no table, refusal is the one line that says why
// ("pages/form17.csv:4: this row has 3 cells and the headings 5; ...").
val DirectoryTable(const val& bytes, const std::string& name) {
    std::string error;
    const std::optional<pictures::PageTable> table = pictures::CsvPageOfFile(bytes.as<std::string>(), name, &error);
    val result = val::object();
    result.set("refusal", table ? std::string() : error);
    if (!table) return result;
    result.set("heading", table->title);
    result.set("note", table->note);
    val columns = val::array();
    for (const pictures::PageColumn& column : table->columns) columns.call<void>("push", column.header);
    result.set("columns", columns);
    val rows = val::array();
    for (const pictures::PageRow& row : table->rows) rows.call<void>("push", ArrayOf(row.cells));
    result.set("rows", rows);
    return result;
}

}  // namespace

EMSCRIPTEN_BINDINGS(vlan_tools) {
    emscripten::class_<web::CalculatorPage>("CalculatorPage")
        .constructor<>()
        .function("press", &Press)
        .function("boxes", &Boxes)
        .function("useNetwork", &UseNetwork)
        .function("useBuiltInNetwork", &UseBuiltInNetwork);
    emscripten::function("find", &Find);
    emscripten::function("findInNetwork", &FindInNetwork);
    emscripten::function("networkRefusal", &NetworkRefusal);
    emscripten::function("portMap", &PortMap);
    emscripten::function("directoryTable", &DirectoryTable);
    emscripten::class_<web::ListConversion>("ListConversion")
        .constructor(&MakeConversion)
        .function("push", &Push)
        .function("finish", &web::ListConversion::Finish)
        .function("nextBlock", &NextBlock)
        .function("blockDone", &BlockDone)
        .function("workQueued", &web::ListConversion::WorkQueued)
        .function("close", &web::ListConversion::Close)
        .function("headerFields", &HeaderFields)
        .function("takeOutput", &TakeOutput)
        .function("stopped", &web::ListConversion::Stopped)
        .function("hasHeaderRow", &web::ListConversion::HasHeaderRow)
        .function("error", &Error)
        .function("status", &web::ListConversion::Status)
        .function("rows", &Rows);
    emscripten::function("previewRows", &PreviewRows);
    emscripten::function("columnNumber", &ColumnNumber);
    emscripten::class_<web::BlockRows>("BlockRows").constructor(&MakeBlockRows).function("work", &Work);
}
