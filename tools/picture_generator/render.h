// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDir>
#include <QImage>
#include <QMap>
#include <QString>
#include <optional>

#include "orvane/picture_table.h"
#include "page_drawing/page_fonts.h"
#include "page_drawing/page_table.h"
#include "page_drawing/table_layout.h"

namespace pictures {

// Where each page's CSV file is: the operator's own where one is given, else
// the one of its name in the folder.
struct TableFiles {
    QString folder;
    QMap<QString, QString> own;  // "form17.csv" -> its path

    QString PathOf(const QString& name) const { return own.value(name, QDir(folder).filePath(name)); }
};

struct RenderedPicture {
    QImage single;  // at the picture's size
    QImage twice;   // at twice its size
    // For a page that shows a table: the table and where it was drawn.
    std::optional<PageTable> table;
    std::optional<TableGeometry> geometry;
};

// The picture drawn from its source at its size and at twice its size, the
// same picture at either scale, in full colour, the tables from their files.
std::optional<RenderedPicture> Render(const orvane::PictureDefinition& picture, const TableFiles& tables,
                                      const PageFonts& fonts, QString* error);

// Writes the picture in its stored format.
bool WritePicture(const orvane::PictureDefinition& picture, const QImage& image, const QString& path, QString* error);

}  // namespace pictures
