// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

#include "orvane/form1.h"
#include "orvane/reference_pages.h"
#include "tests/orvane/orvane_test_support.h"
#include "tests/support/notice_recorder.h"
#include "ui/picture.h"
#include "ui/twips.h"

using test_support::QtText;

namespace {

// A picture box a page must have: the object name it is looked up by with findChild, and the exact
// geometry it must have inside the page.
struct BoxPlacement {
    const char* name;
    QRect rect;
};

// What each reference button opens and where the page shows its picture.
struct PageCase {
    // Object name of the main window's button that is clicked to open the page.
    const char* button;
    // The page's name: the window title it must show, the name passed to OpenWindow and IsCreated,
    // and the data-row tag.
    const char* page;
    // Resource path loaded into a QImage; the boxes and the client-area corner are compared
    // against it pixel by pixel.
    const char* picture;
    // True when the client-area corner above the first box must show the picture, and false when
    // it must not.
    bool background;
    // Every picture box the page has; the count is compared exactly, so an empty list means the
    // page must have no box at all.
    std::vector<BoxPlacement> boxes;
    // Only when true is the restored window's centre compared with the centre of the screen's
    // available area.
    bool centred = false;
};

// Built once, on the first call, and shared by the data function and the tests. Rows are looked up
// by position, so PageCases()[5] in ReopeningAClosedPageBuildsItAfresh depends on the Form8 row
// staying sixth. Form7 has no row.
const std::vector<PageCase>& PageCases() {
    static const std::vector<PageCase> cases = {
        {"Command2", "Form2", ":/orvane/form2.jpg", false, {{"Picture1", ui::PixelRect({2640, 1560, 12975, 7575})}}},
        {"Command22", "Form3", ":/orvane/form3.bmp", false, {{"Picture1", ui::PixelRect({2280, 120, 13215, 11295})}}},
        {"Command25", "Form4", ":/orvane/form4.bmp", false, {{"Picture1", ui::PixelRect({3120, 1680, 8655, 7695})}}},
        {"Command26", "Form5", ":/orvane/form5.bmp", false, {{"Picture1", ui::PixelRect({3480, 960, 9255, 9615})}}},
        {"Command27", "Form6", ":/orvane/form6.bmp", true, {{"Picture1", ui::PixelRect({720, 480, 615, 135})}}},
        {"Command3", "Form8", ":/orvane/form8.bmp", true, {}, true},
        {"Command4", "Form9", ":/orvane/form9.jpg", true, {}, true},
        {"Command5", "Form10", ":/orvane/form10.bmp", true, {}},
        {"Command1", "Form11", ":/orvane/form11.jpg", true, {}},
        {"Command7", "Form12", ":/orvane/form12.bmp", true, {}},
        {"Command8", "Form13", ":/orvane/form13.bmp", true, {}},
        {"Command10",
         "Form14",
         ":/orvane/form14.bmp",
         false,
         {{"Picture1", ui::PixelRect({1200, 960, 16335, 8895})}, {"Picture2", ui::PixelRect({600, 240, 255, 15})}},
         true},
        {"Command11", "Form15", ":/orvane/form15.bmp", false, {{"Picture1", ui::PixelRect({1080, 960, 16215, 9015})}}},
        {"Command12", "Form16", ":/orvane/form16.bmp", false, {{"Picture1", ui::PixelRect({1320, 1200, 16215, 9135})}}},
        {"Command14", "Form17", ":/orvane/form17.bmp", false, {{"Picture1", ui::PixelRect({960, 720, 16575, 10815})}}},
        {"Command15", "Form18", ":/orvane/form18.bmp", false, {{"Picture1", ui::PixelRect({1800, 1800, 16095, 7215})}}},
        {"Command23", "Form19", ":/orvane/form19.bmp", false, {{"Picture1", ui::PixelRect({3240, 1080, 13095, 7455})}}},
    };
    return cases;
}

// Includes Form7, which no row opens. Because ReferenceButtonOpensItsPage expects every name
// except the row's own page to be uncreated, Form7 must stay uncreated after any button press.
const char* const kAllPages[] = {"Form2",  "Form3",  "Form4",  "Form5",  "Form6",  "Form7",
                                 "Form8",  "Form9",  "Form10", "Form11", "Form12", "Form13",
                                 "Form14", "Form15", "Form16", "Form17", "Form18", "Form19"};

// Counts only top-level widgets that are ui::Window. There is no visibility check, so a hidden
// window, or a closed one still waiting for deletion, is counted until FlushDeletes has run.
std::vector<ui::Window*> LiveWindows() {
    std::vector<ui::Window*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<ui::Window*>(widget)) windows.push_back(window);
    }
    return windows;
}

