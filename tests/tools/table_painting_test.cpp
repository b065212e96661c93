// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// Tables laid out for the part of the picture their page shows and drawn
// there: every shipped page whole at 100 % and at 200 %, rows that do not fit
// continued beside, long cells shortened, the region's scripts drawn, and
// what cannot be shown refused naming its line.
#include <gtest/gtest.h>

#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>
#include <optional>
#include <string>
#include <vector>

#include "orvane/picture_table.h"
#include "orvane/shown_area.h"
#include "page_drawing/csv_page.h"
#include "page_drawing/font_files.h"
#include "page_drawing/page_fonts.h"
#include "page_drawing/plain_text.h"
#include "page_drawing/table_colours.h"
#include "page_drawing/table_layout.h"
#include "page_drawing/table_painter.h"
#include "page_drawing/table_picture.h"
#include "recipes.h"
#include "render.h"

namespace {

using pictures::PageTable;
using pictures::ShownArea;
using pictures::TableBlock;
using pictures::TableGeometry;

const pictures::PageFonts& Fonts() {
    static const std::optional<pictures::PageFonts> fonts = [] {
        QString error;
        auto loaded = pictures::PageFonts::Load(&error);
        if (!loaded) ADD_FAILURE() << error.toStdString();
        return loaded;
    }();
    return *fonts;
}

PageTable Table(const std::string& csv) {
    std::string error;
    std::optional<PageTable> table = pictures::CsvPageTable(csv, &error);
    EXPECT_TRUE(table) << error;
    if (table) table->source = "pages/form8.csv";
    return table.value_or(PageTable());
}

std::optional<TableGeometry> LayOut(const PageTable& table, ShownArea area, QString* error = nullptr) {
    QString ignored;
    return pictures::LayOut(table, area, Fonts(), error != nullptr ? error : &ignored);
}

std::string Rows(int count, const std::string& row) {
    std::string rows;
    for (int i = 1; i <= count; ++i) rows += std::to_string(i) + "," + row + "\n";
    return rows;
}

bool IsPaper(QRgb pixel) { return qRed(pixel) > 250 && qGreen(pixel) > 250 && qBlue(pixel) > 250; }
bool IsInk(QRgb pixel) { return qGray(pixel) < 110; }

// Whether some pixel of the rectangle (in 100 % pixels) is text-dark.
bool HasInk(const QImage& image, const QRect& rect, int scale) {
    const QRect device(rect.topLeft() * scale, rect.size() * scale);
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            if (IsInk(image.pixel(x, y))) return true;
    return false;
}

// The first pixel outside `shown` (100 % pixels) that is not paper.
std::optional<QPoint> InkOutside(const QImage& image, const QRect& shown, int scale) {
    const QRect device(shown.topLeft() * scale, shown.size() * scale);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!device.contains(x, y) && !IsPaper(image.pixel(x, y))) return QPoint(x, y);
    return std::nullopt;
}

// ---- Every shipped page --------------------------------------------------

// For each picture that shows a table, rendered at 100 % and at 200 % as the
// build writes it: every row is in a block, everything drawn lies in the
// shown area, and every filled cell of the last row and of the first row of
// each block has ink in it.
TEST(ShippedPages, EveryRowAndColumnLieInsideThePartThePageShows) {
    int tables = 0;
    for (const orvane::PictureDefinition& picture : orvane::PictureDefinitions()) {
        const pictures::Source source = pictures::RecipeOf(picture.file).source;
        if (source != pictures::Source::CsvTable && source != pictures::Source::DirectoryList) continue;
        ++tables;
        SCOPED_TRACE(std::string(picture.file));
        QString error;
        const auto rendered = pictures::Render(picture, {QStringLiteral(ORVANE_TABLES_DIR), {}}, Fonts(), &error);
        ASSERT_TRUE(rendered) << error.toStdString();
        const PageTable& table = *rendered->table;
        const TableGeometry& geometry = *rendered->geometry;
        const ShownArea area = orvane::ShownAreaOf(picture.file);
        const QRect shown(0, area.blankTop, area.width, area.height - area.blankTop);
        ASSERT_FALSE(table.rows.empty());
        EXPECT_EQ(geometry.blocks.back().endRow, table.rows.size());
        EXPECT_TRUE(shown.contains(geometry.Extent()))
            << geometry.Extent().bottom() << " " << geometry.Extent().right();
        EXPECT_GE(geometry.bodyPixels, pictures::kSmallestLegiblePixels);

        for (const auto& [image, scale] : {std::pair{rendered->twice, 2}, std::pair{rendered->single, 1}}) {
            const std::optional<QPoint> stray = InkOutside(image, shown, scale);
            EXPECT_FALSE(stray) << "drawn outside at " << stray->x() << "," << stray->y() << " at " << scale << "x";
            // The frame's last corner is drawn, inside.
            const TableBlock& last = geometry.blocks.back();
            const QPoint corner(last.left + geometry.BlockWidth() - 1, last.bottom);
            EXPECT_EQ(image.pixel(corner * scale), QColor::fromRgb(pictures::colours::kTitle).rgb()) << scale << "x";
            std::vector<std::size_t> rows = {table.rows.size() - 1};
            for (const TableBlock& block : geometry.blocks) rows.push_back(block.firstRow);
            for (const std::size_t row : rows) {
                for (std::size_t c = 0; c < table.columns.size(); ++c) {
                    if (table.rows[row].cells[c].find_first_not_of(" \n") == std::string::npos) continue;
                    const QRect cell = geometry.CellRect(row, c).adjusted(1, 1, -1, -1);
                    EXPECT_TRUE(HasInk(image, cell, scale))
                        << "row " << row << " column " << c << " at " << scale << "x";
                }
            }
        }
    }
    EXPECT_EQ(tables, 17);  // the officers' seven, the MPLS five, the DSLAM five
}

