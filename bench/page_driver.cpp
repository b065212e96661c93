// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// Opening orvane's reference pages, measured in-process on the real code:
// from the reference button's click to the page's first paint reaching the
// screen, against, in the same run, decoding the page's picture with
// QImageReader alone plus opening an empty maximised top-level window. Then
// each page drawn from a table, opened from an operator's own copy of its
// table (the sample's), drawn afresh and again from the cache, against the
// same page opened with its built-in picture. The sides alternate. Also
// checks how many pictures the main window decodes at start, and that the
// programs' windows have the fixture's controls.
//
//   page_driver [--runs N]     (needs a display with a window manager)
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QWindow>

#include <dlfcn.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "bench/fixture_tables.h"
#include "bench/report.h"
#include "orvane/form1.h"
#include "orvane/own_page_files.h"
#include "orvane/picture_table.h"
#include "orvane/reference_pages.h"
#include "tandrel/form1.h"
#include "ui/memory.h"
#include "ui/picture.h"

namespace {

using Clock = std::chrono::steady_clock;

int decodeCount = 0;

}  // namespace

// Counts every picture the program decodes through QImageReader, then hands
// over to Qt's own reader.
QImage QImageReader::read() {
    ++decodeCount;
    using Read = QImage (*)(QImageReader*);
    static const auto real = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "_ZN12QImageReader4readEv"));
    return real(this);
}

namespace {

// Notes when a window other than the main one has been painted and its
// backing store flushed: the end of the expose or update request on its
// QWindow during which one of its widgets got a paint event.
class TimingApplication final : public QApplication {
public:
    using QApplication::QApplication;

    void Watch(const QWidget* except) {
        except_ = except;
        painted_ = false;
        done_ = false;
    }
    bool Done() const { return done_; }
    Clock::time_point DoneAt() const { return doneAt_; }

    bool notify(QObject* receiver, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool result = QApplication::notify(receiver, event);
        if (done_) return result;
        if (type == QEvent::Paint) {
            if (const auto* widget = qobject_cast<const QWidget*>(receiver); widget && widget->window() != except_)
                painted_ = true;
        } else if (painted_ && (type == QEvent::Expose || type == QEvent::UpdateRequest) &&
                   qobject_cast<QWindow*>(receiver)) {
            done_ = true;
            doneAt_ = Clock::now();
        }
        return result;
    }

private:
    const QWidget* except_ = nullptr;
    bool painted_ = false;
    bool done_ = false;
    Clock::time_point doneAt_;
};

TimingApplication* app() { return static_cast<TimingApplication*>(QCoreApplication::instance()); }

bool WaitForPaint(int timeoutMs = 5000) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!app()->Done() && Clock::now() < deadline)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return app()->Done();
}

void Settle(int ms) {
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < until) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string_view PicturePathOf(std::string_view page) {
    const ui::WindowDefinition* const d = orvane::FindReferencePage(page);
    if (d == nullptr) return {};
    return d->backgroundPicture.empty() ? d->controls.front().picture : d->backgroundPicture;
}

// The picture a page decodes when it opens: on a screen of ratio 1.5 or more
// its twice-sized rendering.
QString PictureOf(std::string_view page, qreal ratio) {
    const std::string_view path = PicturePathOf(page);
    const QString twin = ui::TwiceSizedPath(path);
    return ui::NearerRenderingScale(ratio) == 2 && QFile::exists(twin) ? twin : Text(path);
}

// The table the page's picture is drawn from ("form17.csv"); empty for the
// pages drawn otherwise.
std::string_view TableOf(std::string_view page) {
    const std::string_view path = PicturePathOf(page);
    const orvane::PictureDefinition* picture = path.starts_with(orvane::kPictureFolder)
                                                   ? orvane::FindPicture(path.substr(orvane::kPictureFolder.size()))
                                                   : nullptr;
    return picture != nullptr ? picture->table : std::string_view();
}

