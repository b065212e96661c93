// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// orvane-pages check
//
// Says, without a window or a display, what each of orvane's reference pages
// would show: the operator's own table (with the title and headings taken
// from it, as the build says them) or picture, or the built-in one; then
// every refusal, as the page would show it. Status 0, or 2 when a page would
// refuse its table or picture.
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

#include "core/config_folders.h"
#include "orvane/form1_definition.h"
#include "orvane/own_page_files.h"
#include "orvane/own_pages.h"
#include "orvane/page_definitions.h"
#include "orvane/picture_table.h"
#include "ui/window_definition.h"

namespace {

namespace fs = std::filesystem;

constexpr char kUsage[] =
    "usage: orvane-pages check\n"
    "Says which of your own tables (vlan-tools/pages/form17.csv) and pictures\n"
    "(vlan-tools/pictures/form9.jpg) orvane's reference pages would show, from\n"
    "~/.config and /etc/xdg, and what would be refused.\n";

std::string Text(const QString& text) { return text.toStdString(); }

// The picture the page shows: behind it, or in its boxes.
const orvane::PictureDefinition* PictureOf(const ui::WindowDefinition& page) {
    std::string_view path = page.backgroundPicture;
    if (path.empty() && !page.controls.empty()) path = page.controls.front().picture;
    if (!path.starts_with(orvane::kPictureFolder)) return nullptr;
    return orvane::FindPicture(path.substr(orvane::kPictureFolder.size()));
}

// The caption of the main window's button that opens the page ("MPLS M -S");
// empty for Form7, which nothing opens and is never shown.
std::string_view CaptionOf(const ui::WindowDefinition& page) {
    for (const orvane::ReferenceButton& button : orvane::ReferenceButtons()) {
        if (button.page != page.name) continue;
        for (const ui::ControlDefinition& control : orvane::Form1Definition().controls)
            if (control.name == button.button) return control.text;
    }
    return {};
}

// What one page would show, one line.
std::string Line(const ui::WindowDefinition& page, const orvane::PictureDefinition& picture,
                 const orvane::OwnPictureReport& report) {
    std::string line = std::string(page.name) + " (" + std::string(CaptionOf(page)) + "): ";
    if (!report.said.isEmpty()) return line + Text(report.said);
    if (!report.file.empty()) return line + report.file + (report.refusal.isEmpty() ? "" : ": refused, see below");
    if (!report.refusal.isEmpty()) return line + "refused, see below";
    if (picture.table.empty()) return line + "the built-in picture";
    return line + "the built-in table (yours would be " + std::string(picture.table) + ")";
}

// The files in the operators' folders that no page would take: a table or a
// picture saved under a name that is not a page's.
std::vector<std::string> Strays() {
    std::set<std::string> tables;
    std::set<std::string> pictures;
    for (const orvane::PictureDefinition& picture : orvane::PictureDefinitions()) {
        if (!picture.table.empty()) tables.insert(std::string(picture.table));
        pictures.insert(fs::path(picture.file).stem().string());
        pictures.insert(fs::path(ui::TwiceSizedName(picture.file)).stem().string());
    }
    std::string known;
    for (const std::string& table : tables) known += (known.empty() ? "" : ", ") + table;
    std::vector<std::string> strays;
    for (const fs::path& folder : core::ConfigFolders(core::XdgEnvironment::OfProcess())) {
        std::error_code error;
        for (fs::directory_iterator entry(folder / orvane::kOwnTablesFolder, error), end; !error && entry != end;
             entry.increment(error)) {
            if (!tables.contains(entry->path().filename().string()))
                strays.push_back(entry->path().string() + ": no page is drawn from it; the pages' tables are " + known);
        }
        for (fs::directory_iterator entry(folder / orvane::kOwnPicturesFolder, error), end; !error && entry != end;
             entry.increment(error)) {
            if (!pictures.contains(entry->path().stem().string()))
                strays.push_back(entry->path().string() +
                                 ": no page shows it; a picture takes the name of the one it replaces (form9.jpg, "
                                 "form9@2x.jpg, in any format)");
        }
    }
    return strays;
}

// Qt's remarks about its surroundings (no XDG_RUNTIME_DIR, say) are no part
// of the report; only what would stop it is said.
void QuietRemarks(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "orvane-pages: %s\n", qUtf8Printable(message));
}

}  // namespace

int main(int argc, char* argv[]) {
    // Fonts need a GUI application; no window is shown, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(&QuietRemarks);
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() == 2 && (arguments[1] == QLatin1String("--help") || arguments[1] == QLatin1String("-h"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (arguments.size() != 2 || arguments[1] != QLatin1String("check")) {
        std::fputs(kUsage, stderr);
        return 1;
    }

    orvane::OwnPages pages;
    std::vector<std::string> refusals;
    std::set<std::string> pictures;  // a picture two pages show is reported once
    for (const ui::WindowDefinition& page : orvane::ReferencePageDefinitions()) {
        const orvane::PictureDefinition* picture = PictureOf(page);
        if (picture == nullptr || CaptionOf(page).empty()) continue;
        const orvane::OwnPictureReport report = pages.Check(*picture);
        std::printf("%s\n", Line(page, *picture, report).c_str());
        if (!report.refusal.isEmpty() && pictures.insert(std::string(picture->file)).second)
            refusals.push_back(Text(report.refusal));
    }
    for (const std::string& stray : Strays()) refusals.push_back(stray);
    std::fflush(stdout);
    for (const std::string& refusal : refusals) std::fprintf(stderr, "orvane-pages: %s\n", refusal.c_str());
    return refusals.empty() ? 0 : 2;
}
