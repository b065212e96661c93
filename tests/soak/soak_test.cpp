// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/notices.h"
#include "orvane/form1.h"
#include "orvane/page_definitions.h"
#include "tandrel/form1.h"
#include "tests/soak/careless_user.h"
#include "tests/soak/guarded_application.h"
#include "tests/soak/message_counter.h"
#include "tests/soak/modal_dismisser.h"
#include "tests/soak/resident_memory.h"
#include "tests/soak/soak_settings.h"
#include "tests/soak/watchdog.h"
#include "tests/support/qt_text.h"
#include "ui/window.h"

namespace {

using soak::SeenModal;
using test_support::QtText;

// How long an action runs before the watchdog names it: a clue to a hang,
// never a failure (timing is measured in bench/, not here).
constexpr std::chrono::milliseconds kHangNoticeAfter{30000};
// Resident memory is read after this cycle and after the last one. Runs of 50 cycles or fewer get
// no reading at this cycle, so the check is skipped for them.
constexpr long long kMemoryBaselineCycle = 50;
// 5 * 1024 = 5120 KiB is the growth allowed between the two readings.
constexpr long long kMemoryGrowthLimitKiB = 5 * 1024;

// tandrel's buttons whose notices are the directory lists.
constexpr std::string_view kDirectoryButtons[] = {"Command22", "Command23", "Command25", "Command26", "Command27"};

// Every notice a calculator may show.
const QStringList& CalculatorNotices() {
    // Built once on first use. CheckModals compares a no-icon box's text against these exact
    // texts, except when the box came from a directory button.
    static const QStringList notices = {
        QtText(core::kVerifyInputNotice),
        QtText(core::kSecondFrameNotice),
        QtText(core::kInvalidDslamVlanNotice),
        QtText(core::kInvalidInnerVlanNotice),
    };
    return notices;
}

// A fault report names one of the calculators' own faults, never anything
// else that escaped an operation.
const QRegularExpression& FaultReportPattern() {
    // Anchored at both ends, so the whole text must match. Group 1 captures the reason: "The
    // operation stopped: overflow." gives "overflow", which is counted in faultReasons.
    static const QRegularExpression pattern(QStringLiteral(
        "^The operation stopped: (overflow|division by zero|invalid operation|a text that is not one number)\\.$"));
    return pattern;
}

// A text as it can be printed: short, with every unusual character escaped.
QString Printable(const QString& text) {
    QString shown;
    const qsizetype limit = 40;
    for (qsizetype i = 0; i < std::min(text.size(), limit); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f && c != u'"' && c != u'\\') {
            shown += c;
        } else {
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        }
    }
    // For a 50-character text, the first 40 are shown, followed by "...(50 chars)".
    if (text.size() > limit) {
        shown += QStringLiteral("...(%1 chars)").arg(text.size());
    }
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

// processEvents delivers the queued work, but deleteLater requests are not run by it here. The
// second call destroys those objects, so a QPointer to a closed page reads null when checked
// afterwards.
void DeliverPostedEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// CheckQuiet calls this with each reference page's name; more than one visible match means a page
// was shown twice.
int VisibleTopLevelsNamed(const QString& name) {
    int count = 0;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible()) ++count;
    }
    return count;
}

// Hidden windows are counted too, so a page that was closed but never deleted still adds to the
// total.
int LiveWindows() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<ui::Window*>(widget)) ++count;
    }
    return count;
}

// One program's window as the soak sees it.
struct Program {
    // Compared with the title of every message box this program raises, and used as the prefix of
    // the pressesByButton keys.
    QString title;  // the title of its notices
    ui::Window* window = nullptr;
    // Filled by MakeProgram, which keeps only boxes whose object name matches ^Text\d+$.
    std::vector<QLineEdit*> boxes;
    std::vector<QPushButton*> buttons;
    // Object names of the buttons that the fill-everything action chooses among to run a
    // calculation.
    std::vector<QString> calculatorButtons;
};