// Matches the object name, not the title. Only visible widgets count, so a closed page that has
// not yet been deleted gives 0.
int VisibleTopLevelsNamed(const QString& name) {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible()) ++count;
    }
    return count;
}

// Counts across every widget of the application, including those left over from earlier tests.
// NoPageIsBuiltBeforeItsButton calls FlushDeletes first so that those do not add to the count.
int LivePictureBoxes() {
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (qobject_cast<ui::PictureBox*>(widget)) ++count;
    }
    return count;
}

// Delivers pending deleteLater events at once, without running the event loop. After this call a
// closed page's QPointer reads null, and the window counts leave out windows from earlier tests.
void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class ReferencePageTest : public QObject {
    Q_OBJECT

private:
    // Each test gets its own Form1, shown before any button is clicked, and destroyed when the
    // returned pointer goes out of scope at the end of the test.
    std::unique_ptr<orvane::Form1> ShownForm() {
        auto form = std::make_unique<orvane::Form1>();
        form->Show();
        return form;
    }

    // The page as the page table places it: maximised, its restored client
    // area 4560 x 3030 twips, its picture at each box's corner or behind it.
    static void CheckPageWindow(ui::Window& page, const PageCase& c) {
        QCOMPARE(page.windowTitle(), QString::fromUtf8(c.page));
        QVERIFY(page.isVisible());
        QVERIFY(page.isMaximized());
        // The page must be its own top-level window, not a child of the main window.
        QVERIFY(page.parentWidget() == nullptr);
        // The window is maximised, so its restored size is read from normalGeometry(); size()
        // would give the maximised size.
        QCOMPARE(page.normalGeometry().size(), QSize(304, 202));
        if (c.centred) {
            const QPoint centre = page.screen()->availableGeometry().center();
            // The tolerance is the summed x and y offset: an offset of (1, 1) passes and an offset
            // of (2, 1) fails.
            QVERIFY((page.normalGeometry().center() - centre).manhattanLength() <= 2);
        }
        const QImage picture(QString::fromUtf8(c.picture));
        QVERIFY2(!picture.isNull(), c.picture);
        // For operator pictures the pixel comparisons are skipped, and only the box count and
        // geometry are checked.
        const bool rendered = !test_support::IsOperatorsPicture(c.picture);

        // findChildren searches the page recursively, so a box nested anywhere in the page adds to
        // the count.
        const auto boxes = page.findChildren<ui::PictureBox*>();
        QCOMPARE(boxes.size(), static_cast<qsizetype>(c.boxes.size()));
        // Starts at the page height, so a page with no boxes has its corner limited only by the
        // page and picture sizes.
        int firstBoxTop = page.height();
        for (const BoxPlacement& placement : c.boxes) {
            auto* box = page.findChild<ui::PictureBox*>(QString::fromUtf8(placement.name));
            QVERIFY2(box, placement.name);
            QCOMPARE(box->geometry(), placement.rect);
            // The part of the picture that can appear in the box, in the box's own coordinates.
            // For example, a 200x100 box with a 300x50 picture gives a 200x50 area.
            const QRect shown = QRect(QPoint(0, 0), box->size()).intersected(picture.rect());
            QVERIFY2(!rendered || orvane_test::ShowsPictureCorner(*box, shown, picture), placement.name);
            firstBoxTop = std::min(firstBoxTop, placement.rect.top());
        }
        // The client-area corner shows the picture only when it is the
        // page's background; above the first box nothing covers it.
        const QRect corner(0, 0, std::min(page.width(), picture.width()), std::min(firstBoxTop, picture.height()));
        // The result must match the row in both directions: background pages must show the
        // picture, and the others must not.
        if (rendered) QCOMPARE(orvane_test::ShowsPictureCorner(page, corner, picture), c.background);
    }

private slots:
    // Passes only the row index. The test reads the row from PageCases(), and each row is tagged
    // by its page name.
    void ReferenceButtonOpensItsPage_data() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < PageCases().size(); ++i) QTest::newRow(PageCases()[i].page) << static_cast<int>(i);
    }
    void ReferenceButtonOpensItsPage() {
        QFETCH(int, row);
        const PageCase& c = PageCases()[static_cast<std::size_t>(row)];
        const auto form = ShownForm();
        ClickButton(form->Window(), c.button);
        // The click is expected to have built and shown the page, which OpenWindow returns.
        ui::Window* page = form->Pages().OpenWindow(c.page);
        QVERIFY(page);
        CheckPageWindow(*page, c);
        // QTRY_COMPARE polls because a window becomes active asynchronously.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(page));
        for (const char* other : kAllPages) {
            // One click builds exactly its own page and no other.
            QCOMPARE(form->Pages().IsCreated(other), QByteArray(other) == c.page);
        }
        // The main window stays usable beside it.
        QVERIFY(form->Window().isVisible());
        // Uses a fixed input and its expected output in the main window after the page opens, to
        // show the main window still computes.
        SetBoxText(form->Window(), "Text2", "176");
        ClickButton(form->Window(), "Command6");
        QCOMPARE(BoxText(form->Window(), "Text4"), QStringLiteral("2"));
    }

    void NoPageIsBuiltBeforeItsButton() {
        FlushDeletes();
        const auto form = ShownForm();
        // Only the main window exists, so no page was built when the form was constructed.
        QCOMPARE(LiveWindows().size(), std::size_t{1});
        // The main window's three banners are the only pictures decoded.
        QCOMPARE(LivePictureBoxes(), 3);
        // Checks every page name, including Form7.
        for (const char* page : kAllPages) QVERIFY(!form->Pages().IsCreated(page));
        ClickButton(form->Window(), "Command26");
        const auto windows = LiveWindows();
        // One click adds exactly one window.
        QCOMPARE(windows.size(), std::size_t{2});
        QVERIFY(form->Pages().OpenWindow("Form5"));
        // Form5's row has one box, so the count goes from 3 to 4.
        QCOMPARE(LivePictureBoxes(), 4);
    }

    void SecondPressBringsTheSameWindowToFront() {
        const auto form = ShownForm();
        ClickButton(form->Window(), "Command22");
        QPointer<ui::Window> first = form->Pages().OpenWindow("Form3");
        QVERIFY(first);
        ClickButton(form->Window(), "Command25");
        // Opening a second page moves activation away from Form3, so the later check shows the
        // second press really brings Form3 back.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(form->Pages().OpenWindow("Form4")));
        ClickButton(form->Window(), "Command22");
        // A second press reuses the live window instead of building another one.
        QCOMPARE(form->Pages().OpenWindow("Form3"), first.data());
        QCOMPARE(VisibleTopLevelsNamed("Form3"), 1);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(first.data()));
        // Bringing Form3 forward does not close Form4.
        QVERIFY(form->Pages().OpenWindow("Form4"));
    }

    void ReopeningAClosedPageBuildsItAfresh() {
        const auto form = ShownForm();
        ClickButton(form->Window(), "Command3");
        QPointer<ui::Window> first = form->Pages().OpenWindow("Form8");
        QVERIFY(first);
        // Restores the window and gives it an unusual geometry. If the rebuilt page kept this
        // placement, CheckPageWindow would fail on the restored size.
        first->showNormal();
        first->setGeometry(10, 10, 500, 400);
        // close() returns true only when the window accepted the close.
        QVERIFY(first->close());
        FlushDeletes();
        QVERIFY2(first.isNull(), "closing a page frees its window");
        QVERIFY(form->Pages().IsCreated("Form8"));
        // IsCreated stays true after the window is freed, while OpenWindow returns null. Created
        // records that the page was once built; OpenWindow reports only a live window.
        QVERIFY(!form->Pages().OpenWindow("Form8"));

        ClickButton(form->Window(), "Command3");
        ui::Window* second = form->Pages().OpenWindow("Form8");
        QVERIFY(second);
        // Row 5 is Form8. The rebuilt page must be back at the table's placement, not at the
        // geometry set before closing.
        CheckPageWindow(*second, PageCases()[5]);
        QCOMPARE(VisibleTopLevelsNamed("Form8"), 1);
    }

    void PagesOpenAndCloseIndependently() {
        const auto form = ShownForm();
        ClickButton(form->Window(), "Command1");
        ClickButton(form->Window(), "Command14");
        QPointer<ui::Window> form11 = form->Pages().OpenWindow("Form11");
        QPointer<ui::Window> form17 = form->Pages().OpenWindow("Form17");
        // Two different pages must be two different window objects.
        QVERIFY(form11 && form17 && form11 != form17);
        form11->close();
        FlushDeletes();
        QVERIFY(form11.isNull());
        // Closing Form11 leaves Form17 visible and still returned by OpenWindow.
        QVERIFY(form17 && form17->isVisible());
        QCOMPARE(form->Pages().OpenWindow("Form17"), form17.data());
    }

    void Form7IsCarriedButNeverShown() {
        const auto form = ShownForm();
        // Clicks every button in the table. Command3's page is Form8, so no click in the table
        // opens Form7.
        for (const PageCase& c : PageCases()) ClickButton(form->Window(), c.button);
        for (const PageCase& c : PageCases()) QVERIFY2(form->Pages().OpenWindow(c.page), c.page);
        QVERIFY(!form->Pages().IsCreated("Form7"));
        QCOMPARE(VisibleTopLevelsNamed("Form7"), 0);
        // The main window plus the 17 pages of the table gives 18.
        QCOMPARE(LiveWindows().size(), std::size_t{18});
        const auto definitions = orvane::ReferencePageDefinitions();
        const auto form7 = std::find_if(definitions.begin(), definitions.end(),
                                        [](const ui::WindowDefinition& d) { return d.name == "Form7"; });
        QVERIFY(form7 != definitions.end());
        // Form7's definition is still present, with Form2's picture as its background, even though
        // no button opens it.
        QCOMPARE(QtText(form7->backgroundPicture), QStringLiteral(":/orvane/form2.jpg"));
    }
};

