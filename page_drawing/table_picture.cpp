// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "page_drawing/table_picture.h"

#include "page_drawing/table_painter.h"

namespace pictures {

// The character check runs first, so a table with a character that no font draws is refused before
// any layout is tried; either step leaves its refusal in `error`.
std::optional<TableGeometry> LayOutTablePicture(const PageTable& table, const ShownArea& area, const PageFonts& fonts,
                                                QString* error) {
    if (!fonts.DrawsEveryCharacterOf(table, error)) return std::nullopt;
    return LayOut(table, area, fonts, error);
}

std::optional<TablePicture> DrawTablePicture(const PageTable& table, const ShownArea& area, QSize size, int scale,
                                             const PageFonts& fonts, QString* error) {
    std::optional<TableGeometry> geometry = LayOutTablePicture(table, area, fonts, error);
    if (!geometry) return std::nullopt;
    // The geometry the picture was painted from is moved into the result beside it, so callers get
    // the same layout the image shows.
    QImage image = TablePainter(fonts).Paint(table, *geometry, size, scale);
    return TablePicture{std::move(image), std::move(*geometry)};
}

}  // namespace pictures
