// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QSize>

#include "page_drawing/page_fonts.h"
#include "page_drawing/page_table.h"
#include "page_drawing/table_layout.h"

// Draws a reference table where its geometry puts it: title at the top left,
// the note under it, then each block of rows under a header row, black on
// white.
namespace pictures {

class TablePainter {
public:
    explicit TablePainter(const PageFonts& fonts) : fonts_(fonts) {}

    // The table drawn on a picture of `size` at 100 %, at `scale` times its pixels.
    QImage Paint(const PageTable& table, const TableGeometry& geometry, QSize size, int scale) const;

private:
    const PageFonts& fonts_;
};

}  // namespace pictures
