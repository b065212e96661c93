// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

#include "page_drawing/page_table.h"
#include "tandrel/directory_rows.h"

// Where each of orvane's pictures comes from. The banners are drawn here; the
// DSLAM pages from tandrel's directory rows; every other page from the CSV
// table the picture table names for it ("form11.csv" for "form11.jpg").
namespace pictures {

enum class Source { TitleBanner, NetworkBanner, ShelfBanner, DirectoryList, CsvTable };

struct Recipe {
    Source source = Source::CsvTable;
    tandrel::DirectoryList list = tandrel::DirectoryList::PondyP2;  // DirectoryList only
};

Recipe RecipeOf(std::string_view file);

// The page's title: the caption of the main window's button that opens the
// page showing the picture; empty when no button does.
std::string TitleOf(std::string_view file);

// "form11.csv" for "form11.jpg"; empty for a picture not drawn from a table.
std::string CsvNameOf(std::string_view file);

}  // namespace pictures
