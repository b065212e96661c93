// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "page_drawing/table_picture.h"

#include "page_drawing/table_painter.h"

namespace pictures {

std::optional<TableGeometry> LayOutTablePicture(const PageTable& table, const ShownArea& area, const PageFonts& fonts,
                                                QString* error) {
    if (!fonts.DrawsEveryCharacterOf(table, error)) return std::nullopt;
    return LayOut(table, area, fonts, error);
}

std::optional<TablePicture> DrawTablePicture(const PageTable& table, const ShownArea& area, QSize size,
                                             const PageFonts& fonts, QString* error) {
    std::optional<TableGeometry> geometry = LayOutTablePicture(table, area, fonts, error);
    if (!geometry) return std::nullopt;
    QImage twice = TablePainter(fonts).Paint(table, *geometry, size, 2);
    return TablePicture{std::move(twice), std::move(*geometry)};
}

QImage Halved(const QImage& twiceSized) {
    const QImage source = twiceSized.convertToFormat(QImage::Format_RGB32);
    QImage halved(source.width() / 2, source.height() / 2, QImage::Format_RGB32);
    // Red and blue each in a 16-bit lane of one word, added for four pixels
    // at once; (sum + 2) / 4 in each lane, and in green's.
    constexpr quint32 kRedBlue = 0x00FF00FF;
    for (int y = 0; y < halved.height(); ++y) {
        const auto* upper = reinterpret_cast<const quint32*>(source.constScanLine(2 * y));
        const auto* lower = reinterpret_cast<const quint32*>(source.constScanLine(2 * y + 1));
        auto* row = reinterpret_cast<quint32*>(halved.scanLine(y));
        for (int x = 0; x < halved.width(); ++x) {
            const quint32 block[] = {upper[2 * x], upper[2 * x + 1], lower[2 * x], lower[2 * x + 1]};
            quint32 redBlue = 0x00020002;
            quint32 green = 2;
            for (const quint32 pixel : block) {
                redBlue += pixel & kRedBlue;
                green += (pixel >> 8) & 0xFF;
            }
            row[x] = 0xFF000000 | ((redBlue >> 2) & kRedBlue) | (((green >> 2) & 0xFF) << 8);
        }
    }
    return halved;
}

QImage AtScale(const QImage& twiceSized, int scale) { return scale == 2 ? twiceSized : Halved(twiceSized); }

}  // namespace pictures
