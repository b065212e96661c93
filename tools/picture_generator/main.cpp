// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// picture_generator OUTPUT --tables FOLDER [--table NAME=PATH]... [--override FILE=PATH]... [--only FILE,...]
//
// Writes every picture of orvane's picture table into OUTPUT, at its size
// and again at twice its size ("form11@2x.jpg"), the same bytes on every run.
// Both are drawn from one layout, so they show the same picture.
// The pages that are tables are drawn from the CSV files in FOLDER, or where
// "--table form17.csv=PATH" names the operator's own, from that. An
// --override puts the operator's own file in a picture's place, as it is,
// once the whole file is known to decode; "form11@2x.jpg=PATH" gives it a
// twice-sized twin, exactly twice its size, and an overridden picture
// without one has none. With --only, just
// the named pictures.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <cstdio>
#include <optional>

#include "orvane/picture_table.h"
#include "page_drawing/csv_page.h"
#include "page_drawing/operator_picture.h"
#include "page_drawing/page_fonts.h"
#include "page_drawing/table_picture.h"
#include "render.h"
#include "ui/window_definition.h"

namespace {

void Complain(const QString& text) { std::fprintf(stderr, "picture_generator: %s\n", text.toUtf8().constData()); }

struct Arguments {
    QString output;
    pictures::TableFiles tables;
    QMap<QString, QString> overrides;  // picture file (or its twin) -> the operator's file
    QSet<QString> only;                // empty for every picture
};

// "form17.csv=PATH" into the map, the name before the first '='.
void InsertPair(const QString& pair, QMap<QString, QString>& map) {
    const qsizetype equals = pair.indexOf(QLatin1Char('='));
    map.insert(pair.left(equals), pair.mid(equals + 1));
}

std::optional<Arguments> Parse(const QStringList& arguments) {
    Arguments parsed;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == QLatin1String("--tables") && hasValue) {
            parsed.tables.folder = arguments[++i];
        } else if (argument == QLatin1String("--table") && hasValue && arguments[i + 1].contains(QLatin1Char('='))) {
            InsertPair(arguments[++i], parsed.tables.own);
        } else if (argument == QLatin1String("--override") && hasValue && arguments[i + 1].contains(QLatin1Char('='))) {
            InsertPair(arguments[++i], parsed.overrides);
        } else if (argument == QLatin1String("--only") && hasValue) {
            for (const QString& name : arguments[++i].split(QLatin1Char(','), Qt::SkipEmptyParts))
                parsed.only.insert(name);
        } else if (parsed.output.isEmpty() && !argument.startsWith(QLatin1String("--"))) {
            parsed.output = argument;
        } else {
            return std::nullopt;
        }
    }
    if (parsed.output.isEmpty() || parsed.tables.folder.isEmpty()) return std::nullopt;
    return parsed;
}

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString TwinOf(const QString& file) { return QString::fromStdString(ui::TwiceSizedName(file.toStdString())); }

// What the table's first two rows were taken as, so that a table that lacks
// its title or its headings row shows in the build's output.
void Announce(const pictures::PageTable& table) {
    std::printf("%s\n", pictures::TitleAndHeadings(table).c_str());
    std::fflush(stdout);  // in order with what goes to the error stream
}

// Copies the operator's picture into place.
bool Place(const QString& source, const QString& target, QString* error) {
    QFile::remove(target);
    if (!QFile::copy(source, target)) {
        *error = QStringLiteral("cannot copy %1 to %2").arg(source, target);
        return false;
    }
    return true;
}

// The operator's picture, and its twin if there is one, checked and put in
// place as they are. A picture of another size than the rendered one is
// shown from its top-left corner and cut at its box, so the build says so.
bool PlaceOperatorPictures(const orvane::PictureDefinition& picture, const Arguments& arguments, const QDir& output,
                           QString* error) {
    const QString file = Text(picture.file);
    const QString twin = TwinOf(file);
    const QString own = arguments.overrides.value(file);
    const QString ownTwin = arguments.overrides.value(twin);
    const std::optional<pictures::OperatorPictures> checked =
        pictures::CheckOperatorPictures(file, own, ownTwin, QSize(picture.width, picture.height), error);
    if (!checked) return false;
    if (!checked->remark.isEmpty()) {
        std::printf("%s\n", qUtf8Printable(checked->remark));
        std::fflush(stdout);
    }
    if (!Place(own, output.filePath(file), error)) return false;
    return ownTwin.isEmpty() || Place(ownTwin, output.filePath(twin), error);
}

}  // namespace

int main(int argc, char* argv[]) {
    // Fonts need a GUI application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    const std::optional<Arguments> arguments = Parse(QGuiApplication::arguments());
    if (!arguments) {
        Complain(QStringLiteral(
            "usage: picture_generator OUTPUT --tables FOLDER [--table NAME=PATH]... [--override FILE=PATH]... "
            "[--only FILE,...]"));
        return 2;
    }
    QSet<QString> known;
    for (const orvane::PictureDefinition& picture : orvane::PictureDefinitions()) {
        known << Text(picture.file) << TwinOf(Text(picture.file));
    }
    QStringList unknown;
    for (const QString& name : arguments->only) {
        if (!known.contains(name)) unknown << name;
    }
    for (const QString& name : arguments->overrides.keys()) {
        if (!known.contains(name)) unknown << name;
    }
    if (!unknown.isEmpty()) {
        Complain(QStringLiteral("no such picture: %1").arg(unknown.join(QLatin1String(", "))));
        return 2;
    }
    const QDir output(arguments->output);
    if (!output.exists() && !QDir().mkpath(arguments->output)) {
        Complain(QStringLiteral("cannot create %1").arg(arguments->output));
        return 1;
    }

    QString error;
    const std::optional<pictures::PageFonts> fonts = pictures::PageFonts::Load(&error);
    if (!fonts) {
        Complain(error);
        return 1;
    }
    for (const orvane::PictureDefinition& picture : orvane::PictureDefinitions()) {
        const QString file = Text(picture.file);
        if (!arguments->only.isEmpty() && !arguments->only.contains(file)) continue;
        const QString twin = TwinOf(file);
        const bool overridden = arguments->overrides.contains(file) || arguments->overrides.contains(twin);
        bool written = true;
        if (overridden) {
            written = PlaceOperatorPictures(picture, *arguments, output, &error);
        } else {
            const std::optional<pictures::RenderedPicture> rendered =
                pictures::Render(picture, arguments->tables, *fonts, &error);
            if (rendered && rendered->table && rendered->table->titleLine > 0) Announce(*rendered->table);
            written = rendered && pictures::WritePicture(picture, rendered->single, output.filePath(file), &error) &&
                      pictures::WritePicture(picture, rendered->twice, output.filePath(twin), &error);
        }
        if (!written) {
            Complain(error);
            return 1;
        }
    }
    return 0;
}
