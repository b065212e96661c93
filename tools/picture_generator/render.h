// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDir>
#include <QImage>
#include <QMap>
#include <QString>
#include <optional>

#include "orvane/picture_table.h"
#include "page_table.h"
#include "picture_fonts.h"
#include "table_layout.h"

namespace pictures {

// Where each page's CSV file is: the operator's own where one is given, else
// the one of its name in the folder.
struct TableFiles {
    QString folder;
    QMap<QString, QString> own;  // "form17.csv" -> its path

    QString PathOf(const QString& name) const { return own.value(name, QDir(folder).filePath(name)); }
};

struct RenderedPicture {
    QImage image;
    // For a page that shows a table: the table and where it was drawn.
    std::optional<PageTable> table;
    std::optional<TableGeometry> geometry;
};

// The picture drawn from its source at scale times its size at 100 %, in
// full colour, the tables from their files.
std::optional<RenderedPicture> Render(const orvane::PictureDefinition& picture, int scale, const TableFiles& tables,
                                      const PictureFonts& fonts, QString* error);

// The picture at 100 % from its twice-sized rendering: each pixel the mean of
// a 2 x 2 block, so that the window shows the same picture at either scale.
QImage Halved(const QImage& twiceSized);

// Writes the picture in its stored format.
bool WritePicture(const orvane::PictureDefinition& picture, const QImage& image, const QString& path, QString* error);

}  // namespace pictures
