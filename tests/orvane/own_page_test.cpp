// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// An operator's own tables and pictures in the configuration folders, shown
// by orvane when their page opens: pixel for pixel the picture the build-time
// generator draws from the same table, whatever the user's font settings
// (this program runs under font settings unlike the pictures' own); the
// user's folder before the machine's; every mistake refused in the page with
// its file and line while orvane works on; an edit shown at the next opening,
// never a stale drawing from the cache; and `orvane-pages check`. Run at 100 %
// and, with QT_SCALE_FACTOR=2, at 200 %.
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QTest>
#include <QThreadPool>

#include <sys/stat.h>
#include <utime.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/config_folders.h"
#include "orvane/form1.h"
#include "orvane/own_page_files.h"
#include "orvane/picture_table.h"
#include "orvane/reference_pages.h"
#include "orvane/shown_area.h"
#include "page_drawing/csv_page.h"
#include "page_drawing/page_fonts.h"
#include "page_drawing/table_picture.h"
#include "tests/support/exif_orientation.h"
#include "tests/support/notice_recorder.h"
#include "tests/support/temporary_folder.h"
#include "ui/picture.h"

namespace {

namespace fs = std::filesystem;
using test_support::TemporaryFolder;

QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

// Officers with names in the region's scripts, a comma inside quotes, and a
// row that starts a second line of the note.
const std::string kOfficers =
    "NOC CONTACTS M-S,Updated by the NOC every Monday\r\n"
    "No.,NAME,DESIGNATION,OFFICE,MOBILE\r\n"
    "1,\"Rao, S.\",SDE,Central Exch,98765-43210\r\n"
    "2,முருகன்,JTO,Lawspet,98765-11111\r\n"
    "3,राजेश कुमार,AGM,Muthialpet,98765-22222\r\n"
    "4,Ayşe Çelik,JE,Reddiarpalayam,98765-33333\r\n";

const std::string kLandlines =
    "OFFICERS LL M-S (OWN)\r\n"
    "No.,NAME,OFFICE,LANDLINE\r\n"
    "1,Mani K.,Lawspet,0413-2200001\r\n"
    "2,Meena R.,Central Exch,0413-2200002\r\n";

std::string Rows(int first, int last) {
    std::string rows;
    for (int i = first; i <= last; ++i) rows += std::to_string(i) + ",Officer " + std::to_string(i) + "\r\n";
    return rows;
}

// The scale pictures are drawn at on this screen: 2 at 200 %.
int Scale() { return ui::NearerRenderingScale(qApp->devicePixelRatio()); }

QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// What the build's picture generator draws from the tables given
// ("form17.csv" -> path), run as the build runs it and with the machine's
// font settings rather than this program's: the picture before it is
// encoded, which for a BMP is the file itself.
QImage GeneratorsPicture(const std::map<std::string, fs::path>& tables, std::string_view picture) {
    const TemporaryFolder out;
    QStringList arguments = {Q(out.Path()), QStringLiteral("--tables"), QStringLiteral(ORVANE_TABLES_DIR)};
    for (const auto& [name, path] : tables)
        arguments << QStringLiteral("--table") << QString::fromStdString(name) + QLatin1Char('=') + Q(path);
    arguments << QStringLiteral("--only") << QString::fromUtf8(picture.data(), static_cast<qsizetype>(picture.size()));
    QProcess generator;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("FONTCONFIG_FILE"));
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    generator.setProcessEnvironment(environment);
    generator.start(QStringLiteral(PICTURE_GENERATOR), arguments);
    generator.waitForFinished(-1);
    if (generator.exitCode() != 0) qWarning("%s", generator.readAllStandardError().constData());
    const std::string file = Scale() == 2 ? ui::TwiceSizedName(picture) : std::string(picture);
    return Rgb(QImage(Q(out.Path() / file)));
}

