// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "render.h"

#include <QDir>

#include "banners.h"
#include "bmp_writer.h"
#include "colour_palette.h"
#include "csv_page.h"
#include "directory_pages.h"
#include "gif_writer.h"
#include "jpeg_writer.h"
#include "picture_colours.h"
#include "recipes.h"
#include "shown_area.h"
#include "table_painter.h"

namespace pictures {
namespace {

QList<QRgb> PaletteOf(const Recipe& recipe) {
    switch (recipe.source) {
    case Source::TitleBanner: {
        constexpr QRgb bases[] = {colours::kSteel, colours::kSky, colours::kWhite};
        return BlendPalette(bases, 30);
    }
    case Source::NetworkBanner: {
        constexpr QRgb bases[] = {colours::kNavy, colours::kSky, colours::kWhite};
        return BlendPalette(bases, 30);
    }
    default: return BlendPalette(colours::kTableColours, 6);
    }
}

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

std::optional<RenderedPicture> Render(const orvane::PictureDefinition& picture, int scale, const TableFiles& tables,
                                      const PictureFonts& fonts, QString* error) {
    const QSize size(picture.width, picture.height);
    const Recipe recipe = RecipeOf(picture.file);
    std::optional<PageTable> table;
    switch (recipe.source) {
    case Source::TitleBanner: return RenderedPicture{TitleBanner(size, scale, fonts), std::nullopt, std::nullopt};
    case Source::NetworkBanner: return RenderedPicture{NetworkBanner(size, scale, fonts), std::nullopt, std::nullopt};
    case Source::ShelfBanner: return RenderedPicture{ShelfBanner(size, scale, fonts), std::nullopt, std::nullopt};
    case Source::DirectoryList: table = DirectoryPageTable(recipe.list, TitleOf(picture.file)); break;
    case Source::CsvTable: {
        std::string readError;
        const QString csv = tables.PathOf(Text(CsvNameOf(picture.file)));
        table = ReadCsvPage(csv.toStdString(), &readError);
        if (!table) {
            *error = QString::fromStdString(readError);
            return std::nullopt;
        }
        break;
    }
    }
    if (!fonts.DrawsEveryCharacterOf(*table, error)) return std::nullopt;
    std::optional<TableGeometry> geometry = LayOut(*table, ShownAreaOf(picture.file), fonts, error);
    if (!geometry) return std::nullopt;
    QImage image = TablePainter(fonts).Paint(*table, *geometry, size, scale);
    return RenderedPicture{std::move(image), std::move(table), std::move(geometry)};
}

QImage Halved(const QImage& twiceSized) {
    const QImage source = twiceSized.convertToFormat(QImage::Format_RGB32);
    QImage halved(source.width() / 2, source.height() / 2, QImage::Format_RGB32);
    for (int y = 0; y < halved.height(); ++y) {
        const auto* upper = reinterpret_cast<const QRgb*>(source.constScanLine(2 * y));
        const auto* lower = reinterpret_cast<const QRgb*>(source.constScanLine(2 * y + 1));
        auto* row = reinterpret_cast<QRgb*>(halved.scanLine(y));
        for (int x = 0; x < halved.width(); ++x) {
            const QRgb block[] = {upper[2 * x], upper[2 * x + 1], lower[2 * x], lower[2 * x + 1]};
            const auto mean = [&block](int (*channel)(QRgb)) {
                return (channel(block[0]) + channel(block[1]) + channel(block[2]) + channel(block[3]) + 2) / 4;
            };
            row[x] = qRgb(mean(qRed), mean(qGreen), mean(qBlue));
        }
    }
    return halved;
}

bool WritePicture(const orvane::PictureDefinition& picture, const QImage& image, const QString& path, QString* error) {
    switch (picture.format) {
    case orvane::PictureFormat::Bmp24: return WriteBmp24(image, path, error);
    case orvane::PictureFormat::Bmp8:
        return WriteBmp8(ToIndexed(image, PaletteOf(RecipeOf(picture.file))), path, error);
    case orvane::PictureFormat::Gif: return WriteGif(ToIndexed(image, PaletteOf(RecipeOf(picture.file))), path, error);
    case orvane::PictureFormat::Jpeg: return WriteJpeg(image, path, error);
    }
    return false;
}

}  // namespace pictures
