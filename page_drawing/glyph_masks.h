// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRgb>
#include <array>
#include <memory>

#include "page_drawing/font_files.h"

// A glyph drawn from its font's design outline, without hinting, as the
// pixels that cover it in one colour: straight from the font file with
// FreeType, so that nothing of the machine's font settings reaches it.
namespace pictures {

struct GlyphMask {
    QImage image;   // premultiplied; null for a glyph that draws nothing (a space)
    QPoint offset;  // of its top-left pixel from the glyph's origin on the baseline
};

class GlyphMasks {
public:
    // The faces' files' contents, by Face; they must outlive this.
    explicit GlyphMasks(const std::array<QByteArray, kFaceCount>& data);
    ~GlyphMasks();
    GlyphMasks(const GlyphMasks&) = delete;
    GlyphMasks& operator=(const GlyphMasks&) = delete;

    // The glyph at `pixels` to the em, its origin `shift` (0 to 1) of a pixel
    // to the right of a whole pixel.
    GlyphMask Draw(Face face, quint32 glyph, qreal pixels, qreal shift, QRgb colour) const;

private:
    struct Library;
    std::unique_ptr<Library> library_;
};

}  // namespace pictures
