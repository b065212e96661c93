// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

// The part of a picture that orvane's pages show, worked out from the page
// definitions: a table drawn on the picture must lie wholly inside it.
namespace pictures {

struct ShownArea {
    int width = 0;   // from the picture's left edge, in pixels at 100 %
    int height = 0;  // from its top edge
    // Pixel rows from the top kept blank: a small box on the same page shows
    // the picture's top-left corner over the picture itself, and blank paper
    // under and inside that box hides the repeat.
    int blankTop = 0;
};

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
ShownArea ShownAreaOf(std::string_view file);

}  // namespace pictures
