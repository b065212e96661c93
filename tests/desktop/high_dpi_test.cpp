// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include <QApplication>
#include <QRegion>
#include <QStyleFactory>
#include <QTest>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "orvane/form1.h"
#include "orvane/form1_definition.h"
#include "orvane/reference_pages.h"
#include "tandrel/form1.h"
#include "tests/support/caption_fit.h"
#include "tests/support/own_pictures.h"
#include "tests/support/qt_text.h"
#include "ui/picture.h"
#include "ui/twips.h"
#include "ui/window.h"

// Run with QT_SCALE_FACTOR set (2, 1.5): the windows keep their logical
// layout, and pictures fill their places as at 100 %: at 200 % from their
// twice-sized rendering one pixel to one, at 150 % smoothly scaled.
namespace {

using test_support::QtText;

// The scale the test runs at, as the environment asks for it.
qreal RequestedScale() {
    bool ok = false;
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? scale : 1.0;
}

QRect Logical(QWidget& window, const char* control) {
    auto* widget = static_cast<ui::Window&>(window).Control(control);
    if (!widget) {
        QTest::qFail(qPrintable(QtText("no control ") + QtText(control)), __FILE__, __LINE__);
        return {};
    }
    return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
}

// The part of a control (window coordinates) that no sibling stacked above it
// covers, as far as it runs from the control's corner.
QRect UncoveredFromCorner(QWidget& window, QWidget& control) {
    const QRect whole(control.mapTo(&window, QPoint(0, 0)), control.size());
    QRegion uncovered(whole);
    const QObjectList& siblings = control.parentWidget()->children();
    for (qsizetype i = siblings.indexOf(&control) + 1; i < siblings.size(); ++i) {
        if (auto* above = qobject_cast<QWidget*>(siblings[i]); above && above->isVisibleTo(&window)) {
            uncovered -= QRect(above->mapTo(&window, QPoint(0, 0)), above->size());
        }
    }
    for (const QRect& part : uncovered) {
        if (part.contains(whole.topLeft())) return part;
    }
    return {};
}

QRect Device(const QRect& logical, qreal ratio) {
    return QRect(qRound(logical.left() * ratio), qRound(logical.top() * ratio), qRound(logical.width() * ratio),
                 qRound(logical.height() * ratio));
}

// The window as a screen shows it, in device pixels.
QImage GrabDevice(QWidget& window) { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Within box (device pixels) of the grab, the picture's own pixels stand one
// to one from the box's corner, as far as both reach; beyond the picture's
// right edge, inside the box, the picture is not continued (not stretched).
void ExpectPictureAtCorner(const QImage& grab, const QRect& box, const QImage& picture) {
    QVERIFY(!picture.isNull());
    const QSize shown(std::min(box.width(), picture.width()), std::min(box.height(), picture.height()));
    const QImage expected = picture.copy(QRect(QPoint(0, 0), shown)).convertToFormat(QImage::Format_RGB32);
    const QImage actual = grab.copy(QRect(box.topLeft(), shown));
    int differing = 0;
    QRect where;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                ++differing;
                where |= QRect(x, y, 1, 1);
            }
        }
    }
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 of %2 pixels differ, within %3,%4 %5x%6")
                                            .arg(differing)
                                            .arg(shown.width() * shown.height())
                                            .arg(where.x())
                                            .arg(where.y())
                                            .arg(where.width())
                                            .arg(where.height())));
}

// How alike two pictures of one size are: the mean absolute difference per
// colour channel (0 to 255), and the correlation of their channel values.
struct Likeness {
    double meanDifference = 0;
    double correlation = 0;
};

Likeness Compare(const QImage& a, const QImage& b) {
    double sumA = 0, sumB = 0, sumAA = 0, sumBB = 0, sumAB = 0, difference = 0;
    long long n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb pa = a.pixel(x, y);
            const QRgb pb = b.pixel(x, y);
            for (const auto& [va, vb] :
                 {std::pair{qRed(pa), qRed(pb)}, {qGreen(pa), qGreen(pb)}, {qBlue(pa), qBlue(pb)}}) {
                sumA += va;
                sumB += vb;
                sumAA += double(va) * va;
                sumBB += double(vb) * vb;
                sumAB += double(va) * vb;
                difference += std::abs(va - vb);
                ++n;
            }
        }
    }
    const double covariance = sumAB / n - (sumA / n) * (sumB / n);
    const double spread = std::sqrt((sumAA / n - (sumA / n) * (sumA / n)) * (sumBB / n - (sumB / n) * (sumB / n)));
    return {difference / n, spread > 0 ? covariance / spread : (difference == 0 ? 1.0 : 0.0)};
}