// The OTHERS page repeats its picture's top-left corner in a small box over
// the picture itself; the blank band keeps the repeat invisible.
TEST(ShippedPages, ThePartAPageShowsComesFromItsBoxes) {
    const orvane::ClientArea client = orvane::PageClientArea();
    EXPECT_EQ(client.width, 1193);  // Form18's box ends there
    EXPECT_EQ(client.height, 769);  // Form17's box
    const ShownArea form17 = orvane::ShownAreaOf("form17.bmp");
    EXPECT_EQ(form17.width, 1070);  // the picture, narrower than its box
    EXPECT_EQ(form17.height, 721);  // the box, shorter than the picture
    const ShownArea form2 = orvane::ShownAreaOf("form2.jpg");
    EXPECT_EQ(form2.height, 505);  // Form2's box, though Form7 shows it whole
    const ShownArea form6 = orvane::ShownAreaOf("form6.bmp");
    EXPECT_EQ(form6.blankTop, 41);  // the small box at (48, 32), 41 x 9
    const ShownArea form11 = orvane::ShownAreaOf("form11.jpg");
    EXPECT_EQ(form11.height, 769);  // a background: as much as the page's client area
}

// ---- Laying out ----------------------------------------------------------

TEST(TableLayout, RowsThatDoNotFitContinueInABlockBeside) {
    const PageTable table = Table("NUMBERS\nNo.,NAME\n" + Rows(70, "Name"));
    const auto geometry = LayOut(table, {500, 400, 0});
    ASSERT_TRUE(geometry);
    ASSERT_GE(geometry->blocks.size(), 2u);
    EXPECT_EQ(geometry->blocks.front().firstRow, 0u);
    for (std::size_t b = 1; b < geometry->blocks.size(); ++b) {
        EXPECT_EQ(geometry->blocks[b].firstRow, geometry->blocks[b - 1].endRow);  // none left out, none twice
        EXPECT_GT(geometry->blocks[b].left, geometry->blocks[b - 1].left + geometry->BlockWidth());
    }
    EXPECT_EQ(geometry->blocks.back().endRow, 70u);
    EXPECT_TRUE(QRect(0, 0, 500, 400).contains(geometry->Extent()));
}

TEST(TableLayout, RowsFitByLegibleTypeBeforeTheyTakeASecondBlock) {
    // 20 rows fit at 13 px; 24 only at a smaller type; each in one block.
    const auto roomy = LayOut(Table("T\nNo.,NAME\n" + Rows(20, "Name")), {400, 500, 0});
    const auto tight = LayOut(Table("T\nNo.,NAME\n" + Rows(24, "Name")), {400, 500, 0});
    ASSERT_TRUE(roomy && tight);
    EXPECT_EQ(roomy->bodyPixels, 13);
    EXPECT_LT(tight->bodyPixels, 13);
    EXPECT_GE(tight->bodyPixels, pictures::kSmallestLegiblePixels);
    EXPECT_EQ(tight->blocks.size(), 1u);
}

TEST(TableLayout, ALongCellIsShortenedAndCostsOnlyItsColumn) {
    const std::string longNote(300, 'W');
    const PageTable table =
        Table("NOTES\nNo.,NAME,NOTE,MOBILE\n1,Abel K.,short,00000-12345\n2,Bina T.," + longNote + ",00000-54321\n");
    const auto geometry = LayOut(table, {600, 300, 0});
    ASSERT_TRUE(geometry);
    EXPECT_EQ(geometry->bodyPixels, 13);  // the type is not made smaller for it
    EXPECT_TRUE(geometry->cells[1][2].front().endsWith(QChar(0x2026))) << geometry->cells[1][2].front().toStdString();
    EXPECT_EQ(geometry->cells[0][2].front(), QStringLiteral("short"));
    EXPECT_EQ(geometry->cells[1][3].front(), QStringLiteral("00000-54321"));  // the last column whole
    EXPECT_TRUE(QRect(0, 0, 600, 300).contains(geometry->Extent()));
}

