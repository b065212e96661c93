// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "orvane/form1.h"
#include "orvane/form1_definition.h"
#include "tests/orvane/orvane_test_support.h"
#include "tests/support/caption_fit.h"
#include "tests/support/notice_recorder.h"
#include "ui/picture.h"
#include "ui/twips.h"

using test_support::QtText;

namespace {

// Every text box of the window; the calculator test fills each with a marker and checks each one
// after the click.
const char* const kAllBoxes[] = {"Text1", "Text2", "Text3",  "Text4",  "Text5",  "Text6", "Text7",
                                 "Text8", "Text9", "Text10", "Text11", "Text12", "Text13"};

// One press of a calculator button, on a window whose every box first holds
// a marker text; boxes the row does not name must keep their marker.
struct CalculatorCase {
    // Names the data row.
    const char* name;
    // Object name of the button that is clicked.
    const char* button;
    // Typed after the markers, so these boxes hold the case's input rather than a marker.
    std::map<std::string, QString> typed;     // input boxes
    // A box absent here must still hold what it held before the click.
    std::map<std::string, QString> expected;  // boxes the click writes
    QString notice;                           // the one notice, or empty
    bool fault = false;                       // a fault report instead of a notice
};

// Expected texts, notices included, are written out as the oracle.
const std::vector<CalculatorCase>& CalculatorCases() {
    // clang-format off
    static const std::vector<CalculatorCase> cases = {
        {"Vlan48NextSlot", "Command6", {{"Text2", "176"}},
         {{"Text3", "49"}, {"Text4", "2"}, {"Text5", "1"}}, {}},
        {"Vlan48PortZeroWraps", "Command6", {{"Text2", "127"}},
         {{"Text3", "0"}, {"Text4", "1"}, {"Text5", "48"}}, {}},
        {"Vlan48FaultKeepsPort", "Command6", {{"Text2", "2147483775"}},
         {{"Text3", "2147483648"}, {"Text4", "44739243"}}, {}, true},
        {"DirectPortCopiesText", "Command24", {{"Text12", " 49 "}},
         {{"Text3", " 49 "}, {"Text4", "2"}, {"Text5", "1"}}, {}},
        {"Clear48EmptiesItsFiveBoxes", "Command20", {},
         {{"Text2", ""}, {"Text3", ""}, {"Text12", ""}, {"Text4", ""}, {"Text5", ""}}, {}},
        {"Port24FirstFrame", "Command13", {{"Text7", "152"}},
         {{"Text8", "25"}, {"Text9", "2"}, {"Text10", "1"}}, {}},
        {"Port24SecondFrameNotifiesThenComputes", "Command13", {{"Text7", "536"}},
         {{"Text8", "409"}, {"Text9", "2"}, {"Text10", "1"}},
         "Port Particulars falls in Second Frame"},
        {"Port24BlankVlanRefused", "Command13", {{"Text7", " "}}, {}, "Please verify the input"},
        {"Port24NotOneNumberFaults", "Command13", {{"Text7", "12abc"}}, {}, {}, true},
        {"Clear24EmptiesItsFourBoxes", "Command19", {},
         {{"Text7", ""}, {"Text8", ""}, {"Text9", ""}, {"Text10", ""}}, {}},
        {"DslamVlanSlotTable", "Command9", {{"Text1", "3900"}, {"Text6", "559"}},
         {{"Text11", "11"}, {"Text13", "0"}}, {}},
        {"DslamVlan24PortFamily", "Command9", {{"Text1", "3500"}, {"Text6", "511"}},
         {{"Text11", "17"}, {"Text13", "0"}}, "Port Particulars falls in Second Frame"},
        {"DslamVlanUnknownRefused", "Command9", {{"Text1", "2024"}, {"Text6", "200"}}, {},
         "Enter the Valid DSLAM VLAN"},
        {"DslamVlanInnerOutsideBands", "Command9", {{"Text1", "3900"}, {"Text6", "704"}}, {},
         "Please enter the Valid Inner VLAN !!!...."},
        {"DslamVlanBeyond16BitsFaults", "Command9", {{"Text1", "40000"}, {"Text6", "559"}}, {},
         {}, true},
    };
    // clang-format on
    return cases;
}

// Which window variables each calculator button may change.
bool MayChange(const std::string& button, const char* variable) {
    // Command6 and Command24 may both change port48, Command13 only port24, and Command9 dslamVlan
    // and innerOffset. Any other button, the clear buttons included, may change none.
    const std::string v = variable;
    if (button == "Command6" || button == "Command24") return v == "port48";
    if (button == "Command13") return v == "port24";
    if (button == "Command9") return v == "dslamVlan" || v == "innerOffset";
    return false;
}

// Each private slot is one Qt test function, run by qExec in order of declaration; a slot ending
// in _data supplies the rows of its namesake.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // A new form for each test, shown at once, so each test sees the window as it opens; the form
    // is destroyed when the pointer leaves scope.
    std::unique_ptr<orvane::Form1> ShownForm() {
        auto form = std::make_unique<orvane::Form1>();
        form->Show();
        return form;
    }

private slots:
    // Checks each control of Form1Definition against the built window. Each must be found by
    // object name, parented by the window or its named frame, placed at its twip rect as converted
    // by ui::PixelRect, and show its defined text.
    void EveryControlOfTheTableStandsInPlace() {
        const auto form = ShownForm();
        ui::Window& window = form->Window();
        for (const ui::ControlDefinition& control : orvane::Form1Definition().controls) {
            const QString name = QtText(control.name);
            auto* widget = window.findChild<QWidget*>(name);
            QVERIFY2(widget, qPrintable(name));
            // An empty frame name means the control sits directly on the window.
            const QWidget* parent = control.frame.empty() ? static_cast<QWidget*>(&window)
                                                          : window.findChild<QWidget*>(QtText(control.frame));
            // The parent must be that very widget, since a framed control's rect is relative to
            // its frame.
            QCOMPARE(widget->parentWidget(), parent);
            QCOMPARE(widget->geometry(), ui::PixelRect(control.rect));
            switch (control.kind) {
            case ui::ControlKind::Label: QCOMPARE(qobject_cast<QLabel*>(widget)->text(), QtText(control.text)); break;
            case ui::ControlKind::Button:
                QCOMPARE(qobject_cast<QPushButton*>(widget)->text(), QtText(control.text));
                break;
            case ui::ControlKind::TextBox:
                QCOMPARE(qobject_cast<QLineEdit*>(widget)->text(), QtText(control.text));
                break;
            // Picture boxes are checked only for their type, and frames for nothing beyond name,
            // parent and place.
            case ui::ControlKind::PictureBox: QVERIFY2(qobject_cast<ui::PictureBox*>(widget), qPrintable(name)); break;
            case ui::ControlKind::Frame: break;
            }
        }
    }

