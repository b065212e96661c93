// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

#include "page_drawing/shown_area.h"

// The part of a picture that orvane's pages show, worked out from the page
// definitions.
namespace orvane {

// A maximised page is laid out for the smallest client area that shows every
// page's boxes whole; a picture drawn as a page's background shows as much
// of it. In pixels at 100 %.
struct ClientArea {
    int width = 0;
    int height = 0;
};
ClientArea PageClientArea();

// The area of the picture ("form17.bmp") that every page showing it shows;
// the whole picture when no page does (the main window's banners).
pictures::ShownArea ShownAreaOf(std::string_view file);

}  // namespace orvane
