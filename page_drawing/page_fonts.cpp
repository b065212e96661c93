// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "page_drawing/page_fonts.h"

#include <QChar>
#include <QFile>
#include <QGlyphRun>
#include <QImage>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "page_drawing/glyph_masks.h"
#include "page_drawing/plain_text.h"

namespace pictures {
namespace {

// A glyph's left edge is placed to a quarter of a device pixel.
constexpr int kPhases = 4;

// Texts are shaped and measured at this one size, and scaled to the size
// drawn: without hinting, a font's positions at any size are its design ones
// scaled.
constexpr int kDesignPixels = 1024;

// Characters that belong with the text around them: a run of Tamil keeps its
// spaces and its vowel signs in its own font.
bool Joins(char32_t character) {
    switch (QChar::category(character)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format: return true;
    default: return QChar::isSpace(character);
    }
}

// The faces a text of that weight is looked for in, in order.
std::array<Face, 3> ChainOf(bool bold) { return {bold ? Face::Bold : Face::Regular, Face::Tamil, Face::Devanagari}; }

std::size_t Index(Face face) { return static_cast<std::size_t>(face); }

struct ShapedGlyph {
    Face face;
    quint32 index;
    QPointF position;  // from the text's start on its baseline, in ems
};

struct ShapedText {
    std::vector<ShapedGlyph> glyphs;
    qreal advance = 0;  // in ems
};

// A glyph is drawn once for each colour, device pixel ratio and
// quarter-pixel offset it is put down with.
using MaskKey = std::tuple<std::size_t, int, int, quint32, int, QRgb>;  // face, pixels, ratio x 4, glyph, phase, colour

using Fonts = std::array<QRawFont, kFaceCount>;                    // by Face, at kDesignPixels
using ShapeCache = std::map<bool, std::map<QString, ShapedText>>;  // by weight

}  // namespace

struct PageFonts::Faces {
    std::array<QByteArray, kFaceCount> data;  // what the fonts are read from
    // No hinting: outlines and advances are the fonts' own, whatever the
    // machine's settings say.
    Fonts fonts;
};

struct PageFonts::Caches {
    Caches(const Fonts& fonts, const std::array<QByteArray, kFaceCount>& data)
        : plain{PlainText(fonts[Index(Face::Regular)], kDesignPixels),
                PlainText(fonts[Index(Face::Bold)], kDesignPixels)},
          glyphs(data) {}
    std::array<PlainText, 2> plain;  // Liberation Sans, regular and bold
    ShapeCache shaped;
    GlyphMasks glyphs;
    std::map<MaskKey, GlyphMask> masks;
};

std::optional<PageFonts> PageFonts::Load(QString* error) {
    const std::optional<FontFiles> files = FontFiles::Find(error);
    return files ? Load(*files, error) : std::nullopt;
}

std::optional<PageFonts> PageFonts::Load(const FontFiles& files, QString* error) {
    auto faces = std::make_unique<Faces>();
    for (std::size_t face = 0; face < kFaceCount; ++face) {
        QFile file(files.paths[face]);
        if (file.open(QIODevice::ReadOnly)) faces->data[face] = file.readAll();
        faces->fonts[face] = QRawFont(faces->data[face], kDesignPixels, QFont::PreferNoHinting);
        if (!faces->fonts[face].isValid()) {
            *error = QStringLiteral("cannot load the font file %1").arg(files.paths[face]);
            return std::nullopt;
        }
    }
    return PageFonts(std::move(faces));
}

PageFonts::PageFonts(std::unique_ptr<Faces> faces)
    : faces_(std::move(faces)), caches_(std::make_unique<Caches>(faces_->fonts, faces_->data)) {}
PageFonts::PageFonts(PageFonts&&) noexcept = default;
PageFonts& PageFonts::operator=(PageFonts&&) noexcept = default;
PageFonts::~PageFonts() = default;

QStringList PageFonts::Families() const {
    QStringList families;
    for (const Face face : ChainOf(false)) families << faces_->fonts[Index(face)].familyName();
    return families;
}

namespace {

// The text in runs of one face each.
std::vector<std::pair<Face, QString>> RunsOf(const QString& text, bool bold, const Fonts& fonts) {
    std::vector<std::pair<Face, QString>> runs;
    const auto has = [&fonts](Face face, char32_t character) {
        return fonts[Index(face)].supportsCharacter(character);
    };
    for (char32_t character : text.toUcs4()) {
        if (character == U'\t') character = U' ';
        if (QChar::category(character) == QChar::Other_Control) continue;  // a stray carriage return
        if (!runs.empty() && Joins(character) && has(runs.back().first, character)) {
            runs.back().second += QString::fromUcs4(&character, 1);
            continue;
        }
        const std::array<Face, 3> chain = ChainOf(bold);
        const auto face = std::find_if(chain.begin(), chain.end(), [&](Face f) { return has(f, character); });
        if (face == chain.end() && QChar::category(character) == QChar::Other_Format) continue;  // draws nothing
        // A character no font has is drawn as the first font's empty box; the
        // tables are refused before they get here.
        const Face chosen = face == chain.end() ? chain.front() : *face;
        if (runs.empty() || runs.back().first != chosen) runs.emplace_back(chosen, QString());
        runs.back().second += QString::fromUcs4(&character, 1);
    }
    return runs;
}

// The text's glyphs in the weight's fonts, in ems.
const ShapedText& Shape(const Fonts& fonts, std::array<PlainText, 2>& plain, ShapeCache& cache, const QString& text,
                        bool bold) {
    std::map<QString, ShapedText>& shaped = cache[bold];
    const auto found = shaped.find(text);
    if (found != shaped.end()) return found->second;
    ShapedText result;
    for (const auto& [face, run] : RunsOf(text, bold, fonts)) {
        if ((face == Face::Regular || face == Face::Bold) && PlainText::IsPlain(run)) {
            if (const auto placed = plain[face == Face::Bold ? 1 : 0].Place(run)) {
                for (const PlacedGlyph& glyph : placed->first)
                    result.glyphs.push_back({face, glyph.index, QPointF(result.advance + glyph.x, 0)});
                result.advance += placed->second;
                continue;
            }
        }
        QTextLayout layout(run);
        layout.setRawFont(fonts[Index(face)]);
        QTextOption option;
        option.setUseDesignMetrics(true);
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1.0e6);
        layout.endLayout();
        for (const QGlyphRun& glyphs : line.glyphRuns()) {
            const QList<quint32> indexes = glyphs.glyphIndexes();
            const QList<QPointF> positions = glyphs.positions();
            for (qsizetype i = 0; i < indexes.size(); ++i) {
                const QPointF at = (positions[i] - QPointF(0, line.ascent())) / kDesignPixels;
                result.glyphs.push_back({face, indexes[i], at + QPointF(result.advance, 0)});
            }
        }
        result.advance += line.horizontalAdvance() / kDesignPixels;
    }
    return shaped.emplace(text, std::move(result)).first->second;
}

}  // namespace

