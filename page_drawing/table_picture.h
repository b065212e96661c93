// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

#include "page_drawing/page_fonts.h"
#include "page_drawing/page_table.h"
#include "page_drawing/shown_area.h"
#include "page_drawing/table_layout.h"

// A table as its page's picture, the same wherever it is drawn: the build
// draws every page this way, and orvane an operator's own table when its page
// opens. The layout is worked out once, in pixels at 100 %, and drawn at
// either scale, so that both show the same picture.
namespace pictures {

struct TablePicture {
    QImage image;  // at the scale asked for
    TableGeometry geometry;
};

// Where the table goes on a picture whose page shows `area` of it; nullopt
// and the refusal, naming the table's file and line, when a character is in
// none of the fonts or the table cannot be shown whole.
std::optional<TableGeometry> LayOutTablePicture(const PageTable& table, const ShownArea& area, const PageFonts& fonts,
                                                QString* error);

// The table drawn on a picture of `size` (at 100 %) whose page shows `area`
// of it, at `scale` times its pixels; nullopt and the refusal as
// LayOutTablePicture gives it.
std::optional<TablePicture> DrawTablePicture(const PageTable& table, const ShownArea& area, QSize size, int scale,
                                             const PageFonts& fonts, QString* error);

}  // namespace pictures