// Counters built up over both tests and printed by cleanupTestCase. The map keys are ordered, so
// the printed lists come out sorted.
struct Figures {
    long long actions = 0;
    long long carelessActions = 0;
    long long presses = 0;
    long long typings = 0;
    long long notices = 0;
    long long directoryNotices = 0;
    long long faultReports = 0;
    // Keyed by the reason captured from a fault report, e.g. "division by zero".
    std::map<QString, long long> faultReasons;
    // Keyed by notice text; all directory-button notices are counted under "(directory list)".
    std::map<QString, long long> noticeTexts;
    long long pagesOpened = 0;
    long long pagesClosed = 0;
    long long pagesMinimised = 0;
    qint64 longestActionMs = 0;
    QString longestAction;
    double carelessSeconds = 0;
    long long cycles = 0;
    double cycleSeconds = 0;
    std::optional<long long> rssBaselineKiB;
    std::optional<long long> rssFinalKiB;
    // Keyed "title/objectName", e.g. "orvane/Command6". Coverage and the pressed-button total both
    // rely on this key format.
    std::map<QString, long long> pressesByButton;
};

// QTest runs the private slots in declaration order. PageCyclesKeepResidentMemoryFlat reuses the
// programs_, figures_ and helpers that initTestCase set up and the first test left behind.
class SoakTest : public QObject {
    Q_OBJECT

private:
    soak::Settings settings_;
    std::unique_ptr<soak::CarelessUser> user_;
    std::unique_ptr<soak::MessageCounter> messages_;
    std::unique_ptr<soak::ModalDismisser> dismisser_;
    std::unique_ptr<soak::Watchdog> watchdog_;
    std::unique_ptr<orvane::Form1> orvane_;
    std::unique_ptr<tandrel::Form1> tandrel_;
    Program programs_[2];
    Figures figures_;
    // The descriptions of the last 12 actions, printed with the seed whenever a check fails.
    std::deque<QString> trail_;
    // Started in initTestCase and read once more for the elapsed total in cleanupTestCase.
    QElapsedTimer total_;

