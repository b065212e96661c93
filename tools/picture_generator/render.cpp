// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "render.h"

#include <QDir>

#include "banners.h"
#include "bmp_writer.h"
#include "colour_palette.h"
#include "directory_pages.h"
#include "gif_writer.h"
#include "jpeg_writer.h"
#include "orvane/shown_area.h"
#include "page_drawing/csv_page.h"
#include "page_drawing/table_picture.h"
#include "picture_colours.h"
#include "recipes.h"

namespace pictures {
namespace {

// Only the 8-bit BMP and GIF writers use this palette. The title and network banners blend their
// own three base colours with 30 as the count. Every other source, the shelf banner included, uses
// the table colours with 6.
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

// Passes the length explicitly, so the view need not end in a null character.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

// Banners return at once with no table or geometry. Directory and CSV pages first become a
// PageTable, then go through the same table drawing at scale 1 and scale 2.
std::optional<RenderedPicture> Render(const orvane::PictureDefinition& picture, const TableFiles& tables,
                                      const PageFonts& fonts, QString* error) {
    const QSize size(picture.width, picture.height);
    const Recipe recipe = RecipeOf(picture.file);
    // Each banner function is called twice, at scale 1 and scale 2, with the same size and fonts.
    const auto banner = [&](QImage (*draw)(QSize, int, const PageFonts&)) {
        return RenderedPicture{draw(size, 1, fonts), draw(size, 2, fonts), std::nullopt, std::nullopt};
    };
    std::optional<PageTable> table;
    switch (recipe.source) {
    case Source::TitleBanner: return banner(&TitleBanner);
    case Source::NetworkBanner: return banner(&NetworkBanner);
    case Source::ShelfBanner: return banner(&ShelfBanner);
    // The title comes from TitleOf and is empty when no main-window button opens a page showing
    // this picture.
    case Source::DirectoryList: table = DirectoryPageTable(recipe.list, TitleOf(picture.file)); break;
    case Source::CsvTable: {
        std::string readError;
        // An operator's own file under this name takes precedence over the one in the tables
        // folder.
        const QString csv = tables.PathOf(Text(CsvNameOf(picture.file)));
        table = ReadCsvPage(csv.toStdString(), &readError);
        // A table that cannot be read fails the whole picture, with the reader's message as the
        // error.
        if (!table) {
            *error = QString::fromStdString(readError);
            return std::nullopt;
        }
        break;
    }
    }
    // Each scale through the very drawing orvane does for an operator's table.
    const ShownArea area = orvane::ShownAreaOf(picture.file);
    // The scale-2 drawing runs only if scale 1 succeeded. A failure at either scale has already
    // set error in DrawTablePicture. The geometry kept is the one from the scale-2 drawing.
    std::optional<TablePicture> single = DrawTablePicture(*table, area, size, 1, fonts, error);
    std::optional<TablePicture> twice = single ? DrawTablePicture(*table, area, size, 2, fonts, error) : std::nullopt;
    if (!twice) return std::nullopt;
    return RenderedPicture{std::move(single->image), std::move(twice->image), std::move(table),
                           std::move(twice->geometry)};
}

// BMP24 and JPEG are written in full colour. BMP8 and GIF are first reduced to the palette
// PaletteOf picks for the picture's recipe. A format outside the switch returns false without
// setting error.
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
