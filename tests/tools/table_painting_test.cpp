// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// Tables drawn onto pictures: rows that do not fit are cut off at the bottom,
// an empty table is a title and a header, and a twice-sized rendering is the
// same picture at twice the pixels.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <optional>

#include "csv_page.h"
#include "picture_colours.h"
#include "picture_fonts.h"
#include "table_painter.h"

namespace {

using pictures::PageTable;
using pictures::TableLayout;

const pictures::PictureFonts& Fonts() {
    static const std::optional<pictures::PictureFonts> fonts = [] {
        QString error;
        auto loaded = pictures::PictureFonts::Load(&error);
        if (!loaded) ADD_FAILURE() << error.toStdString();
        return loaded;
    }();
    return *fonts;
}

PageTable Table(const std::string& csv) {
    std::string error;
    std::optional<PageTable> table = pictures::CsvPageTable(csv, &error);
    EXPECT_TRUE(table) << error;
    return table.value_or(PageTable());
}

QImage Paint(const PageTable& table, QSize size, int scale = 1, TableLayout layout = {}) {
    QString error;
    const std::optional<QImage> image = pictures::TablePainter(Fonts()).Paint(table, size, scale, layout, &error);
    EXPECT_TRUE(image) << error.toStdString();
    return image.value_or(QImage());
}

// The rows of the image, from top, that hold anything but paper.
int InkedRows(const QImage& image, int from, int to) {
    int inked = 0;
    for (int y = from; y < to; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != QColor::fromRgb(pictures::colours::kPaper).rgb()) {
                ++inked;
                break;
            }
        }
    }
    return inked;
}

TEST(TablePainting, ATableLongerThanThePictureIsCutAtTheBottom) {
    std::string csv = "A LONG TABLE\nNo.,NAME\n";
    for (int i = 1; i <= 500; ++i) csv += std::to_string(i) + ",Name " + std::to_string(i) + "\n";
    const QImage image = Paint(Table(csv), QSize(300, 400));
    ASSERT_EQ(image.size(), QSize(300, 400));
    // Rows reach the very bottom: every one of the last 40 pixel rows is ruled or shaded or written on.
    EXPECT_EQ(InkedRows(image, 360, 400), 40);
}

TEST(TablePainting, AnEmptyTableIsItsTitleAndHeaderOnly) {
    const QImage image = Paint(Table("NOTHING YET\nNo.,NAME,SITE\n"), QSize(400, 300));
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(InkedRows(image, 0, 80), 0);     // title and header
    EXPECT_EQ(InkedRows(image, 120, 300), 0);  // no rows below them
}

TEST(TablePainting, BlanksCommasAndNonAsciiNamesAreWritten) {
    const PageTable plain = Table("T\nNo.,NAME\n1,Celik Ayse\n");
    const PageTable accented = Table("T\nNo.,NAME\n1,\"Çelik, Ayşe\"\n");
    const QImage a = Paint(plain, QSize(300, 120));
    const QImage b = Paint(accented, QSize(300, 120));
    EXPECT_NE(a, b);  // the accents and the comma are drawn, not dropped
    EXPECT_GT(InkedRows(b, 60, 120), 0);
}

TEST(TablePainting, ColumnsTooWideForTheSmallestTypeAreCutAtTheRight) {
    const std::string wide(300, 'W');
    const QImage image = Paint(Table("WIDE\nNo.,TEXT\n1," + wide + "\n"), QSize(200, 120));
    EXPECT_EQ(image.size(), QSize(200, 120));
}

TEST(TablePainting, AWholeListThatDoesNotFitIsAnError) {
    std::string csv = "LIST\nNo.\n";
    for (int i = 1; i <= 200; ++i) csv += std::to_string(i) + "\n";
    QString error;
    const auto image =
        pictures::TablePainter(Fonts()).Paint(Table(csv), QSize(200, 300), 1, {.wholeList = true}, &error);
    EXPECT_FALSE(image);
    EXPECT_TRUE(error.contains(QStringLiteral("do not fit"))) << error.toStdString();
}

TEST(TablePainting, TheTwiceSizedRenderingIsTheSamePictureAtTwiceThePixels) {
    const PageTable table = Table("OFFICERS\nNo.,NAME,MOBILE\n1,Abel K.,00000-12345\n2,Bina T.,00000-54321\n");
    const QImage single = Paint(table, QSize(320, 200));
    const QImage twice = Paint(table, QSize(320, 200), 2);
    ASSERT_EQ(twice.size(), QSize(640, 400));
    // Halved again it is the single rendering, but for the edges of its type.
    const QImage halved = twice.scaled(single.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    long long difference = 0;
    for (int y = 0; y < single.height(); ++y) {
        for (int x = 0; x < single.width(); ++x) {
            difference += std::abs(qGray(single.pixel(x, y)) - qGray(halved.pixel(x, y)));
        }
    }
    EXPECT_LT(static_cast<double>(difference) / (single.width() * single.height()), 6.0);
}

}  // namespace

int main(int argc, char** argv) {
    // Fonts need a GUI application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