// Where logical (window coordinates) shows the picture at resource from its
// corner: the grab of that place, brought back to 100 %, against what 100 %
// shows there, the stored picture one pixel to one.
void ExpectLikeAtOneHundredPercent(const QString& what, const QImage& grab, const QRect& logical,
                                   std::string_view resource) {
    const qreal ratio = RequestedScale();
    const QImage single = ui::DecodePicture(resource).convertToFormat(QImage::Format_RGB32);
    const QSize shown(std::min(logical.width(), single.width()), std::min(logical.height(), single.height()));
    const QImage atHundred = single.copy(QRect(QPoint(0, 0), shown));
    const QImage scaled = grab.copy(Device(QRect(logical.topLeft(), shown), ratio))
                              .scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    const Likeness likeness = Compare(scaled, atHundred);
    qInfo("%s at %g: mean difference %.2f of 255, correlation %.3f", qPrintable(what), ratio, likeness.meanDifference,
          likeness.correlation);
    // At 200 % the twice-sized rendering is halved by the comparison alone; at
    // other ratios it is scaled smoothly for the screen, then again here, and
    // blurs a little more.
    const double mostDifference = ratio == 2.0 ? 6.0 : 10.0;
    QVERIFY2(likeness.meanDifference < mostDifference && likeness.correlation >= 0.8, qPrintable(what));
}

}  // namespace

class HighDpiTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        const qreal scale = RequestedScale();
        QVERIFY2(scale > 1.0, "run with QT_SCALE_FACTOR above 1");
        orvane::Form1 form;
        QCOMPARE(form.Window().devicePixelRatio(), scale);
    }

    void ControlsKeepTheirLogicalRectangles_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("twips");
        // Rectangles from the window tables, from the client area's corner
        // (controls in a frame: the frame's corner plus theirs).
        QTest::newRow("orvane Text2") << QtText("orvane") << QtText("Text2") << QRect(1920, 600, 1935, 375);
        QTest::newRow("orvane Command9") << QtText("orvane") << QtText("Command9") << QRect(12360, 5640, 2415, 495);
        QTest::newRow("orvane Text7 in Frame2")
            << QtText("orvane") << QtText("Text7") << QRect(120 + 1800, 3600 + 600, 2175, 375);
        QTest::newRow("orvane Picture3") << QtText("orvane") << QtText("Picture3") << QRect(4320, 1320, 10575, 735);
        QTest::newRow("tandrel Text2") << QtText("tandrel") << QtText("Text2") << QRect(1920, 600, 1935, 375);
        QTest::newRow("tandrel Command15") << QtText("tandrel") << QtText("Command15") << QRect(0, 6840, 5295, 375);
        QTest::newRow("tandrel Text1 in Frame1")
            << QtText("tandrel") << QtText("Text1") << QRect(960, 2520 + 840, 3135, 495);
    }

    void ControlsKeepTheirLogicalRectangles() {
        QFETCH(QString, program);
        QFETCH(QString, control);
        QFETCH(QRect, twips);
        const QRect expected = ui::PixelRect({twips.x(), twips.y(), twips.width(), twips.height()});
        // Sums of rounded parts for controls inside frames: allow one pixel.
        const auto near = [](const QRect& a, const QRect& b) {
            return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1 && a.size() == b.size();
        };
        QRect actual;
        QSize client;
        if (program == QLatin1String("orvane")) {
            orvane::Form1 form;
            actual = Logical(form.Window(), qPrintable(control));
            client = form.Window().size();
        } else {
            tandrel::Form1 form;
            actual = Logical(form.Window(), qPrintable(control));
            client = form.Window().size();
        }
        QVERIFY2(near(actual, expected), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                        .arg(actual.x())
                                                        .arg(actual.y())
                                                        .arg(actual.width())
                                                        .arg(actual.height())));
        QVERIFY(QRect(QPoint(0, 0), client).contains(actual));
    }

    void WindowsGrabAtTheScreensPixelDensity() {
        tandrel::Form1 form;
        const QSize logical = form.Window().size();
        QCOMPARE(logical, QSize(ui::TwipsToPixels(10380), ui::TwipsToPixels(7575)));
        const QImage grab = GrabDevice(form.Window());
        QCOMPARE(grab.size(), Device(QRect(QPoint(0, 0), logical), RequestedScale()).size());
    }

    void CaptionsStayReadableWhole() {
        orvane::Form1 orvaneForm;
        QCOMPARE(test_support::CaptionsThatDoNotFit(orvaneForm.Window()), QStringList());
        tandrel::Form1 tandrelForm;
        QCOMPARE(test_support::CaptionsThatDoNotFit(tandrelForm.Window()), QStringList());
    }

    // Every picture box of the main window and of the pages holds the
    // rendering nearer the screen's ratio: the twice-sized one from 1.5 up.
    // At 200 % it is drawn pixel for pixel from the box's corner.
    void PictureBoxesHoldTheTwiceSizedRendering() {
        const qreal ratio = RequestedScale();
        std::vector<const ui::WindowDefinition*> definitions = {&orvane::Form1Definition()};
        for (const ui::WindowDefinition& page : orvane::ReferencePageDefinitions()) definitions.push_back(&page);
        int boxes = 0;
        for (const ui::WindowDefinition* definition : definitions) {
            ui::Window window(*definition, QtText("orvane"));
            window.resize(1280, 960);
            const QImage grab = GrabDevice(window);
            for (const ui::ControlDefinition& control : definition->controls) {
                auto* box = qobject_cast<ui::PictureBox*>(window.Control(control.name));
                if (box == nullptr) continue;
                ++boxes;
                if (test_support::IsOperatorsPicture(control.picture)) continue;
                const ui::ScreenPicture& picture = box->Picture();
                QCOMPARE(picture.image.size(), picture.designSize * 2);
                if (ratio == 2.0) {
                    ExpectPictureAtCorner(grab, Device(UncoveredFromCorner(window, *box), ratio), picture.image);
                }
            }
        }
        QCOMPARE(boxes, 3 + 12);  // three banners; the pages' boxes
    }

    // Each picture area of the main window and of every page, its grab
    // brought back to 100 %, matches the picture as 100 % shows it: closely,
    // and with no gap where the picture filled its place.
    void PicturesLookAsAtOneHundredPercent() {
        std::vector<std::pair<QString, std::unique_ptr<ui::Window>>> windows;
        windows.emplace_back(QtText("Form1"),
                             std::make_unique<ui::Window>(orvane::Form1Definition(), QtText("orvane")));
        for (const ui::WindowDefinition& page : orvane::ReferencePageDefinitions()) {
            windows.emplace_back(QtText(page.name), std::make_unique<ui::Window>(page, QtText("orvane")));
        }
        for (const auto& [name, window] : windows) {
            window->resize(1280, 960);
            const QImage grab = GrabDevice(*window);
            const ui::WindowDefinition& definition = name == QLatin1String("Form1")
                                                         ? orvane::Form1Definition()
                                                         : *orvane::FindReferencePage(name.toStdString());
            if (!definition.backgroundPicture.empty() &&
                !test_support::IsOperatorsPicture(definition.backgroundPicture)) {
                ExpectLikeAtOneHundredPercent(name + QStringLiteral(" background"), grab,
                                              QRect(QPoint(0, 0), window->size()), definition.backgroundPicture);
            }
            for (const ui::ControlDefinition& control : definition.controls) {
                if (control.picture.empty() || test_support::IsOperatorsPicture(control.picture)) continue;
                ExpectLikeAtOneHundredPercent(name + QLatin1Char(' ') + QtText(control.name), grab,
                                              UncoveredFromCorner(*window, *window->Control(control.name)),
                                              control.picture);
            }
        }
    }
};

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orvane"));
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(fusion);
    }
    HighDpiTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "high_dpi_test.moc"
