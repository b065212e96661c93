// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "page_drawing/plain_text.h"

#include <QPointF>

namespace pictures {
namespace {

quint16 Word(const QByteArray& table, qsizetype at) {
    return at + 2 <= table.size()
               ? static_cast<quint16>((static_cast<quint8>(table[at]) << 8) | static_cast<quint8>(table[at + 1]))
               : 0;
}

// The pairs of the face's 'kern' table (its horizontal kerning subtables of
// format 0), in font units; none where it has no such table.
std::map<std::pair<quint32, quint32>, qreal> KerningPairs(const QRawFont& font) {
    std::map<std::pair<quint32, quint32>, qreal> pairs;
    const QByteArray head = font.fontTable("head");
    const quint16 unitsPerEm = Word(head, 18);
    const QByteArray kern = font.fontTable("kern");
    if (unitsPerEm == 0 || Word(kern, 0) != 0) return pairs;
    const quint16 tables = Word(kern, 2);
    qsizetype at = 4;
    for (quint16 t = 0; t < tables && at + 6 <= kern.size(); ++t) {
        const quint16 length = Word(kern, at + 2);
        const quint16 coverage = Word(kern, at + 4);
        // Format 0, horizontal, kerning values (not minimums), not across the line.
        if ((coverage >> 8) == 0 && (coverage & 0x0F) == 0x01) {
            const quint16 count = Word(kern, at + 6);
            for (quint16 p = 0; p < count; ++p) {
                const qsizetype pair = at + 14 + qsizetype(p) * 6;
                if (pair + 6 > kern.size()) break;
                const auto value = static_cast<qint16>(Word(kern, pair + 4));
                pairs[{Word(kern, pair), Word(kern, pair + 2)}] = qreal(value) / unitsPerEm;
            }
        }
        if (length == 0) break;
        at += length;
    }
    return pairs;
}

}  // namespace

PlainText::PlainText(const QRawFont& font, int pixels) : font_(font), pixels_(pixels), kerning_(KerningPairs(font)) {}

bool PlainText::IsPlain(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Latin letters and their accented forms, digits, punctuation; not
        // the soft hyphen, which shows only where a line breaks.
        const bool latin = u >= 0x20 && u <= 0x17F && (u < 0x7F || u > 0x9F) && u != 0xAD;
        const bool punctuation = u >= 0x2010 && u <= 0x2026;  // dashes, quotes, the ellipsis
        if (!latin && !punctuation) return false;
    }
    return true;
}

qreal PlainText::Advance(quint32 glyph) {
    const auto found = advances_.find(glyph);
    if (found != advances_.end()) return found->second;
    QPointF advance;
    font_.advancesForGlyphIndexes(&glyph, &advance, 1, QRawFont::SeparateAdvances);
    return advances_.emplace(glyph, advance.x() / pixels_).first->second;
}

std::optional<std::pair<std::vector<PlacedGlyph>, qreal>> PlainText::Place(const QString& text) {
    std::vector<PlacedGlyph> placed;
    placed.reserve(static_cast<std::size_t>(text.size()));
    qreal x = 0;
    for (const QChar c : text) {
        auto found = glyphs_.find(c.unicode());
        if (found == glyphs_.end()) {
            quint32 glyph = 0;
            int count = 1;
            font_.glyphIndexesForChars(&c, 1, &glyph, &count);
            found = glyphs_.emplace(c.unicode(), glyph).first;
        }
        if (found->second == 0) return std::nullopt;
        if (!placed.empty()) {
            const auto kerned = kerning_.find({placed.back().index, found->second});
            if (kerned != kerning_.end()) x += kerned->second;
        }
        placed.push_back({found->second, x});
        x += Advance(found->second);
    }
    return std::pair(std::move(placed), x);
}

}  // namespace pictures
