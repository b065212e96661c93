// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <map>
#include <memory>

#include "tandrel/directory_rows.h"
#include "tandrel/form1.h"
#include "tandrel/form1_definition.h"
#include "tests/support/caption_fit.h"
#include "tests/support/notice_recorder.h"
#include "tests/support/qt_text.h"
#include "ui/twips.h"

namespace {

using test_support::QtText;

// The ten text boxes that AllBoxes snapshots and whose opening texts are checked. Text12 opens
// empty and the rest open with one blank; Text6, Text11 and Text13 are asserted not to exist.
const char* const kBoxes[] = {"Text1", "Text2", "Text3", "Text4",  "Text5",
                              "Text7", "Text8", "Text9", "Text10", "Text12"};

}  // namespace

class Form1Test : public QObject {
    Q_OBJECT

private:
    // Made and shown anew by init before each test and destroyed by cleanup, so no display text,
    // frame visibility or window variables carry from one test to the next.
    std::unique_ptr<tandrel::Form1> form_;

    ui::Window& Window() { return form_->Window(); }
    // Yields null when no child has that object name; callers that dereference the result rely on
    // the name being present.
    QWidget* Named(const char* name) { return Window().findChild<QWidget*>(QString::fromLatin1(name)); }
    void Press(std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) ClickButton(Window(), button);
    }
    // Keyed by box name so two snapshots compare with == and show whether a run of presses changed
    // any of the ten boxes.
    std::map<QString, QString> AllBoxes() {
        std::map<QString, QString> boxes;
        for (const char* box : kBoxes) boxes.emplace(QString::fromLatin1(box), BoxText(Window(), box));
        return boxes;
    }
    // The widget drawn on top at the centre of a control's rectangle.
    QWidget* TopmostAtCentreOf(const char* name) {
        QWidget* control = Named(name);
        // childAt takes a point in the window's coordinates, so the centre is mapped up from the
        // control's own coordinates. It returns the deepest visible child there, so any sibling
        // stacked above the control is what comes back.
        return Window().childAt(control->mapTo(&Window(), control->rect().center()));
    }
    // Whether the widget seen at point is the control or lies inside it.
    static bool IsOrInside(const QWidget* seen, const QWidget* control) {
        // A null seen, meaning no child at that point, counts as not inside.
        return seen && (seen == control || control->isAncestorOf(seen));
    }