qreal PageFonts::Advance(const QString& text, TextStyle style) const {
    return Shape(faces_->fonts, caches_->plain, caches_->shaped, text, style.bold).advance * style.pixels;
}

int PageFonts::LineHeight(TextStyle style) const {
    const QRawFont& font = faces_->fonts[Index(ChainOf(style.bold).front())];
    return static_cast<int>(std::ceil((font.ascent() + font.descent()) * style.pixels / kDesignPixels));
}

QString PageFonts::Elided(const QString& text, TextStyle style, qreal width) const {
    if (Advance(text, style) <= width) return text;
    const QString ellipsis(QChar(0x2026));
    // Cut only between whole characters as a reader sees them, not inside a
    // Tamil syllable.
    std::vector<qsizetype> cuts;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size(); at = finder.toNextBoundary())
        cuts.push_back(at);
    const auto shortened = [&](qsizetype cut) {
        QString kept = text.left(cut);
        while (!kept.isEmpty() && kept.back().isSpace()) kept.chop(1);
        return kept + ellipsis;
    };
    // The longest start that fits with the ellipsis.
    std::size_t low = 0;
    std::size_t high = cuts.size();
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (Advance(shortened(cuts[middle]), style) <= width) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    if (low > 0) return shortened(cuts[low - 1]);
    return Advance(ellipsis, style) <= width ? ellipsis : QString();
}

QStringList PageFonts::Wrapped(const QString& text, TextStyle style, qreal width) const {
    QStringList lines;
    if (text.isEmpty()) return lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (Advance(longer, style) <= width) {
                line = longer;
                continue;
            }
            if (!line.isEmpty()) lines << line;
            line = Elided(word, style, width);
        }
        lines << line;
    }
    return lines;
}

