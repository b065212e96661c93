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
// opens. A picture is drawn once at twice its size; at 100 % it is that one
// halved, so that both scales show the same picture.
namespace pictures {

struct TablePicture {
    QImage twice;  // the picture at twice its size
    TableGeometry geometry;
};

// Where the table goes on a picture whose page shows `area` of it; nullopt
// and the refusal, naming the table's file and line, when a character is in
// none of the fonts or the table cannot be shown whole.
std::optional<TableGeometry> LayOutTablePicture(const PageTable& table, const ShownArea& area, const PageFonts& fonts,
                                                QString* error);

// The table drawn on a picture of `size` (at 100 %) whose page shows `area`
// of it; nullopt and the refusal as LayOutTablePicture gives it.
std::optional<TablePicture> DrawTablePicture(const PageTable& table, const ShownArea& area, QSize size,
                                             const PageFonts& fonts, QString* error);

// The picture at 100 % from its twice-sized drawing: each pixel the mean of
// a 2 x 2 block.
QImage Halved(const QImage& twiceSized);

// The picture at `scale` (1 or 2) from its twice-sized drawing.
QImage AtScale(const QImage& twiceSized, int scale);

}  // namespace pictures
