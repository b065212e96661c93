// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <array>
#include <map>

#include "orvane/form1.h"
#include "orvane/form1_definition.h"
#include "orvane/reference_pages.h"
#include "tandrel/form1.h"
#include "tandrel/form1_definition.h"
#include "tests/support/qt_text.h"
#include "ui/accessibility.h"
#include "ui/window.h"

namespace {

using ui::ControlDefinition;
using ui::ControlKind;

// What a screen reader would announce for one control, copied out of its accessible interface, so
// the values stay valid after the widget is gone.
struct SpokenControl {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
};

// Text boxes, buttons and picture boxes (Graphic) count as controls a user acts on and must carry
// a name; labels and frames are left out.
bool Interactive(QAccessible::Role role) {
    return role == QAccessible::EditableText || role == QAccessible::PushButton || role == QAccessible::Graphic;
}

// Every control a screen reader reaches from window, by object name.
void Walk(QAccessibleInterface* node, std::map<QString, SpokenControl>& found, int depth = 0) {
    // Caps the recursion at 20 levels. On failure QVERIFY returns from this call only; the test is
    // already marked failed, and the callers keep going.
    QVERIFY(depth < 20);
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        QVERIFY(child && child->isValid());
        // Children with no QObject are still descended into but not recorded. Entries are keyed by
        // object name, so two objects with the same name share one entry and the one visited last
        // wins.
        if (QObject* object = child->object()) {
            found[object->objectName()] = {child->role(), child->text(QAccessible::Name),
                                           child->text(QAccessible::Description)};
        }
        Walk(child, found, depth + 1);
    }
}

std::map<QString, SpokenControl> SpokenControls(QWidget& window) {
    std::map<QString, SpokenControl> found;
    // qFail records the failure but does not leave the caller, so an empty map comes back and
    // every lookup in the caller then fails too.
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    if (!root) {
        QTest::qFail("the window has no accessible interface", __FILE__, __LINE__);
        return found;
    }
    Walk(root, found);
    return found;
}

// Fails unless every text box, button and picture box of definition is
// reached with an interactive role and a name.
void ExpectEveryControlNamed(QWidget& window, const ui::WindowDefinition& definition) {
    const std::map<QString, SpokenControl> spoken = SpokenControls(window);
    // The first pass goes from the definition to the tree and catches controls that are missing or
    // have no role or name.
    for (const ControlDefinition& control : definition.controls) {
        if (control.kind == ControlKind::Label || control.kind == ControlKind::Frame) {
            continue;
        }
        // The name is converted with its explicit length, so the definition's text need not end in
        // a null.
        const QString name = QString::fromUtf8(control.name.data(), qsizetype(control.name.size()));
        const auto it = spoken.find(name);
        QVERIFY2(it != spoken.end(), qPrintable(name + QStringLiteral(" is not in the tree")));
        QVERIFY2(Interactive(it->second.role), qPrintable(name));
        // Trimming first makes a name of only blanks count as no name.
        QVERIFY2(!it->second.name.trimmed().isEmpty(), qPrintable(name + QStringLiteral(" has no accessible name")));
    }
    // The second pass goes from the tree to the definition and covers interactive widgets that the
    // definition does not list.
    for (const auto& [object, control] : spoken) {
        if (Interactive(control.role)) {
            QVERIFY2(!control.name.trimmed().isEmpty(), qPrintable(object));
        }
    }
}

using test_support::QtText;

}  // namespace

class AccessibilityTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // offscreen starts no screen reader bridge; the tree works all the same
        // once accessibility is switched on.
        QAccessible::setActive(true);
    }

    void EveryControlOfTheMainWindowsHasAName() {
        orvane::Form1 orvaneForm;
        ExpectEveryControlNamed(orvaneForm.Window(), orvane::Form1Definition());
        tandrel::Form1 tandrelForm;
        ExpectEveryControlNamed(tandrelForm.Window(), tandrel::Form1Definition());
    }

    // Besides naming each control, every page window must describe itself on its root interface.
    // The window's object name labels the failure.
    void EveryPictureOfTheReferencePagesHasANameAndItsPageADescription() {
        for (const ui::WindowDefinition& page : orvane::ReferencePageDefinitions()) {
            ui::Window window(page, QtText("orvane"));
            ExpectEveryControlNamed(window, page);
            QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
            QVERIFY(root);
            QVERIFY2(!root->text(QAccessible::Description).isEmpty(), qPrintable(window.objectName()));
        }
    }

    // Each row is tagged "program control", for example "orvane Text2", and gives the exact text
    // expected as the accessible name.
    void ControlsAreReadAsTheirLabelsOrRoles_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("spoken");
        const auto row = [](const char* program, const char* control, const char* spoken) {
            QTest::addRow("%s %s", program, control) << QtText(program) << QtText(control) << QtText(spoken);
        };
        // Labels beside a box, with the eye's spacing read as single blanks.
        row("orvane", "Text2", "ENTER VLAN OR");
        row("orvane", "Text12", "DIRECT PORT");
        row("orvane", "Text3", "VLANIID - 127");
        row("orvane", "Text7", "ENTER VLAN");  // inside Frame2
        row("orvane", "Text8", "VLANID - 127");
        // Labels above a box.
        row("orvane", "Text1", "DSLAM VLAN");
        row("orvane", "Text6", "INNER VLAN");
        // Boxes that no label names alone, by their role.
        row("orvane", "Text4", "slot");
        row("orvane", "Text5", "port on the slot");
        row("orvane", "Text11", "calculated slot");
        row("orvane", "Text13", "calculated port");
        row("orvane", "Command9", "CALCULATE BASED ON DSLAM VLAN");
        row("orvane", "Command12", "MPLS H-M");
        row("tandrel", "Text2", "ENTER VLAN OR");
        row("tandrel", "Text7", "ENTER VLAN");
        row("tandrel", "Text1", "display");
        row("tandrel", "Command1", "4");
        row("tandrel", "y", "+/-");
        row("tandrel", "Command15", "TOGGLE CALCULATOR");
    }

    // Each row builds a fresh form. Any program other than "orvane" builds the tandrel form.
    void ControlsAreReadAsTheirLabelsOrRoles() {
        QFETCH(QString, program);
        QFETCH(QString, control);
        QFETCH(QString, spoken);
        std::map<QString, SpokenControl> controls;
        // The form dies at the end of its branch, but the map holds its own QString values, so the
        // map is still usable below.
        if (program == QLatin1String("orvane")) {
            orvane::Form1 form;
            controls = SpokenControls(form.Window());
        } else {
            tandrel::Form1 form;
            controls = SpokenControls(form.Window());
        }
        // count is checked before at, because at throws on a missing key.
        QVERIFY(controls.count(control));
        QCOMPARE(controls.at(control).name, spoken);
    }

    void PictureBoxesAreGraphicsWithADescription() {
        orvane::Form1 form;
        const std::map<QString, SpokenControl> controls = SpokenControls(form.Window());
        for (const char* name : {"Picture1", "Picture2", "Picture3"}) {
            QVERIFY(controls.count(QtText(name)));
            const SpokenControl& picture = controls.at(QtText(name));
            QCOMPARE(picture.role, QAccessible::Graphic);
            // Only the "Picture, " prefix is common to all three pictures. Just Picture1's full
            // text is pinned below.
            QVERIFY2(picture.description.startsWith(QLatin1String("Picture, ")), qPrintable(picture.description));
        }
        QCOMPARE(controls.at(QtText("Picture1")).description, QtText("Picture, 400 by 49 pixels"));
    }

    void WindowWithoutCaptionIsReadByTheProgramName() {
        orvane::Form1 form;
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&form.Window());
        QVERIFY(root);
        QCOMPARE(root->text(QAccessible::Name), QtText("orvane"));
    }

    // The derivation on a small table: beside wins over above, the nearest
    // wins, labels in another frame and blank labels never name a box.
    void TextBoxNameComesFromTheLabelBesideOrAbove_data() {
        // box indexes kTable: 2 is Box1, 5 is Box2, 8 is Box3 and 9 is Box4. Rects are left, top,
        // width, height.
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("spoken");
        // Box1 (top 350) has Beside1 at its height, spanning 400 to 700, and Above1 above it at 0
        // to 300. Beside1 wins, and its padding "  beside " is trimmed.
        QTest::newRow("beside beats above") << 2 << QtText("beside");
        // Box2 has its top at 1400. Near ends at 1300 and Far at 300, so Near wins, and its three
        // blanks are read as one.
        QTest::newRow("nearest above") << 5 << QtText("near above");
        // Box3 has Blank directly above it, but Blank holds only spaces. Framed sits on Box3's
        // row, but in Frame1 while Box3 is in no frame. So no name results, an empty QString.
        QTest::newRow("other frame and blank ignored") << 8 << QString();
        // Box4 has Box1's very rect, and so the same labels nearby, yet its explicit
        // accessibleName is taken instead.
        QTest::newRow("explicit name wins") << 9 << QtText("the role");
    }

    void TextBoxNameComesFromTheLabelBesideOrAbove() {
        QFETCH(int, box);
        QFETCH(QString, spoken);
        static constexpr std::array<ControlDefinition, 10> kTable = {{
            {.name = "Above1", .kind = ControlKind::Label, .text = "above", .rect = {1000, 0, 1000, 300}},
            {.name = "Beside1", .kind = ControlKind::Label, .text = "  beside ", .rect = {0, 400, 1200, 300}},
            {.name = "Box1", .kind = ControlKind::TextBox, .rect = {1000, 350, 1000, 375}},
            {.name = "Far", .kind = ControlKind::Label, .text = "far above", .rect = {3000, 0, 1000, 300}},
            {.name = "Near", .kind = ControlKind::Label, .text = "near   above", .rect = {3000, 1000, 1000, 300}},
            {.name = "Box2", .kind = ControlKind::TextBox, .rect = {3000, 1400, 1000, 375}},
            {.name = "Framed",
             .kind = ControlKind::Label,
             .text = "in a frame",
             .rect = {0, 3000, 900, 300},
             .frame = "Frame1"},
            {.name = "Blank", .kind = ControlKind::Label, .text = "   ", .rect = {5000, 2600, 900, 300}},
            {.name = "Box3", .kind = ControlKind::TextBox, .rect = {5000, 3000, 1000, 375}},
            {.name = "Box4",
             .kind = ControlKind::TextBox,
             .rect = {1000, 350, 1000, 375},
             .accessibleName = "the role"},
        }};
        // The whole table is passed in, so the lookup can search every label for the chosen box.
        QCOMPARE(ui::AccessibleNameOf(kTable[static_cast<std::size_t>(box)], kTable), spoken);
    }

    // A notice reaches a screen reader as an alert whose text is the notice.
    void NoticeIsReadAsAnAlertWithItsText() {
        tandrel::Form1 form;
        form.Window().show();
        QString role;
        QString spoken;
        // The lambda is queued before the notice is raised, so it runs once an event loop turns.
        // It reads the box only if that box is the active modal QMessageBox, then accepts it. If
        // it finds no box, role stays empty and the comparison below fails.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                return;
            }
            QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(box);
            // The role is kept as a number string, so a lambda that never read anything leaves an
            // empty string, which cannot equal the expected role.
            role = QString::number(alert->role());
            // Name, description and value are joined with '|', so the notice text passes wherever
            // the interface places it.
            spoken = alert->text(QAccessible::Name) + QLatin1Char('|') + alert->text(QAccessible::Description) +
                     QLatin1Char('|') + alert->text(QAccessible::Value);
            box->accept();
        });
        // Notice() returns a callable, which raises the notice with this text.
        form.Window().Notice()("Enter the Valid DSLAM VLAN");
        QCOMPARE(role, QString::number(QAccessible::AlertMessage));
        QVERIFY2(spoken.contains(QLatin1String("Enter the Valid DSLAM VLAN")), qPrintable(spoken));
    }
};

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vlan-tools"));
    // Fusion is set only when the style factory can create it; otherwise the platform's default
    // style stays in use.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(fusion);
    }
    AccessibilityTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "accessibility_test.moc"