    // Texts whose blanks are easy to lose, and the section layout, checked
    // against the window itself rather than its table.
    void CaptionsKeepTheirBlanks_data() {
        // Each row gives the exact caption, blanks included, and a rect in twips. Label4 and
        // Command19 sit in the frame, so their rects are relative to it.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("Label9") << "Label9"
                                << "48    PORT   CALCULATOR" << ui::PixelRect({1680, 0, 5775, 375});
        QTest::newRow("Label2") << "Label2"
                                << "     VLANIID - 127" << ui::PixelRect({120, 1560, 1815, 495});
        QTest::newRow("Label10") << "Label10"
                                 << " 24  PORT CALCULATOR" << ui::PixelRect({0, 3120, 4665, 360});
        QTest::newRow("Label4 in frame") << "Label4"
                                         << "ENTER VLAN" << ui::PixelRect({240, 720, 1455, 255});
        QTest::newRow("Label15") << "Label15"
                                 << "ENTER   THE FOLLOWING   FEILD" << ui::PixelRect({12120, 2760, 2895, 375});
        QTest::newRow("Label13") << "Label13"
                                 << "        SLOT            PORT" << ui::PixelRect({12360, 4680, 2415, 255});
        QTest::newRow("Command9") << "Command9"
                                  << "CALCULATE BASED ON DSLAM VLAN " << ui::PixelRect({12360, 5640, 2415, 495});
        QTest::newRow("Command4") << "Command4"
                                  << "OFFICERS MOBILE  N - R" << ui::PixelRect({6120, 4920, 2175, 495});
        QTest::newRow("Command12") << "Command12"
                                   << "MPLS  H-M" << ui::PixelRect({6360, 8040, 2055, 495});
        QTest::newRow("Command19 in frame") << "Command19"
                                            << "CLEAR" << ui::PixelRect({1800, 2280, 2175, 375});
    }
    // A widget that is not a label is taken to be a button, so every data row must name one or the
    // other.
    void CaptionsKeepTheirBlanks() {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QRect, rect);
        const auto form = ShownForm();
        QWidget* widget = form->Window().findChild<QWidget*>(control);
        QVERIFY(widget);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(label->text(), text);
        } else {
            QCOMPARE(qobject_cast<QPushButton*>(widget)->text(), text);
        }
        // The geometry is compared with the rect written in the data row, not with the definition
        // table.
        QCOMPARE(widget->geometry(), rect);
    }

    // Expects Text1 to Text13, the 23 listed Command numbers, Label1 to Label15, Frame2 and
    // Picture1 to Picture3, and nothing more.
    void WindowHoldsExactlyItsControls() {
        const auto form = ShownForm();
        QStringList expected;
        for (int i = 1; i <= 13; ++i) expected << QStringLiteral("Text%1").arg(i);
        for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 19, 20, 22, 23, 24, 25, 26, 27})
            expected << QStringLiteral("Command%1").arg(i);
        for (int i = 1; i <= 15; ++i) expected << QStringLiteral("Label%1").arg(i);
        expected << "Frame2"
                 << "Picture1"
                 << "Picture2"
                 << "Picture3";
        QStringList named;
        // Only children named like a control are counted, so inner widgets with other names or
        // none do not count. Both lists are sorted, so order plays no part.
        for (const QWidget* child : form->Window().findChildren<QWidget*>()) {
            if (child->objectName().contains(QRegularExpression("^(Text|Command|Label|Frame|Picture)\\d+$")))
                named << child->objectName();
        }
        expected.sort();
        named.sort();
        QCOMPARE(named, expected);
    }

    // Eight boxes open holding one blank and the other five open empty, the same start that
    // OpenedWindow writes in window_fields_test.
    void BoxesStartBlankOrEmpty() {
        const auto form = ShownForm();
        for (const char* box : {"Text2", "Text3", "Text4", "Text5", "Text7", "Text8", "Text9", "Text10"})
            QCOMPARE(BoxText(form->Window(), box), QStringLiteral(" "));
        for (const char* box : {"Text1", "Text6", "Text11", "Text12", "Text13"})
            QCOMPARE(BoxText(form->Window(), box), QString());
    }

    void FocusStartsInText2AndFollowsTabIndex() {
        const auto form = ShownForm();
        ui::Window& window = form->Window();
        // Text2 holds focus as soon as the form is shown.
        QCOMPARE(window.focusWidget(), window.findChild<QWidget*>("Text2"));
        const QStringList expected = {
            "Text2",     "Text3",     "Text4",     "Text5",     "Command6",  "Text7",     "Text8",     "Text9",
            "Text10",    "Command19", "Command20", "Command13", "Command23", "Text12",    "Command24", "Command22",
            "Command25", "Command26", "Command27", "Command1",  "Command2",  "Command3",  "Command4",  "Command5",
            "Command7",  "Command8",  "Picture1",  "Picture2",  "Text1",     "Text6",     "Text11",    "Text13",
            "Command9",  "Picture3",  "Command10", "Command11", "Command12", "Command14", "Command15"};
        QStringList order;
        QWidget* widget = window.findChild<QWidget*>("Text2");
        // Follows the focus chain from Text2, keeping only widgets that take Tab focus and are
        // listed, so unlisted widgets are skipped. The 500-step cap ends the walk if the chain
        // cycles without yielding every listed widget.
        for (int step = 0; step < 500 && order.size() < expected.size(); ++step) {
            if ((widget->focusPolicy() & Qt::TabFocus) && expected.contains(widget->objectName()))
                order << widget->objectName();
            widget = widget->nextInFocusChain();
        }
        QCOMPARE(order, expected);
    }

    // The window opens maximised with an empty title. Its restored geometry is 1016 by 591 pixels,
    // with a centre within 2 pixels of Manhattan distance from the centre of the available screen
    // area.
    void OpensMaximisedWithDesignedRestoredSize() {
        const auto form = ShownForm();
        ui::Window& window = form->Window();
        QVERIFY(window.isVisible());
        QVERIFY(window.isMaximized());
        QCOMPARE(window.windowTitle(), QString());
        QCOMPARE(window.normalGeometry().size(), QSize(1016, 591));
        const QPoint screenCentre = window.screen()->availableGeometry().center();
        QVERIFY((window.normalGeometry().center() - screenCentre).manhattanLength() <= 2);
        // Maximised, nothing has moved.
        QCOMPARE(window.findChild<QWidget*>("Command15")->geometry(), ui::PixelRect({12480, 8040, 2175, 495}));
    }

    void LabelsLieBeneathOtherControls() {
        const auto form = ShownForm();
        ui::Window& window = form->Window();
        // The lower part of Label7 lies under Text1.
        QWidget* text1 = window.findChild<QWidget*>("Text1");
        // The point is 5 pixels right of and 3 below the twip point (12360, 3480). childAt gives
        // the topmost widget there, which may be an inner child of Text1 rather than Text1 itself.
        QWidget* top = window.childAt(ui::PixelRect({12360, 3480, 0, 0}).topLeft() + QPoint(5, 3));
        QVERIFY(top == text1 || text1->isAncestorOf(top));
    }

    void EveryCaptionFitsItsControl() {
        const auto form = ShownForm();
        // The names of the controls CaptionsThatDoNotFit reports, joined, become the failure
        // message.
        const QStringList misfits = test_support::CaptionsThatDoNotFit(form->Window());
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join("; ")));
    }

    void BannersShowTheirPicturesUnscaled() {
        const auto form = ShownForm();
        for (const auto& [box, picture] :
             {std::pair{"Picture1", ":/orvane/picture1.gif"}, std::pair{"Picture2", ":/orvane/picture2.gif"},
              std::pair{"Picture3", ":/orvane/picture3.bmp"}}) {
            QWidget* widget = form->Window().findChild<QWidget*>(box);
            QVERIFY(widget);
            // Each picture is loaded from the Qt resources; a null image means it could not be
            // loaded.
            const QImage image(picture);
            QVERIFY2(!image.isNull(), picture);
            // Only the part of the image that fits the widget, taken from its top-left corner, is
            // expected on screen, unscaled. A widget smaller than its image shows just that
            // corner. Pictures that test_support::IsOperatorsPicture accepts skip this comparison.
            const QRect shown = QRect(QPoint(0, 0), widget->size()).intersected(image.rect());
            QVERIFY2(
                test_support::IsOperatorsPicture(picture) || orvane_test::ShowsPictureCorner(*widget, shown, image),
                box);
        }
    }

    // One data row per case, named after the case and carrying only its index into
    // CalculatorCases.
    void CalculatorTouchesOnlyItsOwnSection_data() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < CalculatorCases().size(); ++i)
            QTest::newRow(CalculatorCases()[i].name) << static_cast<int>(i);
    }
    // The steps run in order: a first click of each calculator so every window variable holds a
    // value, a marker in every box, the case's inputs, then snapshots of boxes and variables
    // before the one click under test.
    void CalculatorTouchesOnlyItsOwnSection() {
        QFETCH(int, row);
        const CalculatorCase& c = CalculatorCases()[static_cast<std::size_t>(row)];
        const auto form = ShownForm();
        ui::Window& window = form->Window();
        // Every variable gets a value first, so that a stray write shows.
        SetBoxText(window, "Text2", "176");
        SetBoxText(window, "Text7", "152");
        SetBoxText(window, "Text1", "3900");
        SetBoxText(window, "Text6", "559");
        // With these inputs port48 becomes 1, dslamVlan 3900 and innerOffset 432, as
        // CalculatorsKeepTheirVariables shows for 176, 3900 and 559.
        for (const char* button : {"Command6", "Command13", "Command9"}) ClickButton(window, button);
        // Each marker names its box, as "was Text4", so a text written into the wrong box shows as
        // well.
        for (const char* box : kAllBoxes) SetBoxText(window, box, QStringLiteral("was %1").arg(box));
        for (const auto& [box, text] : c.typed) SetBoxText(window, box.c_str(), text);
        std::map<std::string, QString> before;
        for (const char* box : kAllBoxes) before[box] = BoxText(window, box);
        const orvane::Form1::Variables variablesBefore = form->WindowVariables();

        // The recorder is made only after the setup clicks, just before the click under test.
        NoticeRecorder recorder;
        ClickButton(window, c.button);

        for (const char* box : kAllBoxes) {
            const auto written = c.expected.find(box);
            // A box the case does not name must keep its text from before the click: its marker or
            // its typed input. For example, Port24BlankVlanRefused names none, so Text7 must still
            // hold its blank.
            const QString expected = written == c.expected.end() ? before[box] : written->second;
            QVERIFY2(BoxText(window, box) == expected,
                     qPrintable(
                         QStringLiteral("%1 holds \"%2\", expected \"%3\"").arg(box, BoxText(window, box), expected)));
        }
        const auto& notices = recorder.Notices();
        // A fault means one notice titled orvane with some icon and any text. A case notice means
        // one notice titled orvane with that text, no icon and an OK button. Any other case must
        // show none. Port24SecondFrameNotifiesThenComputes both shows its notice and writes its
        // boxes.
        if (c.fault) {
            QCOMPARE(notices.size(), std::size_t{1});
            QCOMPARE(notices[0].title, QStringLiteral("orvane"));
            QVERIFY(notices[0].icon != QMessageBox::NoIcon);
        } else if (!c.notice.isEmpty()) {
            QCOMPARE(notices.size(), std::size_t{1});
            QCOMPARE(notices[0].title, QStringLiteral("orvane"));
            QCOMPARE(notices[0].text, c.notice);
            QCOMPARE(notices[0].icon, QMessageBox::NoIcon);
            QCOMPARE(notices[0].buttonText, QStringLiteral("OK"));
        } else {
            QCOMPARE(notices.size(), std::size_t{0});
        }
        const orvane::Form1::Variables& after = form->WindowVariables();
        const std::string button = c.button;
        // Only the variables the button may not change are compared; those it may change are not
        // checked here.
        if (!MayChange(button, "port48")) QCOMPARE(after.port48, variablesBefore.port48);
        if (!MayChange(button, "port24")) QCOMPARE(after.port24, variablesBefore.port24);
        if (!MayChange(button, "dslamVlan")) QCOMPARE(after.dslamVlan, variablesBefore.dslamVlan);
        if (!MayChange(button, "innerOffset")) QCOMPARE(after.innerOffset, variablesBefore.innerOffset);
    }

    // Each window variable outlives its click and belongs to its own calculator. 176 leaves port48
    // at 1, 600 leaves port24 at 17, and 3900 with 559 gives dslamVlan 3900 and innerOffset 432,
    // while the later clicks leave port48 and port24 as they were.
    void CalculatorsKeepTheirVariables() {
        const auto form = ShownForm();
        ui::Window& window = form->Window();
        SetBoxText(window, "Text2", "176");
        ClickButton(window, "Command6");
        QCOMPARE(form->WindowVariables().port48, std::int16_t{1});
        SetBoxText(window, "Text7", "600");
        ClickButton(window, "Command13");
        QCOMPARE(form->WindowVariables().port24, std::int16_t{17});
        SetBoxText(window, "Text1", "3900");
        SetBoxText(window, "Text6", "559");
        ClickButton(window, "Command9");
        QCOMPARE(form->WindowVariables().dslamVlan, std::int16_t{3900});
        QCOMPARE(form->WindowVariables().innerOffset, std::int16_t{432});
        QCOMPARE(form->WindowVariables().port48, std::int16_t{1});
        QCOMPARE(form->WindowVariables().port24, std::int16_t{17});
    }

    // A DSLAM VLAN of 40000, beyond 16 bits, faults. There is one notice, the window stays shown
    // and Text11 keeps its empty opening text. Then 3900 with the same inner VLAN gives slot 11
    // and port 0 with no further notice.
    void WindowWorksOnAfterAFault() {
        const auto form = ShownForm();
        ui::Window& window = form->Window();
        NoticeRecorder recorder;
        SetBoxText(window, "Text1", "40000");
        SetBoxText(window, "Text6", "559");
        ClickButton(window, "Command9");
        QCOMPARE(recorder.Notices().size(), std::size_t{1});
        QVERIFY(window.isVisible());
        QCOMPARE(BoxText(window, "Text11"), QString());
        SetBoxText(window, "Text1", "3900");
        ClickButton(window, "Command9");
        QCOMPARE(BoxText(window, "Text11"), QStringLiteral("11"));
        QCOMPARE(BoxText(window, "Text13"), QStringLiteral("0"));
        QCOMPARE(recorder.Notices().size(), std::size_t{1});
    }
};

}  // namespace

// Runs every test slot of MainWindowTest with the given arguments; QTest::qExec returns zero only
// when no test failed.
int RunMainWindowTests(int argc, char** argv) {
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