// Runs the application's own event loop: closing the main window while two
// pages are open must not end it; closing the second page must.
class ProgramEndTest : public QObject {
    Q_OBJECT

private slots:
    void ProgramEndsWhenTheLastPageCloses() {
        FlushDeletes();
        // Set explicitly, since ending the loop depends on the last visible window closing.
        QApplication::setQuitOnLastWindowClosed(true);
        auto form = std::make_unique<orvane::Form1>();
        form->Show();
        ClickButton(form->Window(), "Command2");
        ClickButton(form->Window(), "Command10");
        QPointer<ui::Window> form2 = form->Pages().OpenWindow("Form2");
        QPointer<ui::Window> form14 = form->Pages().OpenWindow("Form14");
        QVERIFY(form2 && form14);

        // One step on each pass of the loop, and a number of passes rather
        // than a time for the loop to end in, so that a busy machine is never
        // taken for a fault.
        constexpr int kPassesAfterTheLast = 1000;
        QStringList steps;
        int passes = 0;
        bool stillRunning = false;
        QTimer eachPass;  // a zero timer fires once on every pass of the loop
        // Pass 1 closes the main window, pass 2 closes Form2, and pass 3 closes Form14. If the
        // loop is still running after pass 1003, the test forces it to end with status 1.
        QObject::connect(&eachPass, &QTimer::timeout, [&] {
            ++passes;
            if (passes == 1) {
                form->Window().close();
                steps << "main window closed";
            } else if (passes == 2) {
                // bool(QPointer) is true while the window object still exists, so this counts the
                // pages not yet deleted.
                steps << QStringLiteral("running, %1 pages open").arg(int(bool(form2)) + int(bool(form14)));
                form2->close();
            } else if (passes == 3) {
                steps << QStringLiteral("running, %1 page open").arg(int(bool(form2)) + int(bool(form14)));
                form14->close();
                steps << "last page closed";
            } else if (passes > 3 + kPassesAfterTheLast) {
                stillRunning = true;
                // The nonzero status makes the status check fail as well as stillRunning.
                QApplication::exit(1);
            }
        });
        eachPass.start(0);
        // Returns the exit code: 0 when the loop ends because the last window closed, or 1 from
        // the forced exit.
        const int status = QApplication::exec();
        // Stops the timer so it cannot fire in a later event loop.
        eachPass.stop();

        QVERIFY2(!stillRunning, "the event loop went on after the last page closed");
        QCOMPARE(status, 0);
        QCOMPARE(steps, QStringList({"main window closed", "running, 2 pages open", "running, 1 page open",
                                     "last page closed"}));
        // Closing the main window did not free it; the program's object owns it.
        QVERIFY(!form->Window().isVisible());
    }
};

}  // namespace

// Called from the test main. qExec returns 0 when every test function passed.
int RunReferencePageTests(int argc, char** argv) {
    ReferencePageTest test;
    return QTest::qExec(&test, argc, argv);
}

// Must run after every other suite, because it runs QApplication::exec until the loop ends.
int RunProgramEndTests(int argc, char** argv) {
    ProgramEndTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "reference_page_test.moc"
