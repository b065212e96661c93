// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QRawFont>
#include <QString>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

// Text of Latin letters, digits and common punctuation needs no shaping: its
// glyphs stand one after the other, each advancing by its own width, closer
// where the face's kerning table pairs them. Placing them so costs a fraction
// of shaping, and most of a table is such text.
namespace pictures {

struct PlacedGlyph {
    quint32 index;
    qreal x;  // from the text's start, in ems
};

class PlainText {
public:
    // The face read at `pixels` without hinting, so that its advances are its
    // design ones.
    PlainText(const QRawFont& font, int pixels);

    // Whether every character of the text is one that needs no shaping.
    static bool IsPlain(const QString& text);

    // The text's glyphs and its advance, in ems; nullopt when the face lacks
    // one of its characters.
    std::optional<std::pair<std::vector<PlacedGlyph>, qreal>> Place(const QString& text);

private:
    qreal Advance(quint32 glyph);

    QRawFont font_;
    qreal pixels_;
    std::unordered_map<char16_t, quint32> glyphs_;
    std::unordered_map<quint32, qreal> advances_;
    std::map<std::pair<quint32, quint32>, qreal> kerning_;  // in ems
};

}  // namespace pictures
