// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPainter>
#include <QRectF>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <vector>

#include "page_drawing/font_files.h"
#include "page_drawing/page_table.h"

// The type every picture is drawn in: Liberation Sans, then for the region's
// scripts Lohit Tamil and Lohit Devanagari, tried in that order for each
// character, read from their own files. Text is shaped and measured from the
// fonts' outlines and drawn as antialiased outlines, never through the
// machine's font configuration, so that the same table gives the same pixels
// wherever it is drawn: in the build, and in a running orvane whatever fonts
// and font settings its user has.
namespace pictures {

// A size in pixels at 100 % and a weight.
struct TextStyle {
    int pixels = 13;
    bool bold = false;
};

class PageFonts {
public:
    // Reads every face; nullopt and why when a file is missing or unreadable.
    static std::optional<PageFonts> Load(QString* error);
    static std::optional<PageFonts> Load(const FontFiles& files, QString* error);

    PageFonts(PageFonts&&) noexcept;
    PageFonts& operator=(PageFonts&&) noexcept;
    ~PageFonts();

    // The families, in the order characters are looked for.
    QStringList Families() const;

    // How far the text advances, in pixels at 100 %.
    qreal Advance(const QString& text, TextStyle style) const;
    // The height of a line of the type, in whole pixels.
    int LineHeight(TextStyle style) const;
    // The text, cut at its end with "…" where it is wider than width.
    QString Elided(const QString& text, TextStyle style, qreal width) const;
    // The text in lines no wider than width, broken at its spaces and at its
    // line breaks; a word wider than width alone is cut with "…".
    QStringList Wrapped(const QString& text, TextStyle style, qreal width) const;

    // Draws one line of text in rect: at its left edge or centred
    // (Qt::AlignHCenter), at its top or centred between top and bottom
    // (Qt::AlignVCenter). The painter's clip cuts it; its world transform may
    // only move things.
    void Draw(QPainter& painter, const QRectF& rect, Qt::Alignment alignment, const QString& text, TextStyle style,
              QRgb colour) const;

    // The glyphs the text is shaped into; a glyph 0 would be drawn as an
    // empty box.
    std::vector<quint32> GlyphsOf(const QString& text, TextStyle style) const;

    // Whether one of the fonts has every character of the table's texts; if
    // not, the error names the table's file, the line and the character.
    bool DrawsEveryCharacterOf(const PageTable& table, QString* error) const;

private:
    struct Faces;
    struct Caches;
    explicit PageFonts(std::unique_ptr<Faces> faces);

    std::unique_ptr<Faces> faces_;
    std::unique_ptr<Caches> caches_;  // shaped texts and drawn glyphs, kept for the fonts' life
};

}  // namespace pictures