    // Names such as Text2 are kept as boxes, while names like TextA or Text2b are not. Every
    // button with a non-empty object name is kept. initTestCase then checks the counts against
    // fixed totals.
    Program MakeProgram(QString title, ui::Window& window, std::vector<QString> calculators) {
        Program program{std::move(title), &window, {}, {}, std::move(calculators)};
        static const QRegularExpression boxName(QStringLiteral("^Text\\d+$"));
        for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
            if (boxName.match(box->objectName()).hasMatch()) program.boxes.push_back(box);
        }
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            if (!button->objectName().isEmpty()) program.buttons.push_back(button);
        }
        return program;
    }

    // The page a reference button opens, if the button is one.
    static const orvane::ReferenceButton* PageOf(const Program& program, const QString& button) {
        // Only orvane has reference pages. A button is matched by comparing its object name with
        // each entry's button text.
        if (program.title != QStringLiteral("orvane")) return nullptr;
        for (const orvane::ReferenceButton& page : orvane::ReferenceButtons()) {
            if (button == QtText(page.button)) return &page;
        }
        return nullptr;
    }

    // Only tandrel's buttons can be directory buttons, and only those listed in kDirectoryButtons.
    static bool IsDirectoryButton(const Program& program, const QString& button) {
        if (program.title != QStringLiteral("tandrel")) return false;
        return std::any_of(std::begin(kDirectoryButtons), std::end(kDirectoryButtons),
                           [&](std::string_view name) { return button == QLatin1String(name); });
    }

    // Asks orvane's page registry about every reference page and keeps the ones it reports as
    // open, in ReferenceButtons order.
    std::vector<ui::Window*> OpenPages() const {
        std::vector<ui::Window*> pages;
        for (const orvane::ReferenceButton& page : orvane::ReferenceButtons()) {
            if (ui::Window* window = orvane_->Pages().OpenWindow(page.page)) pages.push_back(window);
        }
        return pages;
    }

    // The seed comes first, so the failing run can be replayed through SOAK_SEED.
    QString Trail() const {
        QStringList lines;
        for (const QString& step : trail_) lines << QStringLiteral("  ") + step;
        return QStringLiteral("seed %1; last actions, oldest first:\n%2")
            .arg(settings_.seed)
            .arg(lines.join(QLatin1Char('\n')));
    }

    // Runs one action under the watchdog, then delivers what it posted, as
    // the event loop would before the user's next move. Returns what went
    // wrong, or an empty text.
    QString Act(const QString& description, const Program* program, const QString& button,
                const std::function<void()>& action) {
        // Numbered before figures_.actions is incremented, so the first action is #0.
        trail_.push_back(QStringLiteral("#%1 %2").arg(figures_.actions).arg(description));
        if (trail_.size() > 12) trail_.pop_front();
        // Armed before the action and disarmed only after its posted events are delivered. A hang
        // in queued work is therefore also named under this description.
        watchdog_->Arm(description.toStdString());
        QElapsedTimer clock;
        clock.start();
        action();
        // Deliveries posted by the action, such as queued dismissals and deferred deletions, land
        // inside this action, before its timing and checks.
        DeliverPostedEvents();
        const qint64 elapsed = clock.elapsed();
        watchdog_->Disarm();
        ++figures_.actions;
        // Only a strictly longer action replaces the record, so ties keep the earlier description.
        if (elapsed > figures_.longestActionMs) {
            figures_.longestActionMs = elapsed;
            figures_.longestAction = description;
        }
        // Modals are judged first. The quiet checks run only when every modal passed, and the
        // first problem found is returned.
        QString problem = CheckModals(program, button);
        if (problem.isEmpty()) problem = CheckQuiet();
        return problem;
    }

    // Sorts the modals the last action raised into notices and fault
    // reports, and refuses any other kind.
    QString CheckModals(const Program* program, const QString& button) {
        // TakeSeen empties the dismisser's list, so each modal is judged exactly once, by the
        // action that raised it.
        for (const SeenModal& modal : dismisser_->TakeSeen()) {
            const QString seen = QStringLiteral("%1 titled %2 saying %3")
                                     .arg(modal.messageBox ? QStringLiteral("message box") : QStringLiteral("dialog"),
                                          Printable(modal.title), Printable(modal.text));
            // Typing, closing and minimising pass no program, so any modal they raise is a
            // problem.
            if (!program) return QStringLiteral("an action without a click raised a ") + seen;
            if (!modal.messageBox) return QStringLiteral("a ") + seen + QStringLiteral(" appeared");
            if (modal.title != program->title) return QStringLiteral("wrong title on ") + seen;
            // The box must have exactly one button, labelled OK.
            if (modal.buttons != QStringList{QStringLiteral("OK")}) {
                return QStringLiteral("buttons %1 on %2").arg(modal.buttons.join(QLatin1Char('|')), seen);
            }
            // No icon marks a notice. After a directory button any non-empty text is accepted;
            // otherwise the text must be one of CalculatorNotices.
            if (modal.icon == QMessageBox::NoIcon) {
                if (IsDirectoryButton(*program, button)) {
                    if (modal.text.isEmpty()) return QStringLiteral("an empty directory notice");
                    ++figures_.directoryNotices;
                } else if (!CalculatorNotices().contains(modal.text)) {
                    return QStringLiteral("an unknown notice: ") + seen;
                }
                ++figures_.notices;
                ++figures_.noticeTexts[IsDirectoryButton(*program, button) ? QStringLiteral("(directory list)")
                                                                           : modal.text];
            } else if (modal.icon == QMessageBox::Warning) {
                // A warning icon marks a fault report, which must match FaultReportPattern.
                const auto match = FaultReportPattern().match(modal.text);
                if (!match.hasMatch()) return QStringLiteral("a fault report of no calculator fault: ") + seen;
                ++figures_.faultReports;
                ++figures_.faultReasons[match.captured(1)];
            } else {
                // Any other icon is refused. The number shown is the QMessageBox::Icon value as an
                // int.
                return QStringLiteral("a message box with icon %1: ").arg(int(modal.icon)) + seen;
            }
        }
        return {};
    }

    // What must hold between any two actions of the user.
    QString CheckQuiet() {
        // All posted events have been delivered by now, so any modal still active was neither
        // dismissed nor closed.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            return QStringLiteral("a modal is still open: %1 %2")
                .arg(QString::fromUtf8(modal->metaObject()->className()), Printable(modal->windowTitle()));
        }
        for (const QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<const QDialog*>(widget) && widget->isVisible()) {
                return QStringLiteral("a dialog is still shown: ") + Printable(widget->windowTitle());
            }
        }
        // The stubborn count is never reset. Once a dialog is stubborn, every later check fails
        // too.
        if (dismisser_->Stubborn() != 0) {
            return QStringLiteral("%1 modals ignored Enter, Escape, close or OK").arg(dismisser_->Stubborn());
        }
        // The escaped list is never cleared either, so one escaped exception fails every check
        // after it.
        if (const QStringList& escaped = soak::GuardedApplication::Instance()->EscapedExceptions();
            !escaped.isEmpty()) {
            return QStringLiteral("an exception crossed the event loop: ") + escaped.join(QStringLiteral("; "));
        }
        // Criticals include fatal messages, because Count adds them to the same counter. Warnings
        // never fail here; they are only reported.
        if (messages_->Criticals() != 0) {
            return QStringLiteral("critical messages: ") + messages_->Distinct().join(QStringLiteral("; "));
        }
        for (const Program& program : programs_) {
            // Both program windows must stay visible throughout.
            if (!program.window->isVisible()) return program.title + QStringLiteral(" window is gone");
        }
        for (const orvane::ReferenceButton& page : orvane::ReferenceButtons()) {
            // Each reference page may have at most one visible top-level window named after it.
            if (VisibleTopLevelsNamed(QtText(page.page)) > 1) {
                return QStringLiteral("two windows of ") + QtText(page.page);
            }
        }
        return {};
    }

    QString PressDescription(const Program& program, const QPushButton& button, bool byKey) const {
        return QStringLiteral("%1 %2 %3 (%4)")
            .arg(program.title, byKey ? QStringLiteral("key-press") : QStringLiteral("click"), button.objectName(),
                 Printable(button.text()));
    }

    QString Press(Program& program, QPushButton& button) {
        // When byKey is chosen, the button gets focus and Space is pressed, which activates a
        // focused QPushButton. Otherwise the button is clicked.
        const bool byKey = user_->Chance(20);
        const QString name = button.objectName();
        const orvane::ReferenceButton* page = PageOf(program, name);
        // Read before the press, so pagesOpened counts only pages this press newly opened.
        const bool wasOpen = page && orvane_->Pages().OpenWindow(page->page);
        ++figures_.presses;
        ++figures_.pressesByButton[program.title + QLatin1Char('/') + name];
        QString problem = Act(PressDescription(program, button, byKey), &program, name, [&] {
            if (byKey) {
                button.setFocus();
                QTest::keyClick(&button, Qt::Key_Space);
            } else {
                QTest::mouseClick(&button, Qt::LeftButton);
            }
        });
        // After a reference button, the page must be open and not minimised, even if it was open
        // or minimised before.
        if (problem.isEmpty() && page) {
            ui::Window* window = orvane_->Pages().OpenWindow(page->page);
            if (!window) return QStringLiteral("%1 did not open %2").arg(name, QLatin1String(page->page));
            if (window->isMinimized())
                return QStringLiteral("%1 left %2 minimised").arg(name, QLatin1String(page->page));
            if (!wasOpen) ++figures_.pagesOpened;
        }
        return problem;
    }

    QString Type(Program& program, QLineEdit& box, const QString& text) {
        ++figures_.typings;
        // Only texts shorter than 24 characters and made entirely of printable ASCII can be typed
        // key by key. For example, "176" may be typed, while a text with a tab or 30 characters is
        // always set directly.
        const bool byKeys =
            text.size() < 24 &&
            std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; }) &&
            user_->Chance(30);
        const QString description = QStringLiteral("%1 %2 %3 %4")
                                        .arg(program.title, byKeys ? QStringLiteral("type") : QStringLiteral("paste"),
                                             box.objectName(), Printable(text));
        return Act(description, nullptr, {}, [&] {
            if (byKeys) {
                box.setFocus();
                // Selecting everything first makes the typed keys replace the box's contents
                // rather than add to them.
                box.selectAll();
                QTest::keyClicks(&box, text);
            } else {
                box.setText(text);
            }
        });
    }

    QString ClosePage(ui::Window& page) {
        // The QPointer reads null once the page is deleted, which Act's delivery of deferred
        // deletions makes happen within the action.
        const QPointer<ui::Window> guarded(&page);
        const QString name = page.objectName();
        QString problem = Act(QStringLiteral("close page ") + name, nullptr, {}, [&] { page.close(); });
        // A page that is still alive after a clean close is the failure. Otherwise the close is
        // counted, even when Act reported another problem.
        if (problem.isEmpty() && guarded) return QStringLiteral("closed page %1 was not freed").arg(name);
        ++figures_.pagesClosed;
        return problem;
    }

    template <typename Widget>
    static std::vector<Widget*> Visible(const std::vector<Widget*>& widgets) {
        std::vector<Widget*> visible;
        std::copy_if(widgets.begin(), widgets.end(), std::back_inserter(visible),
                     [](const Widget* widget) { return widget->isVisible(); });
        return visible;
    }

    // One careless move on one of the two windows.
    QString CarelessAction() {
        // Picks which of the two programs to act on.
        Program& program = programs_[user_->Pick(2)];
        // The value of kind chooses the move. Below 30 types, 30 to 84 presses, 85 to 91 fills
        // every box and then calculates, and 92 to 96 closes one page. 97 and 98 minimise a page,
        // and anything else closes every open page.
        const std::size_t kind = user_->Pick(100);
        if (kind < 30) {
            const auto boxes = Visible(program.boxes);
            // With no visible box, nothing happens, and no action is counted.
            if (boxes.empty()) return {};
            return Type(program, *boxes[user_->Pick(boxes.size())], user_->Text());
        }
        if (kind < 85) {
            const auto buttons = Visible(program.buttons);
            return Press(program, *buttons[user_->Pick(buttons.size())]);
        }
        if (kind < 92) {
            // Everything filled in at once, then a calculation.
            for (QLineEdit* box : Visible(program.boxes)) {
                // Each box is typed as its own action, and the first problem stops the sequence.
                if (QString problem = Type(program, *box, user_->Text()); !problem.isEmpty()) return problem;
            }
            const QString& name = program.calculatorButtons[user_->Pick(program.calculatorButtons.size())];
            auto* button = program.window->findChild<QPushButton*>(name);
            // A calculator button that is absent or hidden makes this a no-op after the typing.
            if (!button || !button->isVisible()) return {};
            return Press(program, *button);
        }
        const auto pages = OpenPages();
        // Page moves need an open page; with none open, nothing happens.
        if (pages.empty()) return {};
        ui::Window& page = *pages[user_->Pick(pages.size())];
        if (kind < 97) return ClosePage(page);
        if (kind < 99) {
            // Counted before the action runs, so a minimise that then fails a check is still
            // counted.
            ++figures_.pagesMinimised;
            return Act(QStringLiteral("minimise page ") + page.objectName(), nullptr, {},
                       [&] { page.showMinimized(); });
        }
        for (ui::Window* open : pages) {
            if (QString problem = ClosePage(*open); !problem.isEmpty()) return problem;
        }
        return {};
    }

    // Closes the pages one at a time and stops at the first problem.
    QString CloseAllPages() {
        for (ui::Window* page : OpenPages()) {
            if (QString problem = ClosePage(*page); !problem.isEmpty()) return problem;
        }
        return {};
    }

