// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/faults.h"
#include "tests/support/caption_fit.h"
#include "tests/support/exif_orientation.h"
#include "tests/support/notice_recorder.h"
#include "ui/fonts.h"
#include "ui/picture.h"
#include "ui/window.h"

using ui::Alignment;
using ui::ControlDefinition;
using ui::ControlKind;
using ui::TwipRect;
using ui::WindowDefinition;

namespace {

// Qt Test cases that build ui::Window from constant window definitions and check the widgets it
// makes: their pixel rectangles, texts, colours, tab order, stacking, frame visibility, fields,
// notices, fault reports, pictures, window state and fonts. Definitions give sizes in twips, and
// the expected rectangles follow at 15 twips per pixel, so {150, 150, 1500, 450} becomes QRect(10,
// 10, 100, 30). Each test builds its own window on the stack; init picks one style before it and
// cleanup closes every top-level window after it. Helpers in the anonymous namespace find controls
// by object name, grab widgets as RGB32 images and compare them pixel by pixel. kTitle is the
// program title passed to each window and expected as the title of every notice.
const QString kTitle = QStringLiteral("testprog");

// A small window: a heading label partly under a text box, two boxes, two
// buttons, and a frame holding a label, a box and a button; Command3 stands
// on the window over the frame's top band. Tab indexes are out of table order.
// clang-format off
constexpr std::array kControls{
    ControlDefinition{.name = "Label1", .kind = ControlKind::Label, .text = "HEADING",
                      .rect = {150, 150, 1500, 450}, .tabIndex = 0,
                      .foreColour = 0x80000008u, .backColour = 0x00FFC0C0u,
                      .alignment = Alignment::Centre},
    ControlDefinition{.name = "Text1", .kind = ControlKind::TextBox, .text = " ",
                      .rect = {150, 450, 1500, 375}, .tabIndex = 3, .backColour = 0x00FFFFFFu},
    ControlDefinition{.name = "Text2", .kind = ControlKind::TextBox, .text = "",
                      .rect = {1800, 450, 1500, 375}, .tabIndex = 1,
                      .alignment = Alignment::Right},
    ControlDefinition{.name = "Command1", .kind = ControlKind::Button, .text = "WRITE",
                      .rect = {150, 1050, 1200, 375}, .tabIndex = 5, .backColour = 0x00FF8080u},
    ControlDefinition{.name = "Command2", .kind = ControlKind::Button, .text = "OTHER",
                      .rect = {1500, 1050, 1200, 375}, .tabIndex = 2},
    ControlDefinition{.name = "Frame1", .kind = ControlKind::Frame, .text = "",
                      .rect = {150, 1500, 3000, 1500}, .tabIndex = 4, .backColour = 0x00C0FFC0u},
    ControlDefinition{.name = "Label2", .kind = ControlKind::Label, .text = "INSIDE",
                      .rect = {150, 600, 900, 255}, .tabIndex = 6, .foreColour = 0x000000FFu,
                      .frame = "Frame1"},
    ControlDefinition{.name = "Text3", .kind = ControlKind::TextBox, .text = " 7",
                      .rect = {1200, 600, 1200, 375}, .tabIndex = 7, .frame = "Frame1"},
    ControlDefinition{.name = "Command4", .kind = ControlKind::Button, .text = "IN FRAME",
                      .rect = {150, 1050, 1200, 375}, .tabIndex = 9, .frame = "Frame1"},
    ControlDefinition{.name = "Command3", .kind = ControlKind::Button, .text = "OVER",
                      .rect = {1800, 1560, 1200, 375}, .tabIndex = 8},
};

// The client area is 4500 x 3300 twips, 300 x 220 pixels. Colours store red in the low byte, so
// ColoursComeFromTheDefinition expects this back colour 0x00FFC0C0 as QColor(0xC0, 0xC0, 0xFF).
constexpr WindowDefinition kSmall{.name = "FormT", .caption = "Small window",
                                  .clientWidth = 4500, .clientHeight = 3300,
                                  .startPosition = ui::StartPosition::CentreScreen,
                                  .state = ui::WindowState::Normal, .backColour = 0x00FFC0C0u,
                                  .controls = kControls};
// clang-format on

// A 40 x 30 GIF: red, lime, blue and yellow quarters, a black top-left pixel.
constexpr unsigned char kQuarterGif[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x28, 0x00, 0x1e, 0x00, 0xf2, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0x00,
    0x00, 0x00, 0xff, 0x00, 0xff, 0xff, 0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x21, 0xf9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x28, 0x00, 0x1e, 0x00,
    0x00, 0x03, 0x71, 0x08, 0xb1, 0xdc, 0xde, 0x22, 0xca, 0x49, 0xe9, 0xbb, 0xb7, 0x6a, 0x8d, 0x3b, 0xdb, 0xa0,
    0xe4, 0x79, 0x61, 0x38, 0x76, 0x25, 0x78, 0x62, 0xe9, 0xb6, 0x66, 0x6d, 0xf5, 0x3e, 0xb1, 0x3c, 0x43, 0xf5,
    0x74, 0xe3, 0x79, 0xb4, 0x7f, 0x3d, 0xdf, 0x2f, 0x10, 0x14, 0xfe, 0x8a, 0x82, 0x21, 0xb1, 0xa8, 0x44, 0x12,
    0x9e, 0xd0, 0xa8, 0x54, 0x3a, 0xa8, 0x5a, 0xaf, 0x58, 0xec, 0x74, 0xbb, 0xcd, 0x7a, 0xbd, 0xdc, 0x30, 0xf4,
    0x4b, 0xb6, 0x8a, 0xc5, 0xe5, 0xf2, 0x39, 0x9c, 0x26, 0xaf, 0xb9, 0xed, 0xef, 0xbb, 0x1b, 0xcf, 0xce, 0xa7,
    0x75, 0xfb, 0x3d, 0x9a, 0xd7, 0xee, 0xc7, 0x7d, 0x66, 0x7f, 0x4f, 0x81, 0x82, 0x83, 0x85, 0x55, 0x83, 0x84,
    0x88, 0x8a, 0x04, 0x88, 0x03, 0x8d, 0x8f, 0x09, 0x00, 0x3b};

// findChild searches all descendants, not only direct children, so controls inside Frame1 are
// found from the window; it returns null when no descendant has that name or the one found is not
// a Widget.
template <typename Widget = QWidget>
Widget* Find(QWidget& window, const char* name) {
    return window.findChild<Widget*>(QString::fromLatin1(name));
}

// A picture whose every pixel differs from its neighbours, so that any
// shift, scaling or smoothing shows.
QImage PatternImage(int width, int height) {
    // RGB32 has no alpha, so the pattern compares directly with what Grab returns.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Each step right adds 37 to red and 11 to blue, each step down adds 53 to green and
            // 11 to blue, all modulo 256: pixel (1,0) is (37, 0, 11) and (0,1) is (0, 53, 11).
            image.setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, ((x + y) * 11) % 256));
        }
    }
    return image;
}