private slots:
    // Waiting for exposure makes geometry, isVisible and childAt reflect a window that is really
    // on screen.
    void init() {
        form_ = std::make_unique<tandrel::Form1>();
        form_->Show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window()));
    }
    void cleanup() { form_.reset(); }

    // For each defined control this checks the pixel rectangle converted by ui::PixelRect, the
    // parent (the named frame, or the window when frame is empty), the widget class for its kind,
    // and the shown text.
    void EveryControlStandsWhereDefined() {
        const ui::WindowDefinition& definition = tandrel::Form1Definition();
        for (const ui::ControlDefinition& control : definition.controls) {
            const QString name = QtText(control.name);
            QWidget* widget = Window().findChild<QWidget*>(name);
            QVERIFY2(widget, qPrintable(name));
            QCOMPARE(widget->geometry(), ui::PixelRect(control.rect));
            const QWidget* expectedParent = control.frame.empty() ? &Window() : Named(control.frame.data());
            QCOMPARE(widget->parentWidget(), expectedParent);
            QString text;
            switch (control.kind) {
            case ui::ControlKind::Label:
                QVERIFY2(qobject_cast<QLabel*>(widget), qPrintable(name));
                text = static_cast<QLabel*>(widget)->text();
                break;
            case ui::ControlKind::TextBox:
                QVERIFY2(qobject_cast<QLineEdit*>(widget), qPrintable(name));
                text = static_cast<QLineEdit*>(widget)->text();
                break;
            case ui::ControlKind::Button:
                QVERIFY2(qobject_cast<QPushButton*>(widget), qPrintable(name));
                text = static_cast<QPushButton*>(widget)->text();
                break;
            case ui::ControlKind::Frame:
                // A frame that is not a QGroupBox has no title, so its expected text is compared
                // with itself and only geometry and parent are really checked.
                text =
                    qobject_cast<QGroupBox*>(widget) ? static_cast<QGroupBox*>(widget)->title() : QtText(control.text);
                break;
            // The definition for this window must contain no picture box; meeting one fails the
            // test.
            case ui::ControlKind::PictureBox: QFAIL("no picture box on this window"); break;
            }
            QCOMPARE(text, QtText(control.text));
        }
    }

    void DefinitionNamesTheWindowAndItsKeys() {
        const ui::WindowDefinition& definition = tandrel::Form1Definition();
        QCOMPARE(QtText(definition.caption), QStringLiteral("TANDREL"));
        QCOMPARE(Window().windowTitle(), QStringLiteral("TANDREL"));
        // Compared as a raw value against the definition; the window's own palette is not examined
        // here.
        QCOMPARE(definition.backColour, 0x00FFC0C0u);
        // Keys are found by name, with their own captions.
        const std::pair<const char*, const char*> keys[] = {
            {"Command10", " 0"}, {"Command2", " 1"}, {"Command1", " 4"}, {"y", "+/-"},
            {"Command14", "="},  {"Command21", "C"}, {"Command12", "/"}, {"Command15", "TOGGLE CALCULATOR"},
        };
        for (const auto& [name, caption] : keys) {
            auto* button = qobject_cast<QPushButton*>(Named(name));
            QVERIFY2(button, name);
            QCOMPARE(button->text(), QString::fromLatin1(caption));
        }
        QCOMPARE(Named("Command6")->parentWidget(), &Window());
        QCOMPARE(Named("Text1")->parentWidget(), Named("Frame1"));
        QCOMPARE(Named("Command13")->parentWidget(), Named("Frame2"));
        // alignment() returns flags, so the right-alignment bit is tested alone.
        QVERIFY(static_cast<QLineEdit*>(Named("Text1"))->alignment() & Qt::AlignRight);
    }

    void OpensWithInitialTextsAndFocusOnClear() {
        for (const char* box : kBoxes) {
            // Text12 opens empty and every other box opens with a single blank.
            QCOMPARE(BoxText(Window(), box), QString::fromLatin1(std::string_view(box) == "Text12" ? "" : " "));
        }
        QVERIFY(!Named("Text6") && !Named("Text11") && !Named("Text13"));
        QVERIFY(Window().IsFrameVisible("Frame1"));
        QVERIFY(Named("Text1")->isVisible());
        // Checked first so the objectName call below does not dereference null.
        QVERIFY(Window().focusWidget());
        QCOMPARE(Window().focusWidget()->objectName(), QStringLiteral("Command21"));
        // Then on in tab-index order: "=", the display, "*".
        QWidget* next = Named("Command21");
        // nextInFocusChain follows tab order, so each step must land on the next named control.
        for (const char* name : {"Command14", "Text1", "Command18"}) {
            next = next->nextInFocusChain();
            QCOMPARE(next->objectName(), QString::fromLatin1(name));
        }
        // All four window variables start at 0.
        QCOMPARE(form_->WindowVariables().port48, 0);
        QCOMPARE(form_->WindowVariables().port24, 0);
        QCOMPARE(form_->WindowVariables().pendingOperand, 0);
        QCOMPARE(form_->WindowVariables().pendingOperator, 0);
    }

    void OpensAtDesignSizeCentred() {
        QVERIFY(!Window().isMaximized());
        // 692 by 505 is the design size in pixels.
        QCOMPARE(Window().size(), QSize(692, 505));
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint offset = Window().geometry().center() - available.center();
        // A Manhattan distance of at most 2 pixels absorbs rounding when a size or the screen area
        // is odd.
        QVERIFY2(offset.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("off centre by %1,%2").arg(offset.x()).arg(offset.y())));
    }

    void KeypadComputesFromItsButtons() {
        // Command8 is the 5 key and appends to the opening blank, giving " 5".
        Press({"Command8"});
        QCOMPARE(BoxText(Window(), "Text1"), QStringLiteral(" 5"));
        // "+" stores 5 as operand with code 1 and empties the display. 3 is typed, and "=" gives 5
        // + 3 = 8.
        Press({"Command16", "Command3", "Command14"});
        QCOMPARE(BoxText(Window(), "Text1"), QStringLiteral("8"));
        QCOMPARE(form_->WindowVariables().pendingOperand, 5);
        QCOMPARE(form_->WindowVariables().pendingOperator, 1);
        // A repeated "=" adds the kept operand again: 8 + 5 = 13.
        Press({"Command14"});
        QCOMPARE(BoxText(Window(), "Text1"), QStringLiteral("13"));
        // Every digit key appends its own digit, without its caption's blank.
        Press({"Command21", "Command10", "Command2", "Command7", "Command3", "Command1", "Command8", "Command4",
               "Command11", "Command9", "Command5"});
        QCOMPARE(BoxText(Window(), "Text1"), QStringLiteral("0123456789"));
        // C empties the display. Then 4, "/", 2 and "=" give 4 / 2 = 2.
        Press({"Command21", "Command1", "Command12", "Command7", "Command14"});
        QCOMPARE(BoxText(Window(), "Text1"), QStringLiteral("2"));
        // "*" stores 2, 7 is typed, "=" gives 14, and y negates it to -14.
        Press({"Command18", "Command11", "Command14", "y"});
        QCOMPARE(BoxText(Window(), "Text1"), QStringLiteral("-14"));
        // "-" stores -14 with code 2, 6 is typed, and "=" gives -14 - 6 = -20.
        Press({"Command17", "Command4", "Command14"});
        QCOMPARE(BoxText(Window(), "Text1"), QStringLiteral("-20"));
        QCOMPARE(form_->WindowVariables().pendingOperand, -14);
        QCOMPARE(form_->WindowVariables().pendingOperator, 2);
    }

    void ToggleTwiceHidesThenShowsKeypadAsItWas() {
        // This enters 7 + 2 so that a pending operand and operator exist across the two toggles.
        Press({"Command11", "Command16", "Command7"});
        const QString display = BoxText(Window(), "Text1");
        Press({"Command15"});
        // Hiding Frame1 hides its children, the display and "=", while the toggle key itself stays
        // visible.
        QVERIFY(!Window().IsFrameVisible("Frame1"));
        QVERIFY(!Named("Text1")->isVisible());
        QVERIFY(!Named("Command14")->isVisible());
        QVERIFY(Named("Command15")->isVisible());
        QCOMPARE(BoxText(Window(), "Text1"), display);
        Press({"Command15"});
        QVERIFY(Window().IsFrameVisible("Frame1"));
        QVERIFY(Named("Text1")->isVisible());
        QCOMPARE(BoxText(Window(), "Text1"), display);
        QCOMPARE(form_->WindowVariables().pendingOperand, 7);
        QCOMPARE(form_->WindowVariables().pendingOperator, 1);
        // The pending 7 and operator 1 survived the toggles, so "=" gives 7 + 2 = 9.
        Press({"Command14"});
        QCOMPARE(BoxText(Window(), "Text1"), QStringLiteral("9"));
    }

    void Port48ButtonsWorkOverTheKeypadShownOrHidden() {
        // The second pass starts with the keypad hidden. Command20 cleared the boxes at the end of
        // the first pass, so both passes start from the same box texts.
        for (const bool keypadShown : {true, false}) {
            if (!keypadShown) Press({"Command15"});
            QCOMPARE(Window().IsFrameVisible("Frame1"), keypadShown);
            for (const char* button : {"Command6", "Command24", "Command20", "Command15"}) {
                QVERIFY2(Named(button)->isVisible(), button);
                // Each button must be topmost at its centre, not covered by the keypad frame or
                // any other widget.
                QCOMPARE(TopmostAtCentreOf(button), Named(button));
            }
            SetBoxText(Window(), "Text2", QStringLiteral("176"));
            Press({"Command6"});
            QCOMPARE(BoxText(Window(), "Text3"), QStringLiteral("49"));
            QCOMPARE(BoxText(Window(), "Text4"), QStringLiteral("2"));
            QCOMPARE(BoxText(Window(), "Text5"), QStringLiteral("1"));
            SetBoxText(Window(), "Text12", QStringLiteral("97"));
            Press({"Command24"});
            QCOMPARE(BoxText(Window(), "Text3"), QStringLiteral("97"));
            QCOMPARE(BoxText(Window(), "Text4"), QStringLiteral("3"));
            QCOMPARE(BoxText(Window(), "Text5"), QStringLiteral("1"));
            // Command20 empties the five port boxes and puts the display back to its single
            // opening blank.
            Press({"Command20"});
            for (const char* box : {"Text2", "Text12", "Text3", "Text4", "Text5"}) {
                QCOMPARE(BoxText(Window(), box), QString());
            }
            QCOMPARE(BoxText(Window(), "Text1"), QStringLiteral(" "));
        }
    }

    void Port24CalculatesAndClears() {
        // Collects the notices the window raises for as long as the recorder lives.
        NoticeRecorder recorder;
        SetBoxText(Window(), "Text7", QStringLiteral("152"));
        Press({"Command13"});
        QCOMPARE(BoxText(Window(), "Text8"), QStringLiteral("25"));
        QCOMPARE(BoxText(Window(), "Text9"), QStringLiteral("2"));
        QCOMPARE(BoxText(Window(), "Text10"), QStringLiteral("1"));
        // After a successful calculation the port24 window variable holds 1.
        QCOMPARE(form_->WindowVariables().port24, 1);
        QVERIFY(recorder.Notices().empty());
        Press({"Command19"});
        // After Command19, an input of 0 makes Command13 raise exactly one notice asking the user
        // to check the input.
        SetBoxText(Window(), "Text7", QStringLiteral("0"));
        Press({"Command13"});
        QCOMPARE(recorder.Notices().size(), std::size_t{1});
        QCOMPARE(recorder.Notices()[0].text, QStringLiteral("Please verify the input"));
        QCOMPARE(recorder.Notices()[0].title, QStringLiteral("tandrel"));
    }

    void StackingCoversLabel6AndLabel3sFoot() {
        // Command26 is stacked above Label6 and covers its centre.
        QCOMPARE(TopmostAtCentreOf("Label6"), Named("Command26"));
        // Label3's caption stands in its upper part, above the keypad frame.
        QWidget* label3 = Named("Label3");
        const QPoint captionPoint = label3->geometry().topLeft() + QPoint(40, 3);
        QCOMPARE(Window().childAt(captionPoint), label3);
        // bottomLeft is the label's last pixel row, so -2 lands just inside its foot. Frame1, or a
        // child of it, must be what shows there.
        const QPoint footPoint = label3->geometry().bottomLeft() + QPoint(40, -2);
        QVERIFY(IsOrInside(Window().childAt(footPoint), Named("Frame1")));
    }

    void DirectoryButtonsShowTheirNoticesInOrder() {
        const std::pair<const char*, tandrel::DirectoryList> buttons[] = {
            {"Command22", tandrel::DirectoryList::PondyP2}, {"Command23", tandrel::DirectoryList::OkpP2},
            {"Command25", tandrel::DirectoryList::Mp},      {"Command26", tandrel::DirectoryList::ThreeM},
            {"Command27", tandrel::DirectoryList::Others},
        };
        // This builds a non-trivial state, with port48 set by Command6 and 5 + pending, so the
        // directory buttons can be shown to alter none of it.
        SetBoxText(Window(), "Text2", QStringLiteral("176"));
        Press({"Command6", "Command8", "Command16"});
        const auto boxes = AllBoxes();
        const std::int16_t port48 = form_->WindowVariables().port48;
        for (const auto& [button, list] : buttons) {
            // Each button is pressed twice to show that a repeat gives the same notices. A fresh
            // recorder per press keeps the counts per press.
            for (int repeat = 0; repeat < 2; ++repeat) {
                NoticeRecorder recorder;
                Press({button});
                // The expected notices come from tandrel::NoticesOf for the button's list, in
                // order. Each is a plain box with the window's title and a single OK button.
                const auto expected = tandrel::NoticesOf(list);
                QCOMPARE(recorder.Notices().size(), expected.size());
                for (std::size_t i = 0; i < expected.size(); ++i) {
                    const RecordedNotice& notice = recorder.Notices()[i];
                    QCOMPARE(notice.text, QString::fromStdString(expected[i].Text()));
                    QCOMPARE(notice.title, QStringLiteral("tandrel"));
                    QCOMPARE(notice.icon, QMessageBox::NoIcon);
                    QCOMPARE(notice.buttonCount, 1);
                    QCOMPARE(notice.buttonText, QStringLiteral("OK"));
                }
            }
        }
        QVERIFY(AllBoxes() == boxes);
        QCOMPARE(form_->WindowVariables().port48, port48);
        QCOMPARE(form_->WindowVariables().pendingOperand, 5);
        QCOMPARE(form_->WindowVariables().pendingOperator, 1);
    }

    void MpNoticesComeOneAfterTheOther() {
        NoticeRecorder recorder;
        Press({"Command25"});
        QCOMPARE(recorder.Notices().size(), std::size_t{2});
        // Only the start and end of each Mp notice are checked, which is enough to fix their
        // order.
        QVERIFY(recorder.Notices()[0].text.startsWith(QStringLiteral("1   Villianur-240")));
        QVERIFY(recorder.Notices()[0].text.endsWith(QStringLiteral("2012")));
        QVERIFY(recorder.Notices()[1].text.startsWith(QStringLiteral(" 12  Tiruchitrambalam-240")));
        QVERIFY(recorder.Notices()[1].text.endsWith(QStringLiteral("2027")));
    }

    void FaultIsReportedAndTheWindowGoesOn() {
        NoticeRecorder recorder;
        // "+" on the opening blank display cannot convert it, so a warning notice is raised. The
        // display and pending values stay as they were, and the window keeps running.
        Press({"Command16"});
        QCOMPARE(recorder.Notices().size(), std::size_t{1});
        QCOMPARE(recorder.Notices()[0].icon, QMessageBox::Warning);
        QCOMPARE(recorder.Notices()[0].title, QStringLiteral("tandrel"));
        QCOMPARE(BoxText(Window(), "Text1"), QStringLiteral(" "));
        QCOMPARE(form_->WindowVariables().pendingOperand, 0);
        QCOMPARE(form_->WindowVariables().pendingOperator, 0);
        // Dividing by an empty display faults too, and leaves it empty.
        Press({"Command9", "Command12", "Command14"});
        QCOMPARE(recorder.Notices().size(), std::size_t{2});
        QCOMPARE(BoxText(Window(), "Text1"), QString());
        QCOMPARE(form_->WindowVariables().pendingOperand, 8);
        QCOMPARE(form_->WindowVariables().pendingOperator, 4);
        // The pending 8 / was kept, so 2 followed by "=" gives 4.
        Press({"Command7", "Command14"});
        QCOMPARE(BoxText(Window(), "Text1"), QStringLiteral("4"));
        QVERIFY(Window().isVisible());
    }

    void EveryCaptionFits() {
        const QStringList misfits = test_support::CaptionsThatDoNotFit(Window());
        // Lists every caption that does not fit its control, joined into the failure message.
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QStringLiteral("; "))));
    }

    // Runs the event loop as the program does: closing the window must end it.
    // The loop is given a number of passes after the close, not a time, so
    // that a busy machine is never taken for a loop that does not end.
    void ClosingTheWindowEndsTheEventLoop() {
        // A pass count, not a timeout, bounds the wait.
        constexpr int kPassesAfterClosing = 1000;
        int passes = 0;
        bool stillRunning = false;
        QTimer eachPass;  // a zero timer fires once on every pass of the loop
        QObject::connect(&eachPass, &QTimer::timeout, [&] {
            // The first pass closes the window. If passes continue past the limit, the loop is
            // stopped with status 1 so the test fails instead of hanging.
            if (++passes == 1) {
                Window().close();
            } else if (passes > kPassesAfterClosing) {
                stillRunning = true;
                QCoreApplication::exit(1);
            }
        });
        eachPass.start(0);
        // exec returns the loop's exit status; 1 comes only from the timer's give-up path.
        const int status = QApplication::exec();
        eachPass.stop();
        QVERIFY2(!stillRunning, "the event loop went on after the window closed");
        QCOMPARE(status, 0);
        QVERIFY(!Window().isVisible());
    }
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