// The table drawn here, as a page shows it at this screen's scale.
QImage DrawnHere(const std::string& csv, std::string_view picture) {
    QString error;
    static const std::optional<pictures::PageFonts> fonts = pictures::PageFonts::Load(&error);
    std::string readError;
    const auto table = pictures::CsvPageOfFile(csv, "table.csv", &readError);
    const orvane::PictureDefinition* definition = orvane::FindPicture(picture);
    if (!fonts || !table || definition == nullptr) return {};
    const auto drawn = pictures::DrawTablePicture(
        *table, orvane::ShownAreaOf(picture), QSize(definition->width, definition->height), Scale(), *fonts, &error);
    return drawn ? Rgb(drawn->image) : QImage();
}

// The built-in picture at this screen's scale.
QImage BuiltIn(std::string_view picture) {
    const std::string path = std::string(orvane::kPictureFolder) + std::string(picture);
    return Rgb(QImage(Q(Scale() == 2 ? ui::TwiceSizedName(path) : path)));
}

bool IsInk(QRgb pixel) { return qGray(pixel) < 110; }

// Whether some pixel of rect (pixels at 100 %) of the picture is text-dark.
bool HasInk(const QImage& image, const QRect& rect) {
    const QRect device(rect.topLeft() * Scale(), rect.size() * Scale());
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            if (IsInk(image.pixel(x, y))) return true;
    return false;
}

// Sets a file's time of change back, so that only its bytes tell an edit.
void SetChangeTime(const fs::path& file, time_t when) {
    const utimbuf times{when, when};
    ::utime(file.c_str(), &times);
}

class OwnPageTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TemporaryFolder> user_;     // $XDG_CONFIG_HOME
    std::unique_ptr<TemporaryFolder> machine_;  // $XDG_CONFIG_DIRS
    std::unique_ptr<TemporaryFolder> cache_;    // $XDG_CACHE_HOME

    fs::path UserTable(const std::string& name, const std::string& csv) const {
        return user_->Write(fs::path("vlan-tools/pages") / name, csv);
    }

    // The cache's entries, once every drawing has been written.
    std::vector<fs::path> CacheEntries() const {
        QThreadPool::globalInstance()->waitForDone();
        std::vector<fs::path> entries;
        std::error_code error;
        for (fs::directory_iterator entry(cache_->Path() / "vlan-tools/pages", error), end; !error && entry != end;
             entry.increment(error))
            entries.push_back(entry->path());
        return entries;
    }

    static std::unique_ptr<orvane::Form1> ShownForm() {
        auto form = std::make_unique<orvane::Form1>();
        form->Show();
        return form;
    }

    // Clicks the button and returns the page it opens.
    static ui::Window* Open(orvane::Form1& form, const char* button, const char* page) {
        ClickButton(form.Window(), button);
        return form.Pages().OpenWindow(page);
    }

    static void Close(ui::Window* page) {
        page->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QImage BoxPicture(ui::Window& page) {
        auto* box = page.findChild<ui::PictureBox*>(QStringLiteral("Picture1"));
        return box != nullptr ? Rgb(box->Picture().image) : QImage();
    }

    // The calculator beside the pages still answers.
    static void ExpectCalculatorWorks(orvane::Form1& form) {
        SetBoxText(form.Window(), "Text2", QStringLiteral("176"));
        ClickButton(form.Window(), "Command6");
        QCOMPARE(BoxText(form.Window(), "Text4"), QStringLiteral("2"));
    }

private slots:
    void init() {
        // Drawings still being kept go to the folders they were meant for, before those go.
        QThreadPool::globalInstance()->waitForDone();
        user_ = std::make_unique<TemporaryFolder>();
        machine_ = std::make_unique<TemporaryFolder>();
        cache_ = std::make_unique<TemporaryFolder>();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Q(user_->Path())));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(Q(machine_->Path())));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(Q(cache_->Path())));
    }

    void cleanup() { QThreadPool::globalInstance()->waitForDone(); }

    // Form17 (a picture box) and Form12 (a picture behind the window), each
    // exactly the generator's picture of the same table, in the box and on
    // the screen.
    void AnOwnTableIsShownAsTheBuildDrawsIt() {
        const fs::path officers = UserTable("form17.csv", kOfficers);
        const fs::path landlines = UserTable("form12.csv", kLandlines);
        const auto form = ShownForm();

        ui::Window* form17 = Open(*form, "Command14", "Form17");
        QVERIFY(form17);
        const QImage expected17 = GeneratorsPicture({{"form17.csv", officers}}, "form17.bmp");
        QVERIFY(!expected17.isNull());
        QVERIFY(expected17 != BuiltIn("form17.bmp"));
        QVERIFY2(BoxPicture(*form17) == expected17, "Form17's box holds the generator's picture");
        auto* box = form17->findChild<ui::PictureBox*>(QStringLiteral("Picture1"));
        const QImage shown = Rgb(box->grab().toImage());
        const QRect corner(QPoint(0, 0), shown.size().boundedTo(expected17.size()));
        QVERIFY2(shown.copy(corner) == expected17.copy(corner), "the screen shows it pixel for pixel");
        QVERIFY(!form17->findChild<QLabel*>(QStringLiteral("Refusal")));

        ui::Window* form12 = Open(*form, "Command7", "Form12");
        QVERIFY(form12);
        const QImage expected12 = GeneratorsPicture({{"form12.csv", landlines}}, "form12.bmp");
        const QImage window = Rgb(form12->grab().toImage());
        const QRect behind(QPoint(0, 0), window.size().boundedTo(expected12.size()));
        QVERIFY2(window.copy(behind) == expected12.copy(behind), "Form12 shows the generator's picture behind it");
    }

    // orvane starts without drawing any own table: nothing is kept in the
    // cache until a page opens.
    void NoOwnTableIsDrawnBeforeItsPageOpens() {
        UserTable("form17.csv", kOfficers);
        UserTable("form12.csv", kLandlines);
        const auto form = ShownForm();
        QVERIFY(CacheEntries().empty());
        ui::Window* page = Open(*form, "Command7", "Form12");
        QVERIFY(page);
        QCOMPARE(CacheEntries().size(), std::size_t{1});
    }

    // Names in Tamil and Devanagari come out as glyphs with ink in their cells.
    void TamilAndDevanagariNamesAreDrawnWhenThePageOpens() {
        UserTable("form17.csv", kOfficers);
        const auto form = ShownForm();
        ui::Window* page = Open(*form, "Command14", "Form17");
        QVERIFY(page);
        const QImage shown = BoxPicture(*page);

        QString error;
        const auto fonts = pictures::PageFonts::Load(&error);
        QVERIFY2(fonts, qPrintable(error));
        std::string readError;
        const auto table = pictures::CsvPageOfFile(kOfficers, "form17.csv", &readError);
        QVERIFY(table);
        const auto geometry = pictures::LayOutTablePicture(*table, orvane::ShownAreaOf("form17.bmp"), *fonts, &error);
        QVERIFY2(geometry, qPrintable(error));
        for (const std::size_t row : {std::size_t{1}, std::size_t{2}}) {
            const QString name = QString::fromStdString(table->rows[row].cells[1]);
            for (const quint32 glyph : fonts->GlyphsOf(name, geometry->BodyStyle()))
                QVERIFY2(glyph != 0, qPrintable(name + QStringLiteral(" has an empty box")));
            QVERIFY2(HasInk(shown, geometry->CellRect(row, 1).adjusted(1, 1, -1, -1)), qPrintable(name));
        }
    }

    // The user's folder first, then each of the machine's in turn; none: the
    // built-in picture.
    void TheUsersTableWinsOverTheMachinesWhichWinsOverTheBuiltIn() {
        struct Case {
            const char* what;
            const char* user;
            std::vector<const char*> machines;  // the folders of XDG_CONFIG_DIRS, in order
            const char* shown;                  // nullptr: the built-in picture
        };
        const std::string ownA = kLandlines;
        const std::string ownB = "OFFICERS LL M-S (MACHINE)\r\nNo.,NAME\r\n1,Selvi\r\n";
        const std::string ownC = "OFFICERS LL M-S (SECOND)\r\nNo.,NAME\r\n1,Kavi\r\n";
        const std::map<std::string, std::string> tables = {{"A", ownA}, {"B", ownB}, {"C", ownC}};
        const std::vector<Case> cases = {
            {"no table anywhere", nullptr, {nullptr}, nullptr},
            {"the machine's alone", nullptr, {"B"}, "B"},
            {"the user's over the machine's", "A", {"B"}, "A"},
            {"the first machine folder that has one", nullptr, {nullptr, "C", "B"}, "C"},
        };
        const auto form = ShownForm();
        for (const Case& c : cases) {
            init();
            if (c.user != nullptr) UserTable("form12.csv", tables.at(c.user));
            std::string dirs;
            std::vector<std::unique_ptr<TemporaryFolder>> folders;
            for (const char* machine : c.machines) {
                folders.push_back(std::make_unique<TemporaryFolder>());
                if (machine != nullptr) folders.back()->Write("vlan-tools/pages/form12.csv", tables.at(machine));
                dirs += (dirs.empty() ? "" : ":") + folders.back()->Path().string();
            }
            qputenv("XDG_CONFIG_DIRS", dirs.c_str());
            ui::Window* page = Open(*form, "Command7", "Form12");
            QVERIFY2(page, c.what);
            const QImage expected =
                c.shown == nullptr ? BuiltIn("form12.bmp") : DrawnHere(tables.at(c.shown), "form12.bmp");
            const QImage window = Rgb(page->grab().toImage());
            const QRect behind(QPoint(0, 0), window.size().boundedTo(expected.size()));
            QVERIFY2(window.copy(behind) == expected.copy(behind), c.what);
            Close(page);
        }
    }

    // A page's own file comes from the most personal folder that has one for
    // it, and there a picture before a table; names that only look alike are
    // no match, and two pictures of one name are refused.
    void APageTakesTheMostPersonalFolderAndThereAPictureBeforeATable() {
        struct Case {
            const char* what;
            std::vector<const char*> user;     // files under the user's vlan-tools/
            std::vector<const char*> machine;  // under the machine's
            const char* used;                  // "user/..." or "machine/..."; nullptr: the built-in picture
            bool refused = false;
        };
        const std::vector<Case> cases = {
            {"nothing", {}, {}, nullptr},
            {"the user's table over the machine's photo",
             {"pages/form9.csv"},
             {"pictures/form9.png"},
             "user/pages/form9.csv"},
            {"the user's photo over the machine's photo",
             {"pictures/form9.jpg"},
             {"pictures/form9.png"},
             "user/pictures/form9.jpg"},
            {"the user's photo over the machine's table",
             {"pictures/form9.jpg"},
             {"pages/form9.csv"},
             "user/pictures/form9.jpg"},
            {"a photo before a table in one folder",
             {"pages/form9.csv", "pictures/form9.gif"},
             {},
             "user/pictures/form9.gif"},
            {"a twin without its picture still takes the place",
             {"pictures/form9@2x.png"},
             {"pages/form9.csv"},
             "user/pictures/form9@2x.png"},
            {"names that only look alike",
             {"pictures/form90.png", "pictures/form9.jpg.bak", "pages/Form9.csv"},
             {},
             nullptr},
            {"two pictures of one name",
             {"pictures/form9.jpg", "pictures/form9.png"},
             {},
             "user/pictures/form9.jpg",
             true},
        };
        const orvane::PictureDefinition& form9 = *orvane::FindPicture("form9.jpg");
        for (const Case& c : cases) {
            init();
            for (const char* file : c.user) user_->Write(fs::path("vlan-tools") / file, "x");
            for (const char* file : c.machine) machine_->Write(fs::path("vlan-tools") / file, "x");
            const orvane::OwnPageFiles found = orvane::FindOwnPageFiles(form9, core::XdgEnvironment::OfProcess());
            const std::optional<fs::path> used = found.picture ? found.picture : found.twin ? found.twin : found.table;
            const auto where = [this](const std::string& relative) {
                const std::size_t slash = relative.find('/');
                const TemporaryFolder& folder = relative.substr(0, slash) == "user" ? *user_ : *machine_;
                return folder.Path() / "vlan-tools" / relative.substr(slash + 1);
            };
            QVERIFY2(c.used == nullptr ? !used : used == where(c.used), c.what);
            const std::string refusal =
                c.refused
                    ? (user_->Path() / "vlan-tools/pictures").string() +
                          " holds more than one picture for form9.jpg: " + where("user/pictures/form9.jpg").string() +
                          ", " + where("user/pictures/form9.png").string()
                    : std::string();
            QCOMPARE(found.refusal, refusal);
        }
    }

    // Each mistake shows in the page, in the picture's place, as the build
    // says it: file, line, what is wrong; the page shows no picture, and the
    // rest of orvane works on, one mistake after another.
    void AnOwnTableOrPictureThatWouldShowWrongIsRefusedInThePage() {
        struct Case {
            const char* what;
            std::string file;   // under the user's vlan-tools/
            std::string bytes;  // empty: a folder in the file's place
            std::string said;   // after the file's path
            bool pipe = false;  // a named pipe in the file's place, which nothing ever writes to
        };
        const std::string title = "T\r\nNo.,NAME\r\n";
        // A photo large enough that half of it still holds whole rows.
        QImage photo(400, 300, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
        QByteArray jpeg;
        {
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            photo.save(&buffer, "JPEG");
        }
        const std::string cutJpeg(jpeg.constData(), static_cast<std::size_t>(jpeg.size() / 2));
        // The same photo claiming 30000 x 30000 pixels in its frame header.
        std::string hugeJpeg(jpeg.constData(), static_cast<std::size_t>(jpeg.size()));
        const std::size_t frame = hugeJpeg.find("\xFF\xC0");
        QVERIFY(frame != std::string::npos);
        hugeJpeg.replace(frame + 5, 4, "\x75\x30\x75\x30");
        const std::vector<Case> cases = {
            {"a quote never closed", "pages/form17.csv", title + "1,\"Rao, S.\r\n2,Mani\r\n",
             ":3: a quoted field opens on this line and is never closed"},
            {"a row with a cell too many", "pages/form17.csv", title + "1,Rao\r\n2,Mani,JTO\r\n",
             ":4: this row has 3 cells and the headings 2"},
            {"Latin-1", "pages/form17.csv", title + "1,\xC7" + "elik\r\n", ":3: bytes that are not UTF-8"},
            {"semicolons", "pages/form17.csv", "T;note\r\nNo.;NAME\r\n1;Rao\r\n", ":2: it looks separated by ';'"},
            {"UTF-16", "pages/form17.csv", std::string("\xFF\xFET\0\n\0", 6), ":1: it is saved as UTF-16"},
            {"no headings", "pages/form17.csv", "JUST A TITLE\r\n",
             ": it needs a title row and a row of column headings"},
            {"a letter no font has", "pages/form17.csv", title + "1,Rao\r\n2,สมชาย\r\n",
             ":4: U+0E2A \"ส\" is in none of the fonts the pages are drawn with"},
            {"too many rows", "pages/form12.csv", title + Rows(1, 400), ":"},  // the line is checked below
            {"a folder in the table's place", "pages/form17.csv", "", ": cannot be read"},
            {"a twin without its picture", "pictures/form17@2x.png", std::string(jpeg.constData(), jpeg.size()),
             ": a twice-sized picture needs its picture at 100 % beside it (form17.*, any format)"},
            {"a JPEG cut short", "pictures/form17.jpg", cutJpeg, ": does not decode whole"},
            {"a pipe in the table's place", "pages/form17.csv", "", ": cannot be read: it is not a file", true},
            {"a pipe in the photo's place", "pictures/form17.jpg", "", ": cannot be read: it is not a file", true},
            {"a workbook saved under the table's name", "pages/form17.csv", std::string("PK\x03\x04\x14\0\x06\0", 8),
             ":1: it is not text"},
            {"a table larger than any page shows", "pages/form17.csv",
             title + std::string(pictures::kLargestTableBytes, 'a'),
             ": it is larger than 256 KB, far more than a page shows"},
            {"a photo too large to decode", "pictures/form17.jpg", hugeJpeg,
             ": 30000 x 30000 pixels, more than orvane decodes"},
        };
        const auto form = ShownForm();
        for (const Case& c : cases) {
            init();
            const fs::path file = user_->Path() / "vlan-tools" / c.file;
            if (c.pipe) {
                fs::create_directories(file.parent_path());
                QCOMPARE(::mkfifo(file.c_str(), 0600), 0);
            } else if (c.bytes.empty()) {
                fs::create_directories(file);
            } else {
                user_->Write(fs::path("vlan-tools") / c.file, c.bytes);
            }
            const bool landlines = c.file == "pages/form12.csv";
            ui::Window* page = landlines ? Open(*form, "Command7", "Form12") : Open(*form, "Command14", "Form17");
            QVERIFY2(page, c.what);
            auto* refusal = page->findChild<QLabel*>(QStringLiteral("Refusal"));
            QVERIFY2(refusal && refusal->isVisible(), c.what);
            const QString expected = Q(file) + QString::fromStdString(c.said);
            QVERIFY2(refusal->text().startsWith(expected),
                     qPrintable(refusal->text() + QStringLiteral(" / ") + expected));
            if (landlines) {
                // The first row that does not fit, named by its line.
                QVERIFY2(
                    refusal->text().contains(QRegularExpression(QStringLiteral(
                        R"(form12\.csv:(\d+): rows \1 to 402 do not fit the page; split the table or shorten it)"))),
                    qPrintable(refusal->text()));
            } else {
                QVERIFY2(BoxPicture(*page).isNull(), c.what);  // no picture, neither own nor built-in
            }
            QVERIFY(refusal->textInteractionFlags() & Qt::TextSelectableByMouse);
            QVERIFY(refusal->geometry().width() > 300 && refusal->geometry().height() > 100);
            ExpectCalculatorWorks(*form);
            Close(page);
        }
    }

    // A table edited between two openings shows its edit on the second. The
    // cache keeps a drawing until the table changes, however little; an
    // entry that is not whole, or a cache that cannot be written, costs a new
    // drawing and nothing else.
    void AnEditShowsAtTheNextOpeningAndTheCacheIsNeverStale() {
        const std::string before = kLandlines;
        std::string after = kLandlines;
        after[after.find("Mani K.")] = 'V';  // the same size: "Vani K."
        const fs::path table = UserTable("form12.csv", before);
        SetChangeTime(table, 1'000'000'000);
        const auto form = ShownForm();
        const auto shownOnForm12 = [&form]() {
            ui::Window* page = Open(*form, "Command7", "Form12");
            QThreadPool::globalInstance()->waitForDone();  // its drawing kept in the cache
            const QImage shown = page != nullptr ? Rgb(page->grab().toImage()) : QImage();
            return std::pair(page, shown);
        };
        const auto corner = [](const QImage& shown, const QImage& picture) {
            const QRect behind(QPoint(0, 0), shown.size().boundedTo(picture.size()));
            return shown.copy(behind) == picture.copy(behind);
        };
        const QImage drawnBefore = DrawnHere(before, "form12.bmp");
        const QImage drawnAfter = DrawnHere(after, "form12.bmp");
        QVERIFY(drawnBefore != drawnAfter);

        auto [page, shown] = shownOnForm12();
        QVERIFY(corner(shown, drawnBefore));
        QCOMPARE(CacheEntries().size(), std::size_t{1});
        // An open page keeps what it shows; pressing its button again does not read the table anew.
        user_->Write("vlan-tools/pages/form12.csv", after);
        SetChangeTime(table, 1'000'000'000);
        QCOMPARE(Open(*form, "Command7", "Form12"), page);
        QVERIFY(corner(Rgb(page->grab().toImage()), drawnBefore));
        Close(page);

        std::tie(page, shown) = shownOnForm12();
        QVERIFY2(corner(shown, drawnAfter), "the edit shows at the next opening");
        QCOMPARE(CacheEntries().size(), std::size_t{1});  // the earlier drawing is gone
        Close(page);

        // A cut-off entry is drawn anew, not shown.
        const fs::path entry = CacheEntries().front();
        const std::uintmax_t whole = fs::file_size(entry);
        fs::resize_file(entry, whole / 2);
        std::tie(page, shown) = shownOnForm12();
        QVERIFY2(corner(shown, drawnAfter), "an entry that is not whole is not shown");
        QCOMPARE(fs::file_size(entry), whole);  // written whole again
        Close(page);

        // Nor is one whose pixels were changed on the disk, its size kept.
        {
            std::fstream damaged(entry, std::ios::in | std::ios::out | std::ios::binary);
            damaged.seekp(static_cast<std::streamoff>(whole / 32));  // rows near the top, which the window shows
            const std::string black(64 * 1024, '\0');
            damaged.write(black.data(), static_cast<std::streamsize>(black.size()));
        }
        std::tie(page, shown) = shownOnForm12();
        QVERIFY2(corner(shown, drawnAfter), "an entry whose pixels changed is not shown");
        Close(page);

        // A cache that cannot be written to: the page is drawn each time.
        fs::remove_all(cache_->Path() / "vlan-tools");
        cache_->Write("vlan-tools/pages", "a file where the folder would be");
        std::tie(page, shown) = shownOnForm12();
        QVERIFY2(corner(shown, drawnAfter), "drawn without a cache");
        Close(page);
        ExpectCalculatorWorks(*form);
    }

    // An own photo is shown at its own size from the box's corner, turned as
    // its camera recorded, its twin only on a scaled screen; a JPEG padded
    // after its end is whole; two pictures of one name are refused.
    void AnOwnPhotoIsShownAsSavedAndItsTwinOnlyWhenScaled() {
        const auto encoded = [](const QImage& image, const char* format) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, format, 100);
            return bytes.toStdString();
        };
        QImage photo(40, 30, QImage::Format_RGB32);
        photo.fill(qRgb(200, 30, 30));
        QImage twin(80, 60, QImage::Format_RGB32);
        twin.fill(qRgb(30, 30, 200));
        user_->Write("vlan-tools/pictures/form17.png", encoded(photo, "PNG"));
        user_->Write("vlan-tools/pictures/form17@2x.png", encoded(twin, "PNG"));
        // Stored 40 x 30 and taken with the phone turned: shown 30 x 40.
        const std::string jpeg = encoded(photo, "JPEG");
        std::vector<unsigned char> sideways = test_support::WithExifOrientation({jpeg.begin(), jpeg.end()}, 6);
        user_->Write("vlan-tools/pictures/form2.jpg", std::string(sideways.begin(), sideways.end()) + '\0' + "\r\n");

        const auto form = ShownForm();
        ui::Window* form17 = Open(*form, "Command14", "Form17");
        QVERIFY(form17);
        auto* box = form17->findChild<ui::PictureBox*>(QStringLiteral("Picture1"));
        QVERIFY(box);
        QCOMPARE(box->Picture().designSize, QSize(40, 30));
        QVERIFY2(Rgb(box->Picture().image) == (Scale() == 2 ? twin : photo), "the twin on a scaled screen alone");
        Close(form17);

        ui::Window* form2 = Open(*form, "Command2", "Form2");
        QVERIFY(form2);
        QVERIFY(!form2->findChild<QLabel*>(QStringLiteral("Refusal")));
        QCOMPARE(BoxPicture(*form2).size(), QSize(30, 40));
        Close(form2);

        user_->Write("vlan-tools/pictures/form17.jpg", jpeg);
        form17 = Open(*form, "Command14", "Form17");
        QVERIFY(form17);
        auto* refusal = form17->findChild<QLabel*>(QStringLiteral("Refusal"));
        QVERIFY(refusal && refusal->isVisible());
        QVERIFY2(refusal->text().startsWith(Q(user_->Path() / "vlan-tools/pictures") +
                                            QStringLiteral(" holds more than one picture for form17.bmp")),
                 qPrintable(refusal->text()));
        Close(form17);
    }

    // The clerk's check: what each page would show, then every refusal.
    void OrvanePagesCheckSaysWhatEachPageWouldShow() {
        if (Scale() != 1) QSKIP("the check draws nothing: one scale is enough");
        const auto check = []() {
            QProcess process;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // No display of any kind.
            for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
                environment.remove(QString::fromLatin1(name));
            process.setProcessEnvironment(environment);
            process.start(QStringLiteral(ORVANE_PAGES), {QStringLiteral("check")});
            process.waitForFinished(-1);
            return std::tuple(process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                              QString::fromUtf8(process.readAllStandardError()));
        };

        // A good set: the user's table, the machine's table and photo.
        const fs::path officers = UserTable("form17.csv", kOfficers);
        const fs::path landlines = machine_->Write("vlan-tools/pages/form12.csv", kLandlines);
        QImage photo(4, 3, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(photo.save(&buffer, "PNG"));
        const fs::path scan = machine_->Write("vlan-tools/pictures/form9.png", png.toStdString());
        QByteArray twicePng;
        QBuffer twiceBuffer(&twicePng);
        twiceBuffer.open(QIODevice::WriteOnly);
        QVERIFY(photo.scaled(8, 6).save(&twiceBuffer, "PNG"));
        machine_->Write("vlan-tools/pictures/form9@2x.png", twicePng.toStdString());  // its twin: no stray
        auto [status, out, err] = check();
        QCOMPARE(status, 0);
        QCOMPARE(err, QString());
        const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 17);  // every page a button opens
        QVERIFY(lines.contains(QStringLiteral("Form17 (MPLS M -S): ") + Q(officers) +
                               QStringLiteral(": title \"NOC CONTACTS M-S\", headings \"No.\", \"NAME\", "
                                              "\"DESIGNATION\", \"OFFICE\", \"MOBILE\"")));
        QVERIFY(lines.contains(QStringLiteral("Form12 (OFFICERS LL M-S): ") + Q(landlines) +
                               QStringLiteral(": title \"OFFICERS LL M-S (OWN)\", headings \"No.\", \"NAME\", "
                                              "\"OFFICE\", \"LANDLINE\"")));
        QVERIFY(lines.contains(QStringLiteral("Form9 (OFFICERS MOBILE  N - R): ") + Q(scan) +
                               QStringLiteral(": 4 x 3, where the page's picture is 598 x 740; it is shown from its "
                                              "top-left corner and cut at the box")));
        QVERIFY(lines.contains(QStringLiteral("Form18 (MPLS S-Z): the built-in table (yours would be form18.csv)")));
        QVERIFY(lines.contains(QStringLiteral("Form3 (PONDY-P2 CONNECTED DSLAMS): the built-in picture")));

        // A broken set: a quote never closed, too many rows, a file no page takes.
        UserTable("form17.csv", "T\r\nNo.,NAME\r\n1,\"Rao\r\n");
        const fs::path tall = UserTable("form12.csv", "T\r\nNo.,NAME\r\n" + Rows(1, 400));
        const fs::path stray = UserTable("form3.csv", kLandlines);
        std::tie(status, out, err) = check();
        QCOMPARE(status, 2);
        QVERIFY2(out.contains(QStringLiteral("Form17 (MPLS M -S): ") + Q(officers) +
                              QStringLiteral(": refused, see below\n")),
                 qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("Form12 (OFFICERS LL M-S): ") + Q(tall) +
                              QStringLiteral(": title \"T\", headings")),
                 qPrintable(out));
        const QStringList refusals = err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(refusals.size(), 3);
        QVERIFY2(refusals.contains(QStringLiteral("orvane-pages: ") + Q(officers) +
                                   QStringLiteral(":3: a quoted field opens on this line and is never closed")),
                 qPrintable(err));
        QVERIFY2(
            err.contains(QRegularExpression(QStringLiteral("orvane-pages: ") + QRegularExpression::escape(Q(tall)) +
                                            QStringLiteral(R"(:(\d+): rows \1 to 402 do not fit the page)"))),
            qPrintable(err));
        QVERIFY2(
            err.contains(QStringLiteral("orvane-pages: ") + Q(stray) + QStringLiteral(": no page is drawn from it")),
            qPrintable(err));
    }
};

}  // namespace

int main(int argc, char** argv) {
    // A user's font settings as unlike the pictures' as they come: no
    // antialiasing, full hinting, subpixel order; the pages drawn from own
    // tables must not change for them.
    const TemporaryFolder fontSettings;
    const fs::path settings = fontSettings.Write("fonts.conf", R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>false</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintfull</const></edit>
    <edit name="autohint" mode="assign"><bool>true</bool></edit>
    <edit name="rgba" mode="assign"><const>rgb</const></edit>
  </match>
</fontconfig>
)");
    qputenv("FONTCONFIG_FILE", QFile::encodeName(Q(settings)));
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orvane"));
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
    OwnPageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "own_page_test.moc"