void PageFonts::Draw(QPainter& painter, const QRectF& rect, Qt::Alignment alignment, const QString& text,
                     TextStyle style, QRgb colour) const {
    const ShapedText& shaped = Shape(faces_->fonts, caches_->plain, caches_->shaped, text, style.bold);
    if (shaped.glyphs.empty()) return;
    const qreal ascent = faces_->fonts[Index(ChainOf(style.bold).front())].ascent() * style.pixels / kDesignPixels;
    qreal left = rect.left();
    if (alignment & Qt::AlignHCenter) left += (rect.width() - shaped.advance * style.pixels) / 2;
    qreal top = rect.top();
    if (alignment & Qt::AlignVCenter) top += (rect.height() - LineHeight(style)) / 2.0;

    // Each glyph's pixels are put down one to a device pixel, from a drawing
    // of it made once. The baseline lies on a whole pixel at 100 %, so that
    // the text stands at the same height at every scale.
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatio() : 1.0;
    const QPointF start = painter.worldTransform().map(QPointF(left, top + ascent));
    const QPointF origin(start.x() * ratio, std::round(start.y()) * ratio);
    const qreal baseline = origin.y();
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1.0 / ratio, 1.0 / ratio));
    for (const ShapedGlyph& glyph : shaped.glyphs) {
        const qreal x = origin.x() + glyph.position.x() * style.pixels * ratio;
        const qreal whole = std::floor(x);
        const int phase = std::min(kPhases - 1, static_cast<int>((x - whole) * kPhases));
        const MaskKey key(Index(glyph.face), style.pixels, qRound(ratio * 4), glyph.index, phase, colour);
        auto found = caches_->masks.find(key);
        if (found == caches_->masks.end()) {
            found = caches_->masks
                        .emplace(key, caches_->glyphs.Draw(glyph.face, glyph.index, style.pixels * ratio,
                                                           static_cast<qreal>(phase) / kPhases, colour))
                        .first;
        }
        if (found->second.image.isNull()) continue;  // a space
        const QPoint at(static_cast<int>(whole),
                        static_cast<int>(baseline + std::round(glyph.position.y() * style.pixels * ratio)));
        painter.drawImage(at + found->second.offset, found->second.image);
    }
    painter.restore();
}

std::vector<quint32> PageFonts::GlyphsOf(const QString& text, TextStyle style) const {
    std::vector<quint32> glyphs;
    for (const ShapedGlyph& glyph : Shape(faces_->fonts, caches_->plain, caches_->shaped, text, style.bold).glyphs)
        glyphs.push_back(glyph.index);
    return glyphs;
}

bool PageFonts::DrawsEveryCharacterOf(const PageTable& table, QString* error) const {
    const auto check = [&](const std::string& text, std::size_t line, bool bold) {
        for (const char32_t character : QString::fromStdString(text).toUcs4()) {
            const QChar::Category category = QChar::category(character);
            // Spaces, line breaks and joiners take no glyph of their own.
            if (QChar::isSpace(character) || category == QChar::Other_Control || category == QChar::Other_Format)
                continue;
            const std::array<Face, 3> chain = ChainOf(bold);
            if (std::any_of(chain.begin(), chain.end(),
                            [&](Face face) { return faces_->fonts[Index(face)].supportsCharacter(character); }))
                continue;
            const QString where =
                QString::fromStdString(table.source) + (line == 0 ? QString() : QStringLiteral(":%1").arg(line));
            const QString code =
                QStringLiteral("%1").arg(static_cast<uint>(character), 4, 16, QLatin1Char('0')).toUpper();
            *error = QStringLiteral("%1: U+%2 \"%3\" is in none of the fonts the pages are drawn with (%4)")
                         .arg(where, code, QString::fromUcs4(&character, 1), Families().join(QStringLiteral(", ")));
            return false;
        }
        return true;
    };
    // The title, the note and the headings are drawn bold.
    if (!check(table.title, table.titleLine, true) || !check(table.note, table.titleLine, true)) return false;
    for (const PageColumn& column : table.columns)
        if (!check(column.header, table.headingsLine, true)) return false;
    for (const PageRow& row : table.rows)
        for (const std::string& cell : row.cells)
            if (!check(cell, row.line, false)) return false;
    return true;
}

}  // namespace pictures