TEST(TableLayout, WhatCannotBeShownIsRefusedNamingItsLine) {
    // 300 rows of a wide table: some fit, the rest are named from the first that does not.
    const PageTable tall = Table("T\nNo.,NAME,OFFICE\n" + Rows(300, "A rather long name,Central Exchange"));
    QString error;
    ASSERT_FALSE(LayOut(tall, {400, 400, 0}, &error));
    const QRegularExpression rows(QStringLiteral(
        R"(^pages/form8\.csv:(\d+): rows (\d+) to 302 do not fit the page; split the table or shorten it$)"));
    const QRegularExpressionMatch match = rows.match(error);
    ASSERT_TRUE(match.hasMatch()) << error.toStdString();
    EXPECT_EQ(match.captured(1), match.captured(2));
    // Exactly the rows before that line fit.
    const int firstLeftOut = match.captured(1).toInt();  // rows start on line 3
    PageTable fitting = tall;
    fitting.rows.resize(static_cast<std::size_t>(firstLeftOut - 3));
    EXPECT_TRUE(LayOut(fitting, {400, 400, 0}));

    const PageTable wide = Table("T\nFIRST HEADING,SECOND HEADING,THIRD HEADING,FOURTH HEADING\n1,2,3,4\n");
    ASSERT_FALSE(LayOut(wide, {200, 400, 0}, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("pages/form8.csv:2: its columns need "))) << error.toStdString();
}

TEST(TableLayout, ABlankBandAboveTheTitleStaysBlank) {
    const PageTable table = Table("T\nNo.,NAME\n" + Rows(3, "Name"));
    const auto geometry = LayOut(table, {400, 300, 41});
    ASSERT_TRUE(geometry);
    EXPECT_GT(geometry->Extent().top(), 41);
}

// ---- Drawing -------------------------------------------------------------

QImage Paint(const PageTable& table, QSize size, int scale = 1) {
    const auto geometry = LayOut(table, {size.width(), size.height(), 0});
    EXPECT_TRUE(geometry);
    return geometry ? pictures::TablePainter(Fonts()).Paint(table, *geometry, size, scale) : QImage();
}

TEST(TablePainting, AnEmptyTableIsItsTitleAndHeaderOnly) {
    const PageTable table = Table("NOTHING YET\nNo.,NAME,SITE\n");
    const auto geometry = LayOut(table, {400, 300, 0});
    ASSERT_TRUE(geometry);
    const QImage image = Paint(table, QSize(400, 300));
    EXPECT_FALSE(InkOutside(image, QRect(0, 0, 400, geometry->headerTop + geometry->headerHeight + 1), 1));
}

TEST(TablePainting, BlanksCommasAndNonAsciiNamesAreWritten) {
    const QImage a = Paint(Table("T\nNo.,NAME\n1,Celik Ayse\n"), QSize(300, 120));
    const QImage b = Paint(Table("T\nNo.,NAME\n1,\"Çelik, Ayşe\"\n"), QSize(300, 120));
    EXPECT_NE(a, b);  // the accents and the comma are drawn, not dropped
}