private slots:
    void initTestCase() {
        // Settings come first, because the seed feeds both the careless user and the dismisser,
        // and the budgets bound the phases.
        settings_ = soak::SettingsFromEnvironment();
        total_.start();
        user_ = std::make_unique<soak::CarelessUser>(settings_.seed);
        // Installed before the windows are created, so messages logged while they start up are
        // counted and checked.
        messages_ = std::make_unique<soak::MessageCounter>();
        // Watching before any window is shown, so a modal raised during start-up is dismissed too.
        dismisser_ = std::make_unique<soak::ModalDismisser>(settings_.seed);
        watchdog_ = std::make_unique<soak::Watchdog>(kHangNoticeAfter);
        qInfo("soak: seed %llu, up to %lld actions in %lld s, %lld page cycles",
              static_cast<unsigned long long>(settings_.seed), settings_.actions, settings_.seconds,
              settings_.pageCycles);

        orvane_ = std::make_unique<orvane::Form1>();
        tandrel_ = std::make_unique<tandrel::Form1>();
        orvane_->Show();
        tandrel_->Show();
        // Each QVERIFY returns from setup as soon as a window fails to be exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&orvane_->Window()));
        QVERIFY(QTest::qWaitForWindowExposed(&tandrel_->Window()));
        programs_[0] = MakeProgram(QStringLiteral("orvane"), orvane_->Window(),
                                   {"Command6", "Command24", "Command20", "Command13", "Command19", "Command9"});
        programs_[1] = MakeProgram(QStringLiteral("tandrel"), tandrel_->Window(),
                                   {"Command6", "Command24", "Command20", "Command13", "Command19", "Command14", "y",
                                    "Command16", "Command12"});
        // Fixed totals of boxes and named buttons per window. A window that gains or loses one
        // fails setup before any action runs.
        QCOMPARE(programs_[0].boxes.size(), std::size_t{13});
        QCOMPARE(programs_[0].buttons.size(), std::size_t{23});
        QCOMPARE(programs_[1].boxes.size(), std::size_t{10});
        QCOMPARE(programs_[1].buttons.size(), std::size_t{28});
    }

    void CarelessUseLeavesBothWindowsWorking() {
        QElapsedTimer clock;
        clock.start();
        const long long startActions = figures_.actions;
        // Stops at whichever bound comes first. With the defaults, that is 20000 actions or 15
        // seconds.
        while (figures_.actions - startActions < settings_.actions && clock.elapsed() < settings_.seconds * 1000) {
            const QString problem = CarelessAction();
            // The first problem ends the test, printing the seed and the last 12 actions.
            QVERIFY2(problem.isEmpty(), qPrintable(problem + QStringLiteral("\n") + Trail()));
        }
        figures_.carelessSeconds = static_cast<double>(clock.elapsed()) / 1000.0;
        figures_.carelessActions = figures_.actions - startActions;

        // A long default run reaches every button of both windows.
        if (figures_.actions - startActions >= 2000) {
            QStringList never;
            for (const Program& program : programs_) {
                for (const QPushButton* button : program.buttons) {
                    const QString key = program.title + QLatin1Char('/') + button->objectName();
                    if (!figures_.pressesByButton.contains(key)) never << key;
                }
            }
            QVERIFY2(never.isEmpty(), qPrintable(QStringLiteral("never pressed: ") + never.join(QLatin1Char(' '))));
        }

        // After all that, both windows still calculate.
        QString problem = CloseAllPages();
        QVERIFY2(problem.isEmpty(), qPrintable(problem + QStringLiteral("\n") + Trail()));
        for (Program& program : programs_) {
            QCOMPARE(program.window->isVisible(), true);
            auto* vlan = program.window->findChild<QLineEdit*>(QStringLiteral("Text2"));
            auto* calculate = program.window->findChild<QPushButton*>(QStringLiteral("Command6"));
            QVERIFY(vlan && calculate);
            // In each program, "176" is typed into Text2 and Command6 is pressed. Text3, Text4 and
            // Text5 must then read 49, 2 and 1.
            problem = Type(program, *vlan, QStringLiteral("176"));
            if (problem.isEmpty()) problem = Press(program, *calculate);
            QVERIFY2(problem.isEmpty(), qPrintable(problem + QStringLiteral("\n") + Trail()));
            const auto text = [&](const char* box) {
                return program.window->findChild<QLineEdit*>(QLatin1String(box))->text();
            };
            QCOMPARE(text("Text3"), QStringLiteral("49"));
            QCOMPARE(text("Text4"), QStringLiteral("2"));
            QCOMPARE(text("Text5"), QStringLiteral("1"));
        }
        // Only the two program windows remain as ui::Window top-levels; every page has been freed.
        QCOMPARE(LiveWindows(), 2);
    }

    // Opening and closing pages, the largest picture among them, again and
    // again: every closed page is freed, and resident memory stays flat.
    void PageCyclesKeepResidentMemoryFlat() {
        // Starts with no pages open, so the window counts taken next give the baseline the cycles
        // must return to.
        QVERIFY2(CloseAllPages().isEmpty(), qPrintable(Trail()));
        const int windowsBefore = LiveWindows();
        const qsizetype topLevelsBefore = QApplication::topLevelWidgets().size();
        Program& program = programs_[0];
        QElapsedTimer clock;
        clock.start();
        for (long long cycle = 1; cycle <= settings_.pageCycles; ++cycle) {
            // Walks the reference buttons in turn. Cycle 1 uses entry 0, and with N entries, cycle
            // N+1 wraps back to entry 0.
            const orvane::ReferenceButton& entry =
                orvane::ReferenceButtons()[static_cast<std::size_t>(cycle - 1) % orvane::ReferenceButtons().size()];
            auto* button = program.window->findChild<QPushButton*>(QtText(entry.button));
            QVERIFY(button);
            const QString page = QtText(entry.page);
            // The button's name is passed along, so the modals it raises are judged as they would
            // be for a press.
            QString problem = Act(QStringLiteral("cycle %1 open %2").arg(cycle).arg(page), &program,
                                  button->objectName(), [&] { QTest::mouseClick(button, Qt::LeftButton); });
            QVERIFY2(problem.isEmpty(), qPrintable(problem + QStringLiteral("\n") + Trail()));
            // A QPointer, so a page that vanished on its own reads null and fails the check below.
            QPointer<ui::Window> window = orvane_->Pages().OpenWindow(entry.page);
            QVERIFY2(window, qPrintable(page + QStringLiteral(" did not open")));
            ++figures_.pagesOpened;
            problem = ClosePage(*window);
            QVERIFY2(problem.isEmpty(), qPrintable(problem + QStringLiteral("\n") + Trail()));
            ++figures_.cycles;
            // Free heap is released just before each reading, so that only memory still in use is
            // compared.
            if (cycle == kMemoryBaselineCycle || cycle == settings_.pageCycles) {
                soak::ReleaseFreeHeap();
                (cycle == kMemoryBaselineCycle ? figures_.rssBaselineKiB : figures_.rssFinalKiB) = soak::ResidentKiB();
            }
        }
        figures_.cycleSeconds = static_cast<double>(clock.elapsed()) / 1000.0;
        // Closing and freeing every page must bring both counts back exactly to where they were
        // before the cycles.
        QCOMPARE(LiveWindows(), windowsBefore);
        QCOMPARE(QApplication::topLevelWidgets().size(), topLevelsBefore);

        if (soak::kUnderAddressSanitizer) {
            qInfo("soak: resident memory not checked under AddressSanitizer");
            return;
        }
        // At 50 cycles or fewer there is no final reading, because the ternary stores the cycle-50
        // reading as the baseline.
        if (!figures_.rssBaselineKiB || !figures_.rssFinalKiB || settings_.pageCycles <= kMemoryBaselineCycle) {
            qInfo("soak: resident memory not checked (not reported here, or too few cycles)");
            return;
        }
        // For example, a baseline of 80000 KiB and a final of 84000 KiB give a growth of 4000 KiB,
        // which is within 5120, so the test passes.
        const long long growth = *figures_.rssFinalKiB - *figures_.rssBaselineKiB;
        QVERIFY2(growth <= kMemoryGrowthLimitKiB,
                 qPrintable(QStringLiteral("resident memory grew by %1 KiB from cycle %2 to cycle %3")
                                .arg(growth)
                                .arg(kMemoryBaselineCycle)
                                .arg(settings_.pageCycles)));
    }

    void cleanupTestCase() {
        // Missing readings print as "n/a".
        const auto kib = [](const std::optional<long long>& value) {
            return value ? QStringLiteral("%1 KiB").arg(*value) : QStringLiteral("n/a");
        };
        QStringList reasons;
        for (const auto& [reason, count] : figures_.faultReasons)
            reasons << QStringLiteral("%1 %2").arg(reason).arg(count);
        QStringList notices;
        for (const auto& [text, count] : figures_.noticeTexts)
            notices << QStringLiteral("\"%1\" %2").arg(text).arg(count);
        std::size_t pressedButtons = 0;
        std::size_t allButtons = 0;
        for (const Program& program : programs_) {
            allButtons += program.buttons.size();
            for (const QPushButton* button : program.buttons) {
                // The contains result is a bool, so each button pressed at least once adds exactly
                // 1.
                pressedButtons +=
                    figures_.pressesByButton.contains(program.title + QLatin1Char('/') + button->objectName());
            }
        }
        qInfo("soak: seed %llu", static_cast<unsigned long long>(settings_.seed));
        qInfo(
            "soak: actions %lld; careless phase %lld actions in %.1f s: %lld presses, %lld typings, "
            "%zu of %zu buttons pressed",
            figures_.actions, figures_.carelessActions, figures_.carelessSeconds, figures_.presses, figures_.typings,
            pressedButtons, allButtons);
        qInfo("soak: notices (no icon) %lld, of them directory lists %lld: %s", figures_.notices,
              figures_.directoryNotices, qPrintable(notices.join(QStringLiteral(", "))));
        qInfo("soak: fault reports (warning icon) %lld: %s", figures_.faultReports,
              qPrintable(reasons.join(QStringLiteral(", "))));
        qInfo("soak: reference pages opened %lld, closed %lld, minimised %lld", figures_.pagesOpened,
              figures_.pagesClosed, figures_.pagesMinimised);
        qInfo("soak: page cycles %lld in %.1f s; RSS after %lld cycles %s, after %lld cycles %s", figures_.cycles,
              figures_.cycleSeconds, kMemoryBaselineCycle, qPrintable(kib(figures_.rssBaselineKiB)), figures_.cycles,
              qPrintable(kib(figures_.rssFinalKiB)));
        qInfo("soak: longest action %lld ms (%s); warnings logged %d, criticals %d",
              static_cast<long long>(figures_.longestActionMs), qPrintable(figures_.longestAction),
              messages_->Warnings(), messages_->Criticals());
        const QStringList logged = messages_->Distinct();
        // Lists at most four distinct logged texts and then says how many more there were.
        for (qsizetype i = 0; i < std::min<qsizetype>(logged.size(), 4); ++i) {
            qInfo("soak: logged %s", qPrintable(logged[i]));
        }
        if (logged.size() > 4)
            qInfo("soak: logged %lld more distinct texts", static_cast<long long>(logged.size() - 4));
        qInfo("soak: elapsed %.1f s", static_cast<double>(total_.elapsed()) / 1000.0);

        // Checked after the report is printed, so a failing run still shows its figures.
        QCOMPARE(messages_->Criticals(), 0);
        orvane_.reset();
        tandrel_.reset();
        // Runs the deferred deletions left by destroying the forms while the counter and dismisser
        // are still installed.
        DeliverPostedEvents();
        watchdog_.reset();
        dismisser_.reset();
        // Released last, so the previous message handler is restored only after the other teardown
        // is done.
        messages_.reset();
    }
};

}  // namespace

// Called from main once the GuardedApplication exists. qExec runs the slots and returns QTest's
// exit code.
int RunSoakTests(int argc, char** argv) {
    SoakTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "soak_test.moc"
