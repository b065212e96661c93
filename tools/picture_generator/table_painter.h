// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

#include "page_table.h"
#include "picture_fonts.h"

// Draws a reference table: title at the top left, the note under it, then a
// header row and ruled rows, black on white in 12 to 13 px type.
namespace pictures {

class TablePainter {
public:
    explicit TablePainter(const PictureFonts& fonts) : fonts_(fonts) {}

    // The table drawn on a picture of `size` at 100 %, at `scale` times its
    // pixels; nullopt (and `error`) when a whole list does not fit in legible type.
    std::optional<QImage> Paint(const PageTable& table, QSize size, int scale, const TableLayout& layout,
                                QString* error) const;

private:
    int HeaderTop(const PageTable& table, QSize size, const TableLayout& layout) const;

    const PictureFonts& fonts_;
};

}  // namespace pictures