// Configuration and cache folders of the bench's own: one that holds the
// samples as the operator's own tables, one that holds nothing.
class OwnTables {
public:
    OwnTables() {
        QDir(tables_.path()).mkpath(QString::fromLatin1(orvane::kOwnTablesFolder.data()));
        const QDir samples(QStringLiteral(ORVANE_TABLES_DIR));
        for (const QString& table : samples.entryList({QStringLiteral("*.csv")}, QDir::Files))
            QFile::copy(
                samples.filePath(table),
                QDir(tables_.path()).filePath(QString::fromLatin1(orvane::kOwnTablesFolder.data()) + '/' + table));
        qputenv("XDG_CONFIG_DIRS", none_.path().toUtf8());
        qputenv("XDG_CACHE_HOME", cache_.path().toUtf8());
    }
    void Use(bool own) const { qputenv("XDG_CONFIG_HOME", (own ? tables_ : none_).path().toUtf8()); }
    void ForgetDrawings() const { QDir(cache_.filePath(QStringLiteral("vlan-tools"))).removeRecursively(); }
    // A table saved again with `run` blank lines more: new bytes, the same rows.
    void Edit(std::string_view table, int run) const {
        const QString name = QString::fromLatin1(table.data(), static_cast<qsizetype>(table.size()));
        QFile sample(QDir(QStringLiteral(ORVANE_TABLES_DIR)).filePath(name));
        QFile own(QDir(tables_.path()).filePath(QString::fromLatin1(orvane::kOwnTablesFolder.data()) + '/' + name));
        if (!sample.open(QIODevice::ReadOnly) || !own.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
        own.write(sample.readAll() + QByteArray("\r\n").repeated(run + 1));
    }

private:
    QTemporaryDir tables_;
    QTemporaryDir none_;
    QTemporaryDir cache_;
};

// Clicks the button and waits until its page is on the screen; closes it again.
double OpenPage(orvane::Form1& form, const orvane::ReferenceButton& entry) {
    auto* button = qobject_cast<QPushButton*>(form.Window().Control(entry.button));
    app()->Watch(&form.Window());
    const Clock::time_point start = Clock::now();
    button->click();
    const bool painted = WaitForPaint();
    const double ms = Ms(app()->DoneAt() - start);
    if (ui::Window* page = form.Pages().OpenWindow(entry.page)) page->close();
    Settle(15);
    return painted ? ms : -1;
}

// The same picture decoded alone, plus an empty maximised window opened.
double OpenEmptyWindowAndDecode(const QWidget* except, const QString& picture, std::string_view title) {
    app()->Watch(except);
    const Clock::time_point start = Clock::now();
    QImageReader reader(picture);
    reader.setAutoTransform(false);
    const QImage image = reader.read();
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(Text(title));
    window->resize(304, 202);
    window->showMaximized();
    const bool painted = WaitForPaint();
    const double ms = Ms(app()->DoneAt() - start);
    if (image.isNull()) std::fprintf(stderr, "page_driver: cannot decode %s\n", qPrintable(picture));
    window->close();
    Settle(15);
    return painted ? ms : -1;
}

struct KindCount {
    int labels = 0, textBoxes = 0, buttons = 0, frames = 0, pictures = 0;
    bool operator==(const KindCount&) const = default;
};

KindCount CountFixture(std::span<const bench::FixtureControl> controls) {
    KindCount n;
    for (const bench::FixtureControl& c : controls) {
        switch (c.kind) {
        case bench::Kind::Label: ++n.labels; break;
        case bench::Kind::TextBox: ++n.textBoxes; break;
        case bench::Kind::Button: ++n.buttons; break;
        case bench::Kind::Frame: ++n.frames; break;
        case bench::Kind::Picture: ++n.pictures; break;
        }
    }
    return n;
}

KindCount CountWindow(const QWidget& window) {
    KindCount n;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (w->parentWidget() != &window && !qobject_cast<const QFrame*>(w->parentWidget()) &&
            !qobject_cast<const QGroupBox*>(w->parentWidget()))
            continue;  // parts of a control, such as a line edit's own children
        if (qobject_cast<const QLabel*>(w))
            ++n.labels;
        else if (qobject_cast<const QLineEdit*>(w))
            ++n.textBoxes;
        else if (qobject_cast<const QPushButton*>(w))
            ++n.buttons;
        else if (qobject_cast<const ui::PictureBox*>(w))
            ++n.pictures;
        else if (qobject_cast<const QFrame*>(w) || qobject_cast<const QGroupBox*>(w))
            ++n.frames;
    }
    return n;
}

void PrintCheck(const char* name, bool pass, const std::string& detail) {
    std::printf("CHECK\t%s\t%s\t%s\n", name, detail.c_str(), pass ? "PASS" : "FAIL");
    std::fflush(stdout);
}

