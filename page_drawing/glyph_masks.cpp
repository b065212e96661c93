// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "page_drawing/glyph_masks.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>
#include <vector>

namespace pictures {

// Owns the FreeType library and one face per Face; any of them may be null after a failed
// constructor, and the destructor skips those and frees the faces before the library.
struct GlyphMasks::Library {
    FT_Library library = nullptr;
    std::array<FT_Face, kFaceCount> faces{};

    ~Library() {
        for (FT_Face face : faces)
            if (face != nullptr) FT_Done_Face(face);
        if (library != nullptr) FT_Done_FreeType(library);
    }
};

GlyphMasks::GlyphMasks(const std::array<QByteArray, kFaceCount>& data) : library_(std::make_unique<Library>()) {
    // With no library every face stays null, so every Draw returns an empty mask.
    if (FT_Init_FreeType(&library_->library) != 0) {
        library_->library = nullptr;
        return;
    }
    for (std::size_t face = 0; face < kFaceCount; ++face) {
        const auto* bytes = reinterpret_cast<const FT_Byte*>(data[face].constData());
        // FreeType reads the font from these bytes without copying them, which is why the data
        // must outlive this object; a face that fails to load stays null.
        if (FT_New_Memory_Face(library_->library, bytes, static_cast<FT_Long>(data[face].size()), 0,
                               &library_->faces[face]) != 0)
            library_->faces[face] = nullptr;
    }
}

GlyphMasks::~GlyphMasks() = default;

GlyphMask GlyphMasks::Draw(Face face, quint32 glyph, qreal pixels, qreal shift, QRgb colour) const {
    const FT_Face ft = library_->faces[static_cast<std::size_t>(face)];
    // NO_SCALE loads the outline in font units, unhinted, for the transform below to scale;
    // NO_BITMAP keeps a font's embedded bitmaps out.
    if (ft == nullptr || ft->units_per_EM == 0 || FT_Load_Glyph(ft, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) != 0 ||
        ft->glyph->format != FT_GLYPH_FORMAT_OUTLINE || ft->glyph->outline.n_points == 0)
        return {};
    // From font units to pixels in 26.6 fixed point, moved by the shift.
    FT_Outline& outline = ft->glyph->outline;
    const qreal scale = pixels / ft->units_per_EM;
    // A 16.16 factor that also multiplies by 64, turning font units into 26.6 pixels: 12 pixels at
    // 2048 units to the em gives 12 × 64 × 65536 / 2048 = 24576.
    const auto fixed = static_cast<FT_Fixed>(std::lround(scale * 64 * 65536));
    FT_Matrix matrix{fixed, 0, 0, fixed};
    FT_Outline_Transform(&outline, &matrix);
    // The shift in 26.6: 0.25 of a pixel moves the outline 16 units right.
    FT_Outline_Translate(&outline, static_cast<FT_Pos>(std::lround(shift * 64)), 0);
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    // The whole pixels around it.
    const auto floor = [](FT_Pos at) { return static_cast<FT_Pos>(std::floor(static_cast<double>(at) / 64)); };
    const auto ceil = [](FT_Pos at) { return static_cast<FT_Pos>(std::ceil(static_cast<double>(at) / 64)); };
    const FT_Pos left = floor(box.xMin);
    const FT_Pos bottom = floor(box.yMin);
    const FT_Pos right = ceil(box.xMax);
    const FT_Pos top = ceil(box.yMax);
    const int width = static_cast<int>(right - left);
    const int rows = static_cast<int>(top - bottom);
    if (width <= 0 || rows <= 0) return {};
    // Puts the bottom-left corner of the pixel box at the origin, so the outline falls inside the
    // bitmap's width and rows.
    FT_Outline_Translate(&outline, -left * 64, -bottom * 64);
    std::vector<unsigned char> coverage(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows));
    FT_Bitmap bitmap{};
    bitmap.rows = static_cast<unsigned int>(rows);
    bitmap.width = static_cast<unsigned int>(width);
    bitmap.pitch = width;  // the first row is the top one
    bitmap.buffer = coverage.data();
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    if (FT_Outline_Get_Bitmap(library_->library, &outline, &bitmap) != 0) return {};

    GlyphMask mask;
    mask.image = QImage(width, rows, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < rows; ++y) {
        const unsigned char* from = coverage.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        auto* to = reinterpret_cast<QRgb*>(mask.image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Coverage times the colour's alpha, premultiplied: coverage 128 with alpha 255 gives
            // alpha 128, and a red of 200 becomes 100.
            const int alpha = from[x] * qAlpha(colour) / 255;
            to[x] = qRgba(qRed(colour) * alpha / 255, qGreen(colour) * alpha / 255, qBlue(colour) * alpha / 255, alpha);
        }
    }
    // top counts up from the baseline and image rows count down, so the top-left pixel lies -top
    // rows from the origin.
    mask.offset = QPoint(static_cast<int>(left), static_cast<int>(-top));
    return mask;
}

}  // namespace pictures
