// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QString>
#include <optional>

#include "orvane/picture_table.h"
#include "picture_fonts.h"

namespace pictures {

// The picture drawn from its source at scale times its size at 100 %, in
// full colour. tables: the folder of the pages' CSV files.
std::optional<QImage> Render(const orvane::PictureDefinition& picture, int scale, const QString& tables,
                             const PictureFonts& fonts, QString* error);

// The picture at 100 % from its twice-sized rendering: each pixel the mean of
// a 2 x 2 block, so that the window shows the same picture at either scale.
QImage Halved(const QImage& twiceSized);

// Writes the picture in its stored format.
bool WritePicture(const orvane::PictureDefinition& picture, const QImage& image, const QString& path, QString* error);

}  // namespace pictures