TEST(TablePainting, TheTwiceSizedRenderingIsTheSamePictureAtTwiceThePixels) {
    const PageTable table = Table("OFFICERS\nNo.,NAME,MOBILE\n1,Abel K.,00000-12345\n2,Bina T.,00000-54321\n");
    const QImage single = Paint(table, QSize(320, 200));
    const QImage twice = Paint(table, QSize(320, 200), 2);
    ASSERT_EQ(twice.size(), QSize(640, 400));
    // Scaled down smoothly it is the single rendering, but for the edges of its type.
    const QImage halved = twice.scaled(single.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    long long difference = 0;
    for (int y = 0; y < single.height(); ++y)
        for (int x = 0; x < single.width(); ++x)
            difference += std::abs(qGray(single.pixel(x, y)) - qGray(halved.pixel(x, y)));
    EXPECT_LT(static_cast<double>(difference) / (single.width() * single.height()), 6.0);
}

// ---- Scripts -------------------------------------------------------------

TEST(PictureFonts, TamilAndDevanagariNamesAreDrawnWithRealGlyphs) {
    for (const QString& name : {QStringLiteral("முருகன்"), QStringLiteral("राजेश कुमार"), QStringLiteral("Ayşe")}) {
        SCOPED_TRACE(name.toStdString());
        // Every glyph it is shaped into; none may be a font's empty box (glyph 0).
        const std::vector<quint32> glyphs = Fonts().GlyphsOf(name, {13, false});
        ASSERT_FALSE(glyphs.empty());
        for (const quint32 glyph : glyphs) EXPECT_NE(glyph, 0u);
        QString error;
        EXPECT_TRUE(Fonts().DrawsEveryCharacterOf(Table("T\nNo.,NAME\n1," + name.toStdString() + "\n"), &error))
            << error.toStdString();
    }
    // And drawn: the Tamil cell has ink.
    const PageTable table = Table("T\nNo.,NAME\n1,முருகன்\n");
    const auto geometry = LayOut(table, {300, 120, 0});
    ASSERT_TRUE(geometry);
    EXPECT_TRUE(HasInk(Paint(table, QSize(300, 120)), geometry->CellRect(0, 1).adjusted(1, 1, -1, -1), 1));
}

TEST(PictureFonts, ACharacterNoFontHasStopsTheBuildNamingFileLineAndCharacter) {
    QString error;
    EXPECT_FALSE(Fonts().DrawsEveryCharacterOf(Table("T\nNo.,NAME\n1,Abel\n\n2,สมชาย\n"), &error));
    EXPECT_EQ(error, QStringLiteral("pages/form8.csv:5: U+0E2A \"ส\" is in none of the fonts the pages are drawn with "
                                    "(Liberation Sans, Lohit Tamil, Lohit Devanagari)"));
    // Wherever it stands: the title's and the note's line, the headings', a row's.
    struct Case {
        const char* what;
        std::string csv;
        const char* where;
    };
    for (const Case& c : std::vector<Case>{{"title", "Tส\nNo.,NAME\n1,a\n", "pages/form8.csv:1: "},
                                           {"note", "T,noteส\nNo.,NAME\n1,a\n", "pages/form8.csv:1: "},
                                           {"heading", "T\n\nNo.,NAMEส\n1,a\n", "pages/form8.csv:3: "}}) {
        EXPECT_FALSE(Fonts().DrawsEveryCharacterOf(Table(c.csv), &error)) << c.what;
        EXPECT_TRUE(error.startsWith(QString::fromLatin1(c.where) + QStringLiteral("U+0E2A"))) << error.toStdString();
    }
}

// Plain Latin text is placed glyph by glyph with the face's kerning pairs
// rather than shaped; it must stand where shaping (HarfBuzz, through Qt)
// puts it, kerned pairs and accented letters included.
TEST(PlainText, LatinTextStandsWhereShapingPutsIt) {
    QString error;
    const std::optional<pictures::FontFiles> files = pictures::FontFiles::Find(&error);
    ASSERT_TRUE(files) << error.toStdString();
    for (const pictures::Face face : {pictures::Face::Regular, pictures::Face::Bold}) {
        const QRawFont font(files->paths[static_cast<std::size_t>(face)], 1024, QFont::PreferNoHinting);
        pictures::PlainText plain(font, 1024);
        for (const QString& text : {QStringLiteral("AVATAR WAVE To. Yo, P.J. Tye"), QStringLiteral("192.0.2.230/32"),
                                    QStringLiteral("Çelik Ayşe – 98765-43210 “Exch”")}) {
            SCOPED_TRACE(text.toStdString());
            ASSERT_TRUE(pictures::PlainText::IsPlain(text));
            const auto placed = plain.Place(text);
            ASSERT_TRUE(placed);
            QTextLayout layout(text);
            layout.setRawFont(font);
            layout.beginLayout();
            const QTextLine line = layout.createLine();
            layout.endLayout();
            const QGlyphRun shaped = line.glyphRuns().front();
            ASSERT_EQ(static_cast<qsizetype>(placed->first.size()), shaped.glyphIndexes().size());
            for (std::size_t g = 0; g < placed->first.size(); ++g) {
                EXPECT_EQ(placed->first[g].index, shaped.glyphIndexes()[static_cast<qsizetype>(g)]) << g;
                EXPECT_NEAR(placed->first[g].x * 1024, shaped.positions()[static_cast<qsizetype>(g)].x(), 0.5) << g;
            }
            EXPECT_NEAR(placed->second * 1024, line.horizontalAdvance(), 0.5);
        }
    }
    EXPECT_FALSE(pictures::PlainText::IsPlain(QStringLiteral("முருகன்")));
    EXPECT_FALSE(pictures::PlainText::IsPlain(QStringLiteral("co\u00ADoperate")));  // a soft hyphen needs shaping
}

}  // namespace

int main(int argc, char** argv) {
    // Fonts need a GUI application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