// The first pixel where actual differs from expected's top-left corner of
// the same size, or an empty string.
QString FirstDifference(const QImage& actual, const QImage& expected) {
    // Walks only actual's size, so expected must be at least as wide and tall; a larger expected
    // is compared by its top-left corner only.
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                // Both pixel values are printed in base 16 in an eight-character field, so the
                // failure message shows the two colours side by side.
                return QStringLiteral("pixel %1,%2: %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y), 8, 16)
                    .arg(expected.pixel(x, y), 8, 16);
            }
        }
    }
    // Empty means every compared pixel matched; callers pass the result to QVERIFY2 as the failure
    // message.
    return {};
}

// grab renders the widget with its children; converting to RGB32 gives one format for pixelColor
// checks and for FirstDifference against PatternImage output.
QImage Grab(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace

// Each private slot is a test run by QTEST_MAIN; a slot ending in _data supplies rows that the
// like-named slot reads with QFETCH, and that slot runs once per row.
class WindowTests : public QObject {
    Q_OBJECT

private slots:
    // Fusion ships with Qt on every platform, so the button face pixels sampled below come from
    // the same style everywhere.
    void init() { QApplication::setStyle(QStringLiteral("Fusion")); }
    void cleanup() {
        // No window of one test outlives it.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            widget->close();
        }
    }

    // Expected rectangles are the definition's twips divided by 15 and relative to the parent:
    // Label2's {150, 600, 900, 255} inside Frame1 gives (10, 40, 60, 17).
    void ControlsStandAtTheirRectanglesByName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("label") << "Label1"
                               << "FormT" << QRect(10, 10, 100, 30);
        QTest::newRow("box") << "Text2"
                             << "FormT" << QRect(120, 30, 100, 25);
        QTest::newRow("button") << "Command1"
                                << "FormT" << QRect(10, 70, 80, 25);
        QTest::newRow("frame") << "Frame1"
                               << "FormT" << QRect(10, 100, 200, 100);
        QTest::newRow("label in frame") << "Label2"
                                        << "Frame1" << QRect(10, 40, 60, 17);
        QTest::newRow("box in frame") << "Text3"
                                      << "Frame1" << QRect(80, 40, 80, 25);
        QTest::newRow("button in frame") << "Command4"
                                         << "Frame1" << QRect(10, 70, 80, 25);
        // Command3 at {1800, 1560} twips lies on the window at (120, 104), over Frame1's top band
        // starting at y 100, yet its parent stays FormT because it names no frame.
        QTest::newRow("button over frame") << "Command3"
                                           << "FormT" << QRect(120, 104, 80, 25);
    }
    void ControlsStandAtTheirRectanglesByName() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, pixels);
        ui::Window window(kSmall, kTitle);
        // Found by object name, so each control's objectName must be its definition name.
        auto* control = window.findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), parent);
        QCOMPARE(control->geometry(), pixels);
        // Window::Control must hand back the very widget findChild found for that name.
        QCOMPARE(window.Control(name.toStdString()), control);
    }

    void ControlsStayPutWhenTheWindowResizes() {
        ui::Window window(kSmall, kTitle);
        window.ShowAndActivate();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Waited for until the window has its new size, not for a fixed time:
        // on a busy machine the resize may come later than any guess.
        window.resize(900, 700);
        QTRY_COMPARE(window.size(), QSize(900, 700));
        // Controls keep their design rectangles; nothing lays them out again when the window
        // grows.
        QCOMPARE(Find(window, "Text3")->geometry(), QRect(80, 40, 80, 25));
        QCOMPARE(Find(window, "Frame1")->geometry(), QRect(10, 100, 200, 100));
        // Shrinking below the controls' extent: Command1 at y 70 lies beyond a 60-pixel-high
        // window and still keeps its geometry, so it is cut off rather than moved.
        window.resize(100, 60);
        QTRY_COMPARE(window.size(), QSize(100, 60));
        QCOMPARE(Find(window, "Command1")->geometry(), QRect(10, 70, 80, 25));
    }

    void ControlsStartWithTheirTexts() {
        ui::Window window(kSmall, kTitle);
        QCOMPARE(window.objectName(), QStringLiteral("FormT"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Small window"));
        // Text1's definition text of one space comes through unchanged, not trimmed.
        QCOMPARE(BoxText(window, "Text1"), QStringLiteral(" "));
        QCOMPARE(BoxText(window, "Text2"), QString());
        QCOMPARE(BoxText(window, "Text3"), QStringLiteral(" 7"));
        QCOMPARE(Find<QLabel>(window, "Label1")->text(), QStringLiteral("HEADING"));
        QCOMPARE(Find<QPushButton>(window, "Command3")->text(), QStringLiteral("OVER"));
        // Only the horizontal part is masked, so the check holds whatever vertical alignment the
        // line edit has.
        QCOMPARE(Find<QLineEdit>(window, "Text2")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }

    void LabelsDrawPlainTextFromTheirTopEdge() {
        ui::Window window(kSmall, kTitle);
        auto* heading = Find<QLabel>(window, "Label1");
        // Alignment::Centre centres horizontally but pins the text to the top rather than centring
        // it vertically.
        QCOMPARE(heading->alignment(), Qt::AlignHCenter | Qt::AlignTop);
        QCOMPARE(heading->textFormat(), Qt::PlainText);
        // Word wrap is on, which lets a narrow label run onto a second line as
        // CaptionFitFindsCutOffCaptions expects.
        QVERIFY(heading->wordWrap());
        // A label with no alignment given gets left and top.
        QCOMPARE(Find<QLabel>(window, "Label2")->alignment(), Qt::AlignLeft | Qt::AlignTop);
    }

    void ColoursComeFromTheDefinition() {
        ui::Window window(kSmall, kTitle);
        // Taken from the application, so expected default colours are the toolkit's and not
        // anything the window set.
        const QPalette desktop = QApplication::palette();
        // Red is in the low byte: 0x00FFC0C0 reads as red C0, green C0, blue FF.
        QCOMPARE(window.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xFF));
        QVERIFY(window.autoFillBackground());

        auto* heading = Find(window, "Label1");
        QCOMPARE(heading->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xFF));
        QVERIFY(heading->autoFillBackground());
        // Label1's fore colour value is expected to resolve to the desktop palette's active
        // WindowText rather than to a literal RGB.
        QCOMPARE(heading->palette().color(QPalette::WindowText), desktop.color(QPalette::Active, QPalette::WindowText));
        // 0x000000FF has red in the low byte, so Label2's text is pure red.
        QCOMPARE(Find(window, "Label2")->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
        // Label2 gives no back colour and so does not fill its background, letting the frame's
        // colour show through.
        QVERIFY(!Find(window, "Label2")->autoFillBackground());
        // A text box's back colour goes to Base, the role for an editable area, not to Window.
        QCOMPARE(Find(window, "Text1")->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xFF));
        QCOMPARE(Find(window, "Frame1")->palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xC0));
        // A button's colour goes to the Button role: 0x00FF8080 becomes QColor(0x80, 0x80, 0xFF).
        QCOMPARE(Find(window, "Command1")->palette().color(QPalette::Button), QColor(0x80, 0x80, 0xFF));
        // No colour given: the toolkit's own.
        QCOMPARE(Find(window, "Command2")->palette().color(QPalette::Button),
                 QApplication::palette(Find(window, "Command2")).color(QPalette::Button));
    }

    void ButtonShowsItsBackgroundColour() {
        ui::Window window(kSmall, kTitle);
        window.ShowAndActivate();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Between the caption and the bevel: near the left edge, mid-height.
        // The style shades the face, so compare its hue, not its exact value.
        const QImage coloured = Grab(*Find(window, "Command1"));
        // Command1 is 80 x 25 pixels, so x 5 at y 12 lies on the face left of the caption.
        const QColor face = coloured.pixelColor(5, coloured.height() / 2);
        // The given colour (0x80, 0x80, 0xFF) leans to blue, so after shading blue must still lead
        // red and green by more than 40.
        QVERIFY2(face.blue() - face.red() > 40 && face.blue() - face.green() > 40, qPrintable(face.name()));
        const QImage plain = Grab(*Find(window, "Command2"));
        const QColor plainFace = plain.pixelColor(5, plain.height() / 2);
        // Command2 has no colour and gets the style's grey face: blue within 20 of red shows no
        // tint reached it.
        QVERIFY2(qAbs(plainFace.blue() - plainFace.red()) < 20, qPrintable(plainFace.name()));
    }

    void FocusFollowsTabIndex() {
        ui::Window window(kSmall, kTitle);
        // Labels and frames take no focus, so they drop out of the tab chain though they hold tab
        // indexes.
        QCOMPARE(Find(window, "Label1")->focusPolicy(), Qt::NoFocus);
        QCOMPARE(Find(window, "Frame1")->focusPolicy(), Qt::NoFocus);
        // Tab indexes 1, 2, 3, 5, 7, 8, 9 (0, 4 and 6 are a label, the frame
        // and a label).
        const QStringList expected{"Text2", "Command2", "Text1", "Command1", "Text3", "Command3", "Command4"};
        QStringList chain;
        QWidget* widget = Find(window, "Text2");
        // Walks nextInFocusChain from Text2 until it comes round again, keeping only widgets that
        // accept Tab; the 20-entry cap ends the walk if the chain never returns to Text2.
        do {
            if (widget->focusPolicy() & Qt::TabFocus) {
                chain.push_back(widget->objectName());
            }
            widget = widget->nextInFocusChain();
        } while (widget != Find(window, "Text2") && chain.size() < 20);
        QCOMPARE(chain, expected);
    }

    void FocusStartsOnTheLowestTabIndexThatTakesIt() {
        ui::Window window(kSmall, kTitle);
        // Before showing, the window has already picked Text2, tab index 1, since Label1 at index
        // 0 takes no focus.
        QCOMPARE(window.focusWidget(), Find(window, "Text2"));
        window.ShowAndActivate();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // After activation the application's focus lands on that same widget.
        QCOMPARE(QApplication::focusWidget(), Find(window, "Text2"));
    }

    void PictureBoxesTakeTheFocus() {
        // The picture box sits at tab index 1 after a label at 0, so it is the first control that
        // can take focus.
        const ControlDefinition controls[] = {
            {.name = "Label1", .kind = ControlKind::Label, .text = "L", .rect = {0, 0, 600, 300}, .tabIndex = 0},
            {.name = "Picture1", .kind = ControlKind::PictureBox, .rect = {0, 300, 600, 300}, .tabIndex = 1},
            {.name = "Text1", .kind = ControlKind::TextBox, .rect = {0, 600, 600, 300}, .tabIndex = 2},
        };
        const WindowDefinition definition{
            .name = "FormP", .clientWidth = 900, .clientHeight = 900, .controls = controls};
        ui::Window window(definition, kTitle);
        // StrongFocus accepts focus by both Tab and click.
        QCOMPARE(Find(window, "Picture1")->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(window.focusWidget(), Find(window, "Picture1"));
        // The chain follows tab index, so the picture box is followed by Text1.
        QCOMPARE(Find(window, "Picture1")->nextInFocusChain(), Find(window, "Text1"));
    }

    void LabelsLieBeneathOtherControls() {
        ui::Window window(kSmall, kTitle);
        // Label1 (10,10 100x30) reaches into Text1 (10,30 100x25).
        QCOMPARE(window.childAt(50, 35), Find(window, "Text1"));
        // (50, 15) is above Text1's top edge at 30, so only the label is there.
        QCOMPARE(window.childAt(50, 15), Find(window, "Label1"));
        // A button on the window over the frame stands above the frame.
        QCOMPARE(window.childAt(150, 115), Find(window, "Command3"));
    }

    void LabelsLieBeneathAFrameTheyOverlap() {
        // In pixels Frame1 is (0, 20, 100, 60) and Label1 (10, 0, 80, 40), overlapping for y 20 to
        // 40; the label is defined after the frame yet must lie beneath it.
        const ControlDefinition controls[] = {
            {.name = "Frame1", .kind = ControlKind::Frame, .rect = {0, 300, 1500, 900}},
            {.name = "Label1", .kind = ControlKind::Label, .text = "UNDER", .rect = {150, 0, 1200, 600}, .tabIndex = 1},
        };
        const WindowDefinition definition{
            .name = "FormL", .clientWidth = 1500, .clientHeight = 1200, .controls = controls};
        ui::Window window(definition, kTitle);
        // (50, 30) is inside both, and the frame must answer.
        QCOMPARE(window.childAt(50, 30), Find(window, "Frame1"));
        // (50, 5) is above the frame's top, so only the label is there.
        QCOMPARE(window.childAt(50, 5), Find(window, "Label1"));
    }

    void HidingAFrameHidesWhatIsInItAndKeepsTexts() {
        ui::Window window(kSmall, kTitle);
        window.ShowAndActivate();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Text written before hiding must survive both the hide and the show.
        SetBoxText(window, "Text3", QStringLiteral("12.5"));
        QVERIFY(window.IsFrameVisible("Frame1"));

        window.SetFrameVisible("Frame1", false);
        QVERIFY(!window.IsFrameVisible("Frame1"));
        // isVisible is false when any ancestor is hidden, so hiding the frame hides what it holds.
        QVERIFY(!Find(window, "Text3")->isVisible());
        QVERIFY(!Find(window, "Command4")->isVisible());
        QVERIFY(Find(window, "Command3")->isVisible());  // on the window, not in the frame
        // With the frame hidden, Command3 still answers at the spot where it stood over the frame.
        QCOMPARE(window.childAt(150, 115), Find(window, "Command3"));
        // Fields reads a hidden box's text as it stands.
        QCOMPARE(window.Fields().Read("Text3"), std::string("12.5"));

        window.SetFrameVisible("Frame1", true);
        QVERIFY(window.IsFrameVisible("Frame1"));
        QVERIFY(Find(window, "Text3")->isVisible());
        QCOMPARE(BoxText(window, "Text3"), QStringLiteral("12.5"));
        QCOMPARE(Find<QLabel>(window, "Label2")->text(), QStringLiteral("INSIDE"));
    }

    void FieldsReadAndWriteTheRealBoxes() {
        ui::Window window(kSmall, kTitle);
        // Fields is bound to this window's line edits, so a write shows in the box and typed text
        // reads back.
        core::FormFields& fields = window.Fields();
        QCOMPARE(fields.Read("Text1"), std::string(" "));
        QCOMPARE(fields.Read("Text2"), std::string());

        // Leading, trailing and inner spaces are kept both ways.
        fields.Write("Text2", "  12 x  ");
        QCOMPARE(BoxText(window, "Text2"), QStringLiteral("  12 x  "));
        QCOMPARE(fields.Read("Text2"), std::string("  12 x  "));

        // The two bytes C3 A9 arrive in the box as the one character U+00E9 and read back as the
        // same two bytes.
        fields.Write("Text3", "caf\xc3\xa9");  // UTF-8 both ways
        QCOMPARE(BoxText(window, "Text3"), QStringLiteral("caf\u00e9"));
        QCOMPARE(fields.Read("Text3"), std::string("caf\xc3\xa9"));

        // What the user types is read as it stands.
        auto* box = Find<QLineEdit>(window, "Text1");
        box->clear();
        // keyClicks sends key events to the box, as a user typing would.
        QTest::keyClicks(box, QStringLiteral("3 9,00"));
        // A space and a comma pass through as typed, with no parsing.
        QCOMPARE(fields.Read("Text1"), std::string("3 9,00"));

        // No length limit: a megabyte of digits goes in and comes back whole.
        const std::string megabyte(1 << 20, '7');
        fields.Write("Text2", megabyte);
        QCOMPARE(fields.Read("Text2").size(), megabyte.size());
        // The whole content is compared, not only its size of 1 << 20 = 1,048,576 characters.
        QVERIFY(fields.Read("Text2") == megabyte);
    }

    void NoticeIsModalTitledWithTheProgramAndPlain() {
        ui::Window window(kSmall, kTitle);
        // The handler shows a notice and then writes to Text1, so the write can happen only after
        // the notice returns.
        window.OnClick("Command1", [&window] {
            // Markup and runs of spaces must reach the notice verbatim.
            window.Notice()("Enter  the   <b>Valid</b> VLAN !!!....");
            window.Fields().Write("Text1", "after");
        });
        window.ShowAndActivate();
        NoticeRecorder recorder;
        std::vector<bool> modal;
        // While ClickButton waits on the notice's own event loop, this timer still fires every 3
        // ms and samples whichever modal widget is active.
        QTimer probe;
        QObject::connect(&probe, &QTimer::timeout, [&modal] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // A sample is true only for a modal message box that has a parent and shows plain
                // text.
                modal.push_back(box->isModal() && box->parentWidget() != nullptr && box->textFormat() == Qt::PlainText);
            }
        });
        probe.start(3);
        ClickButton(window, "Command1");
        // Stopped once the click has returned, so no sample is taken after the notice is gone.
        probe.stop();

        // Exactly one notice for one click.
        QCOMPARE(recorder.Notices().size(), std::size_t{1});
        const RecordedNotice& notice = recorder.Notices().front();
        QCOMPARE(notice.title, kTitle);
        QCOMPARE(notice.text, QStringLiteral("Enter  the   <b>Valid</b> VLAN !!!...."));
        // A plain notice has no icon, unlike a fault report, which is expected with Warning.
        QCOMPARE(notice.icon, QMessageBox::NoIcon);
        // One button, labelled OK.
        QCOMPARE(notice.buttonCount, 1);
        QCOMPARE(notice.buttonText, QStringLiteral("OK"));
        QVERIFY(std::all_of(modal.begin(), modal.end(), [](bool ok) { return ok; }));
        // The handler went on only after the notice was dismissed.
        QCOMPARE(BoxText(window, "Text1"), QStringLiteral("after"));
    }

    void TwoNoticesInOneClickAreRecordedInTurn() {
        ui::Window window(kSmall, kTitle);
        // Two notices from one handler, each shown in turn.
        window.OnClick("Command2", [&window] {
            window.Notice()("first");
            window.Notice()("second");
        });
        NoticeRecorder recorder;
        ClickButton(window, "Command2");
        QCOMPARE(recorder.Notices().size(), std::size_t{2});
        QCOMPARE(recorder.Notices()[0].text, QStringLiteral("first"));
        QCOMPARE(recorder.Notices()[1].text, QStringLiteral("second"));
        // Clear empties the recorded list.
        recorder.Clear();
        QVERIFY(recorder.Notices().empty());
    }

    // fault selects which exception the handler throws in its switch; says is text the report must
    // contain.
    void FaultInAHandlerIsReportedAndTheWindowGoesOn_data() {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("says");
        QTest::newRow("overflow") << 0 << "overflow";
        QTest::newRow("division by zero") << 1 << "division by zero";
        QTest::newRow("invalid operation") << 2 << "invalid operation";
        // A ConversionFault's report is expected to contain this phrase.
        QTest::newRow("not a number") << 3 << "a text that is not one number";
        QTest::newRow("other exception") << 4 << "bad thing";
    }
    void FaultInAHandlerIsReportedAndTheWindowGoesOn() {
        QFETCH(int, fault);
        QFETCH(QString, says);
        ui::Window window(kSmall, kTitle);
        // Counts handler runs, proving a later click on Command1 still runs the same handler.
        int faultingRuns = 0;
        window.OnClick("Command1", [&window, &faultingRuns, fault] {
            ++faultingRuns;
            // Written before the throw, so the write must still be there after the fault.
            window.Fields().Write("Text1", "written before");
            switch (fault) {
            case 0: throw core::ArithmeticFault(core::ArithmeticCondition::Overflow);
            case 1: throw core::ArithmeticFault(core::ArithmeticCondition::DivisionByZero);
            case 2: throw core::ArithmeticFault(core::ArithmeticCondition::InvalidOperation);
            case 3: throw core::ConversionFault();
            // Any other exception: the runtime_error's message is expected in the report.
            default: throw std::runtime_error("bad thing");
            }
            window.Fields().Write("Text2", "never");
        });
        // A second button shows the window still handles clicks after a fault.
        window.OnClick("Command2", [&window] { window.Fields().Write("Text2", "still working"); });
        window.ShowAndActivate();

        NoticeRecorder recorder;
        ClickButton(window, "Command1");
        QCOMPARE(recorder.Notices().size(), std::size_t{1});
        const RecordedNotice& report = recorder.Notices().front();
        QCOMPARE(report.title, kTitle);
        // Fault reports carry the Warning icon and one button, titled with the program title.
        QCOMPARE(report.icon, QMessageBox::Warning);
        QCOMPARE(report.buttonCount, 1);
        QVERIFY2(report.text.contains(says), qPrintable(report.text));
        QCOMPARE(BoxText(window, "Text1"), QStringLiteral("written before"));
        // Nothing after the throw ran, so Text2 stays empty.
        QCOMPARE(BoxText(window, "Text2"), QString());

        ClickButton(window, "Command2");
        QCOMPARE(BoxText(window, "Text2"), QStringLiteral("still working"));
        ClickButton(window, "Command1");
        // The faulting handler stays connected: the second click runs it again and adds a second
        // report.
        QCOMPARE(faultingRuns, 2);
        QCOMPARE(recorder.Notices().size(), std::size_t{2});
        // Two faults later the window is still shown.
        QVERIFY(window.isVisible());
    }

    // Each row names a stored format: a 24-bit BMP, a BMP with a palette, a JPEG and a GIF.
    void PictureLargerThanItsBoxIsCutNotScaled_data() {
        QTest::addColumn<QString>("format");
        QTest::newRow("24-bit BMP") << "bmp24";
        QTest::newRow("8-bit BMP with palette") << "bmp8";
        QTest::newRow("JPEG") << "jpeg";
        QTest::newRow("GIF") << "gif";
    }
    void PictureLargerThanItsBoxIsCutNotScaled() {
        QFETCH(QString, format);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString path;
        QSize stored;
        // The GIF bytes go straight to the file; stored is set by hand to 40 x 30 and checked
        // against the decoded size below.
        if (format == QLatin1String("gif")) {
            path = dir.filePath(QStringLiteral("picture.gif"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(reinterpret_cast<const char*>(kQuarterGif), sizeof kQuarterGif);
            stored = QSize(40, 30);
        } else {
            // A 120 x 80 pattern; for bmp8 it is made indexed with threshold dithering so the
            // saved BMP keeps a palette.
            QImage source = PatternImage(120, 80);
            if (format == QLatin1String("bmp8")) {
                source = source.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
            }
            path = dir.filePath(format == QLatin1String("jpeg") ? QStringLiteral("picture.jpg")
                                                                : QStringLiteral("picture.bmp"));
            // With no format given, save picks the writer from the suffix, .jpg or .bmp.
            QVERIFY(source.save(path));
            stored = source.size();
        }
        // Expected pixels come from decoding the saved file, so JPEG loss is already in them and
        // the box must show exactly these.
        const QImage decoded = QImage(path).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(decoded.size(), stored);
        if (format == QLatin1String("bmp8")) {
            // Confirms the saved file is read back as indexed, so this row does cover a palette
            // BMP.
            QCOMPARE(QImageReader(path).imageFormat(), QImage::Format_Indexed8);
        }

        // The box is smaller than the picture both ways: 2/3 of its width,
        // 1/2 of its height.
        const std::string picture = path.toStdString();
        // Twips are pixels times 15: the 120 x 80 pattern gives an 80 x 40 box, the 40 x 30 GIF a
        // 26 x 15 box after integer division.
        const ControlDefinition controls[] = {
            {.name = "Picture1",
             .kind = ControlKind::PictureBox,
             .rect = {150, 150, stored.width() * 2 / 3 * 15, stored.height() / 2 * 15},
             .tabIndex = 0,
             .picture = picture},
        };
        const WindowDefinition definition{
            .name = "FormP", .clientWidth = 3000, .clientHeight = 1800, .controls = controls};
        ui::Window window(definition, kTitle);
        window.ShowAndActivate();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget* box = Find(window, "Picture1");
        // The box's size is its twips divided by 15, exact since they were built as multiples of
        // 15.
        QCOMPARE(box->size(), QSize(stored.width() * 2 / 3, stored.height() / 2));
        const QImage shown = Grab(*box);
        // Compared with the picture's top-left corner of the same size: it is cut from the corner,
        // not scaled or centred.
        const QString difference = FirstDifference(shown, decoded);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        // Just outside the box the window's background shows again.
        const QImage client = Grab(window);
        // The box starts at 10 pixels (150 twips); two pixels past its right edge at mid-height
        // the window's back colour (0xC0, 0xC0, 0xFF) must show.
        QCOMPARE(client.pixelColor(10 + box->width() + 2, 10 + box->height() / 2), QColor(0xC0, 0xC0, 0xFF));
    }

    void BackgroundPictureIsDrawnAtTheCornerUnscaled() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("background.bmp"));
        const QImage source = PatternImage(90, 400);  // narrower and taller than the window
        QVERIFY(source.save(path));
        const std::string picture = path.toStdString();
        // 3000 x 1500 twips is a 200 x 100 client, so the 90 x 400 picture fits across but is cut
        // at the bottom.
        const WindowDefinition definition{.name = "FormB",
                                          .caption = "FormB",
                                          .clientWidth = 3000,
                                          .clientHeight = 1500,
                                          .backColour = 0x00FFC0C0u,
                                          .backgroundPicture = picture};
        ui::Window window(definition, kTitle);
        window.ShowAndActivate();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage client = Grab(window);
        QCOMPARE(client.size(), QSize(200, 100));
        // The client's left 90 x 100 must equal the picture's top 90 x 100, pixel for pixel.
        const QString difference = FirstDifference(client.copy(0, 0, 90, 100), source);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        // Not tiled: right of the picture the background colour shows.
        QCOMPARE(client.pixelColor(150, 50), QColor(0xC0, 0xC0, 0xFF));
    }

    // How a picture and its twice-sized twin go to screens of each ratio.
    void PictureOnAScaledScreen_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("withTwin");
        QTest::addColumn<bool>("twinDecoded");
        QTest::addColumn<bool>("pixelForPixel");
        QTest::newRow("100 %") << 1.0 << true << false << true;
        // At 1.25 the stored picture is kept and drawn scaled up.
        QTest::newRow("125 %, the stored picture is nearer") << 1.25 << true << false << false;
        QTest::newRow("150 %, the twin") << 1.5 << true << true << false;
        QTest::newRow("200 %, the twin pixel for pixel") << 2.0 << true << true << true;
        // With no twin the 40 x 30 picture is stretched over 80 x 60 device pixels, so no exact
        // match is asked.
        QTest::newRow("200 %, no twin: the picture scaled") << 2.0 << false << false << false;
    }

    void PictureOnAScaledScreen() {
        QFETCH(qreal, ratio);
        QFETCH(bool, withTwin);
        QFETCH(bool, twinDecoded);
        QFETCH(bool, pixelForPixel);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("picture.png"));
        const QImage single = PatternImage(40, 30);
        const QImage twin = PatternImage(80, 60);
        QVERIFY(single.save(path));
        // The twin lies beside the picture with @2x before the suffix and is twice as wide and
        // tall.
        if (withTwin) QVERIFY(twin.save(dir.filePath(QStringLiteral("picture@2x.png"))));

        // The design size stays the single picture's 40 x 30 whichever image is loaded.
        const ui::ScreenPicture picture = ui::LoadPicture(path.toStdString(), ratio);
        QCOMPARE(picture.designSize, QSize(40, 30));
        QCOMPARE(picture.image.size(), twinDecoded ? QSize(80, 60) : QSize(40, 30));

        // A screen of that ratio, 60 x 45 logical pixels, painted white first.
        QImage screen(QSize(qRound(60 * ratio), qRound(45 * ratio)), QImage::Format_RGB32);
        // With the ratio set, painting works in logical coordinates: at 1.5 a 90 x 68 image is 60
        // x 45 logical pixels.
        screen.setDevicePixelRatio(ratio);
        screen.fill(Qt::white);
        QPainter painter(&screen);
        ui::DrawPicture(painter, picture);
        painter.end();
        // Reset to 1 so copy and pixelColor below address device pixels.
        screen.setDevicePixelRatio(1.0);
        // Device pixels the design size covers: at 1.25, 40 x 30 becomes 50 x 38, qRound taking
        // 37.5 up.
        const QSize covered(qRound(40 * ratio), qRound(30 * ratio));
        if (pixelForPixel) {
            // Only at ratios 1 and 2 does each loaded pixel land on one device pixel, so only
            // those rows check an exact match.
            const QString difference = FirstDifference(screen.copy(QRect(QPoint(0, 0), covered)), picture.image);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
        // Whatever the ratio, the picture covers its design size and no more.
        QVERIFY(screen.pixelColor(covered.width() - 2, covered.height() - 2) != QColor(Qt::white));
        // One pixel right of and below the covered area must still be the white fill.
        QCOMPARE(screen.pixelColor(covered.width() + 1, covered.height() / 2), QColor(Qt::white));
        QCOMPARE(screen.pixelColor(covered.width() / 2, covered.height() + 1), QColor(Qt::white));
    }

    // A phone photo is shown the way up its camera recorded, and so is its
    // twin: the design size is the turned one.
    void APhotoIsShownTheWayUpItsCameraRecorded() {
        QTemporaryDir dir;
        // Saves the image as JPEG in memory, then writes it with EXIF orientation 6 added by the
        // support helper.
        const auto saveTurned = [&dir](const QImage& image, const QString& name) {
            QByteArray jpeg;
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(image.save(&buffer, "JPEG"));
            const std::vector<unsigned char> turned =
                test_support::WithExifOrientation({jpeg.begin(), jpeg.end()}, 6);  // a quarter clockwise
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(reinterpret_cast<const char*>(turned.data()), static_cast<qint64>(turned.size()));
        };
        saveTurned(PatternImage(40, 30), QStringLiteral("photo.jpg"));
        // The twin carries the same orientation tag.
        saveTurned(PatternImage(80, 60), QStringLiteral("photo@2x.jpg"));
        const std::string path = dir.filePath(QStringLiteral("photo.jpg")).toStdString();
        // DecodePicture applies the orientation: a 40 x 30 picture turned a quarter becomes 30 x
        // 40.
        QCOMPARE(ui::DecodePicture(path).size(), QSize(30, 40));
        const ui::ScreenPicture atHundred = ui::LoadPicture(path, 1.0);
        // The design size is the turned size at either ratio.
        QCOMPARE(atHundred.designSize, QSize(30, 40));
        const ui::ScreenPicture atTwoHundred = ui::LoadPicture(path, 2.0);
        QCOMPARE(atTwoHundred.designSize, QSize(30, 40));
        // At 2.0 the turned twin, 60 x 80, is loaded.
        QCOMPARE(atTwoHundred.image.size(), QSize(60, 80));
    }

    void MaximisedWindowRestoresToItsDesignedSizeCentred() {
        // 4560 x 3030 twips is 304 x 202 pixels; the window starts maximised yet centred for when
        // it is restored.
        const WindowDefinition definition{.name = "FormM",
                                          .caption = "",
                                          .clientWidth = 4560,
                                          .clientHeight = 3030,
                                          .startPosition = ui::StartPosition::CentreScreen,
                                          .state = ui::WindowState::Maximised};
        ui::Window window(definition, kTitle);
        window.ShowAndActivate();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.isMaximized());
        // An empty caption gives an empty title, not the program title.
        QCOMPARE(window.windowTitle(), QString());
        // normalGeometry is the rectangle the window takes when restored.
        const QRect normal = window.normalGeometry();
        QCOMPARE(normal.size(), QSize(304, 202));
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // Centred within one pixel of the primary screen's available area, allowing for an odd
        // leftover pixel.
        QVERIFY(qAbs(normal.center().x() - available.center().x()) <= 1);
        QVERIFY(qAbs(normal.center().y() - available.center().y()) <= 1);

        window.showNormal();
        // Restoring takes effect later; QTRY waits until the size arrives.
        QTRY_COMPARE(window.size(), QSize(304, 202));
    }

    void ShowingAnOpenWindowBringsItToTheFront() {
        ui::Window first(kSmall, kTitle);
        ui::Window second(kSmall, kTitle);
        // The window has no parent, so each is its own top-level window.
        QVERIFY(!first.parentWidget());
        first.ShowAndActivate();
        QVERIFY(QTest::qWaitForWindowActive(&first));
        second.ShowAndActivate();
        QVERIFY(QTest::qWaitForWindowActive(&second));
        first.Fields().Write("Text2", "kept");
        const QRect before = first.geometry();

        // Showing a window that is already open only raises and activates it.
        first.ShowAndActivate();
        QVERIFY(QTest::qWaitForWindowActive(&first));
        // The same geometry and kept text show it was neither moved nor rebuilt.
        QCOMPARE(first.geometry(), before);
        QCOMPARE(BoxText(first, "Text2"), QStringLiteral("kept"));
        // The other window stays open.
        QVERIFY(second.isVisible());
    }

    void BoldFontIsTheDesignFontOrTheExplicitFallback() {
        // Only the Bold975 style is expected to be bold.
        const QFont bold = ui::ControlFont(ui::FontStyle::Bold975);
        const QFont regular = ui::ControlFont(ui::FontStyle::Default);
        QVERIFY(bold.bold());
        QVERIFY(!regular.bold());
        // Where the design family is installed it is used at 9.75 points; otherwise both fonts are
        // expected to resolve to Liberation Sans, with bold larger in pixels.
        if (QFontDatabase::families().contains(QStringLiteral("MS Sans Serif"))) {
            QCOMPARE(bold.family(), QStringLiteral("MS Sans Serif"));
            QCOMPARE(bold.pointSizeF(), 9.75);
        } else {
            // QFontInfo reports the family actually resolved, not the one requested.
            QCOMPARE(QFontInfo(bold).family(), QStringLiteral("Liberation Sans"));
            QCOMPARE(QFontInfo(regular).family(), QStringLiteral("Liberation Sans"));
            QVERIFY(bold.pixelSize() > regular.pixelSize());
        }
        ui::Window window(kSmall, kTitle);
        // Text boxes use the Default style font.
        QCOMPARE(Find(window, "Text1")->font(), regular);
    }

    void CaptionFitFindsCutOffCaptions() {
        // At 15 twips a pixel, Label1 is (0, 60, 40, 40) and Text1 starts at y 75, so its second
        // line is covered; Label2 at (120, 60, 100, 40) has Text2 from y 80, below its one line.
        const ControlDefinition controls[] = {
            {.name = "Command1", .kind = ControlKind::Button, .text = "FITS", .rect = {0, 0, 1500, 375}},
            {.name = "Command2",
             .kind = ControlKind::Button,
             .text = "A CAPTION FAR TOO LONG FOR ITS BUTTON",
             .rect = {0, 450, 1500, 375}},
            {.name = "Label1",
             .kind = ControlKind::Label,
             .text = "TWO WORDS",
             .rect = {0, 900, 600, 600}},  // wraps to two lines, the second under Text1
            {.name = "Text1", .kind = ControlKind::TextBox, .rect = {0, 1125, 1500, 375}},
            {.name = "Label2",
             .kind = ControlKind::Label,
             .text = "SHORT",
             .rect = {1800, 900, 1500, 600}},  // one line above Text2
            {.name = "Text2", .kind = ControlKind::TextBox, .rect = {1800, 1200, 1500, 375}},
            {.name = "Label3",
             .kind = ControlKind::Label,
             .text = "HIDDEN UNDER",
             .rect = {150, 30, 15, 300}},  // wholly under Command1
            {.name = "Label4", .kind = ControlKind::Label, .text = "A LABEL TOO LOW", .rect = {1800, 0, 1500, 150}},
            // Too long for one line, but the button is tall enough for two.
            {.name = "Command3",
             .kind = ControlKind::Button,
             .text = "CALCULATE BASED ON VLAN",
             .rect = {0, 1500, 1500, 600}},
        };
        const WindowDefinition definition{
            .name = "FormC", .clientWidth = 3600, .clientHeight = 1800, .controls = controls};
        ui::Window window(definition, kTitle);
        QVERIFY(test_support::CaptionFits(*Find(window, "Command1")));
        QVERIFY(!test_support::CaptionFits(*Find(window, "Command2")));
        QVERIFY(!test_support::CaptionFits(*Find(window, "Label1")));
        QVERIFY(test_support::CaptionFits(*Find(window, "Label2")));
        // Label3 is 1 x 20 pixels at (10, 2), wholly inside Command1's (0, 0, 100, 25); a label
        // hidden entirely is expected to count as fitting.
        QVERIFY(test_support::CaptionFits(*Find(window, "Label3")));
        // Label4's 150 twips give a height of only 10 pixels.
        QVERIFY(!test_support::CaptionFits(*Find(window, "Label4")));
        QVERIFY(test_support::CaptionFits(*Find(window, "Command3")));
        // Command2, Label1 and Label4 are the three that do not fit.
        QCOMPARE(test_support::CaptionsThatDoNotFit(window).size(), 3);
    }
};

QTEST_MAIN(WindowTests)
#include "window_tests.moc"
