// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// Writes the web edition's directory: every reference page that shows a
// table (tandrel's DSLAM lists and the pages' CSV tables), titled as the
// main window's button that opens it, as JSON. The tables come from where
// orvane's pictures come from, so the page and the pictures always agree.
// A page drawn from a CSV table names where the intranet may keep its own
// copy of that table, beside index.html; the page and its service worker
// ask for exactly those files.
//
//   web_directory TABLES_FOLDER OUTPUT.json
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "directory_pages.h"
#include "lists/formats.h"
#include "orvane/picture_table.h"
#include "page_drawing/csv_page.h"
#include "recipes.h"

namespace {

// The folder beside index.html where the intranet keeps its own tables,
// under the names of orvane's (form17.csv).
constexpr std::string_view kSiteTablesFolder = "pages/";

void JsonArray(const auto& texts, std::string& out) {
    out.push_back('[');
    bool first = true;
    for (const auto& text : texts) {
        if (!first) out.push_back(',');
        first = false;
        lists::JsonString(text, out);
    }
    out.push_back(']');
}

// {"title": ..., "siteTable": ..., "heading": ..., "note": ..., "columns": [...], "rows": [[...], ...]}
// siteTable: "pages/form17.csv", or "" for a page not drawn from a CSV table.
void PageJson(std::string_view title, std::string_view siteTable, const pictures::PageTable& table, std::string& out) {
    out += "{\"title\":";
    lists::JsonString(title, out);
    out += ",\"siteTable\":";
    lists::JsonString(siteTable, out);
    out += ",\"heading\":";
    lists::JsonString(table.title, out);
    out += ",\"note\":";
    lists::JsonString(table.note, out);
    out += ",\"columns\":[";
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        if (i > 0) out.push_back(',');
        lists::JsonString(table.columns[i].header, out);
    }
    out += "],\"rows\":[";
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        if (i > 0) out += ",\n";
        JsonArray(table.rows[i].cells, out);
    }
    out += "]}";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: web_directory TABLES_FOLDER OUTPUT.json\n");
        return 2;
    }
    const std::string tables = argv[1];
    std::string json = "{\"pages\":[\n";
    bool first = true;
    for (const orvane::PictureDefinition& picture : orvane::PictureDefinitions()) {
        const pictures::Recipe recipe = pictures::RecipeOf(picture.file);
        const std::string title = pictures::TitleOf(picture.file);
        std::optional<pictures::PageTable> table;
        std::string siteTable;
        if (recipe.source == pictures::Source::DirectoryList) {
            table = pictures::DirectoryPageTable(recipe.list, title);
        } else if (recipe.source == pictures::Source::CsvTable && !title.empty()) {
            std::string error;
            const std::string name = pictures::CsvNameOf(picture.file);
            siteTable = std::string(kSiteTablesFolder) + name;
            table = pictures::ReadCsvPage(tables + "/" + name, &error);
            if (!table) {
                std::fprintf(stderr, "web_directory: %s\n", error.c_str());
                return 1;
            }
        }
        if (!table) continue;
        if (!first) json += ",\n";
        first = false;
        PageJson(title, siteTable, *table, json);
    }
    json += "\n]}\n";
    std::FILE* out = std::fopen(argv[2], "wb");
    if (out == nullptr || std::fwrite(json.data(), 1, json.size(), out) != json.size() || std::fclose(out) != 0) {
        std::fprintf(stderr, "web_directory: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