std::string Describe(const KindCount& n) {
    return std::to_string(n.labels) + " labels, " + std::to_string(n.textBoxes) + " boxes, " +
           std::to_string(n.buttons) + " buttons, " + std::to_string(n.frames) + " frames, " +
           std::to_string(n.pictures) + " pictures";
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 20;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::atoi(argv[i + 1]);

    // As the program sets itself up.
    ui::KeepLargeAllocationsReturnable();
    std::setlocale(LC_ALL, "");
    QApplication::setApplicationName(QStringLiteral("orvane"));
    TimingApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    {
        tandrel::Form1 tandrelForm;
        const KindCount real = CountWindow(tandrelForm.Window());
        const KindCount fixture = CountFixture(bench::kTandrelControls);
        PrintCheck("tandrel Form1 has the fixture's controls", real == fixture, Describe(real));
    }

    // No own tables or pictures of the machine's or the user's: until the
    // pages drawn from tables are measured, every page shows its built-in picture.
    const OwnTables own;
    own.Use(false);

    const int decodedBefore = decodeCount;
    orvane::Form1 form;
    app()->Watch(nullptr);
    form.Show();
    WaitForPaint();
    Settle(200);
    const int decodedByMain = decodeCount - decodedBefore;
    PrintCheck("orvane start decodes only Form1's 3 pictures", decodedByMain == 3,
               std::to_string(decodedByMain) + " decoded");
    {
        const KindCount real = CountWindow(form.Window());
        const KindCount fixture = CountFixture(bench::kOrvaneControls);
        PrintCheck("orvane Form1 has the fixture's controls", real == fixture, Describe(real));
    }

    // Page open against decode + empty maximised window, alternating sides;
    // on a scaled screen the figures are named with its scale.
    const qreal ratio = form.Window().devicePixelRatioF();
    const std::string scale = ratio == 1.0 ? "" : " at " + std::to_string(qRound(ratio * 100)) + " %";
    bool allPass = true;
    std::string largest;
    qint64 largestBytes = 0;
    for (const orvane::ReferenceButton& entry : orvane::ReferenceButtons()) {
        const QString picture = PictureOf(entry.page, ratio);
        const QSize size = QImageReader(picture).size();
        if (static_cast<qint64>(size.width()) * size.height() > largestBytes) {
            largestBytes = static_cast<qint64>(size.width()) * size.height();
            largest = entry.page;
        }
    }
    for (const orvane::ReferenceButton& entry : orvane::ReferenceButtons()) {
        const QString picture = PictureOf(entry.page, ratio);
        std::vector<double> page, baseline;
        for (int run = 0; run < runs; ++run) {
            if (run % 2 == 0) {
                page.push_back(OpenPage(form, entry));
                baseline.push_back(OpenEmptyWindowAndDecode(&form.Window(), picture, entry.page));
            } else {
                baseline.push_back(OpenEmptyWindowAndDecode(&form.Window(), picture, entry.page));
                page.push_back(OpenPage(form, entry));
            }
        }
        const bench::Summary p = bench::Summarise(page);
        const bench::Summary b = bench::Summarise(baseline);
        const std::string mark = entry.page == largest ? " (largest picture)" : "";
        const std::string name = std::string(entry.page) + scale + mark;
        bench::PrintFigure(name + " open", "ms", p);
        bench::PrintFigure(name + " decode + empty window", "ms", b);
        allPass &= bench::PrintRatio(name + " open / (decode + empty window)", p.median / b.median, 1.2);
    }

    // Each page drawn from a table, from the operator's own copy, against
    // its built-in picture: as the first page of a newly started orvane on
    // either side (the fonts read, nothing shaped or drawn before); drawn
    // afresh after an edit in a running orvane; and again from the cache.
    for (const orvane::ReferenceButton& entry : orvane::ReferenceButtons()) {
        const std::string_view table = TableOf(entry.page);
        if (table.empty()) continue;
        std::vector<double> fresh, builtInFresh, edited, cached, builtIn;
        const auto openStarted = [&](bool ownTable, std::vector<double>& samples) {
            orvane::Form1 started;  // a new program's main window and pages
            app()->Watch(nullptr);
            started.Show();
            WaitForPaint();
            Settle(50);
            own.Use(ownTable);
            own.ForgetDrawings();
            samples.push_back(OpenPage(started, entry));
        };
        for (int run = 0; run < runs; ++run) {
            const bool ownFirst = run % 2 == 0;
            openStarted(ownFirst, ownFirst ? fresh : builtInFresh);
            openStarted(!ownFirst, ownFirst ? builtInFresh : fresh);
            const auto openBuiltIn = [&] {
                own.Use(false);
                builtIn.push_back(OpenPage(form, entry));
            };
            const auto openEdited = [&] {
                own.Use(true);
                own.Edit(table, run);
                edited.push_back(OpenPage(form, entry));
            };
            if (ownFirst) {
                openEdited();
                openBuiltIn();
            } else {
                openBuiltIn();
                openEdited();
            }
            own.Use(true);
            cached.push_back(OpenPage(form, entry));
        }
        own.Use(false);
        const std::string name = std::string(entry.page) + scale;
        const auto figure = [&name](const char* what, const std::vector<double>& samples) {
            const bench::Summary summary = bench::Summarise(samples);
            bench::PrintFigure(name + what, "ms", summary);
            return summary.median;
        };
        const double f = figure(" own table, first page after start", fresh);
        const double bf = figure(" built-in, first page after start", builtInFresh);
        const double e = figure(" own table, drawn after an edit", edited);
        const double c = figure(" own table, from the cache", cached);
        const double b = figure(" built-in", builtIn);
        allPass &= bench::PrintRatio(name + " own table / built-in, first page after start", f / bf, 1.5);
        allPass &= bench::PrintRatio(name + " own table drawn after an edit / built-in", e / b, 1.5);
        allPass &= bench::PrintRatio(name + " own table from the cache / built-in", c / b, 1.1);
    }
    return allPass ? 0 : 1;
}
