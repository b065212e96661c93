// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// picture_generator OUTPUT --tables FOLDER [--override FILE=PATH]... [--only FILE,...]
//
// Writes every picture of orvane's picture table into OUTPUT, at its size
// and again at twice its size ("form11@2x.jpg"), the same bytes on every run.
// Each is drawn once at twice the size, and halved for its size at 100 %.
// The pages that are tables are drawn from the CSV files in FOLDER. An
// --override puts the operator's own file in a picture's place, as it is,
// once it is known to decode; "form11@2x.jpg=PATH" gives it a twice-sized
// twin, and an overridden picture without one has none. With --only, just
// the named pictures.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <cstdio>
#include <optional>

#include "orvane/picture_table.h"
#include "picture_fonts.h"
#include "render.h"
#include "ui/window_definition.h"

namespace {

void Complain(const QString& text) { std::fprintf(stderr, "picture_generator: %s\n", qPrintable(text)); }

struct Arguments {
    QString output;
    QString tables;
    QMap<QString, QString> overrides;  // picture file (or its twin) -> the operator's file
    QSet<QString> only;                // empty for every picture
};

std::optional<Arguments> Parse(const QStringList& arguments) {
    Arguments parsed;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == QLatin1String("--tables") && hasValue) {
            parsed.tables = arguments[++i];
        } else if (argument == QLatin1String("--override") && hasValue && arguments[i + 1].contains(QLatin1Char('='))) {
            const QString pair = arguments[++i];
            const qsizetype equals = pair.indexOf(QLatin1Char('='));
            parsed.overrides.insert(pair.left(equals), pair.mid(equals + 1));
        } else if (argument == QLatin1String("--only") && hasValue) {
            for (const QString& name : arguments[++i].split(QLatin1Char(','), Qt::SkipEmptyParts))
                parsed.only.insert(name);
        } else if (parsed.output.isEmpty() && !argument.startsWith(QLatin1String("--"))) {
            parsed.output = argument;
        } else {
            return std::nullopt;
        }
    }
    if (parsed.output.isEmpty() || parsed.tables.isEmpty()) return std::nullopt;
    return parsed;
}

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// "form11@2x.jpg" for "form11.jpg".
QString TwinOf(const QString& file) {
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    return file.left(dot) + Text(ui::kTwiceSizedMark) + file.mid(dot);
}

// Copies the operator's picture into place once it decodes.
bool PlaceOverride(const QString& source, const QString& target, QString* error) {
    QImageReader reader(source);
    reader.setDecideFormatFromContent(true);
    if (reader.read().isNull()) {
        *error = QStringLiteral("%1: cannot be decoded: %2").arg(source, reader.errorString());
        return false;
    }
    QFile::remove(target);
    if (!QFile::copy(source, target)) {
        *error = QStringLiteral("cannot copy %1 to %2").arg(source, target);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Fonts need a GUI application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    const std::optional<Arguments> arguments = Parse(QGuiApplication::arguments());
    if (!arguments) {
        Complain(QStringLiteral(
            "usage: picture_generator OUTPUT --tables FOLDER [--override FILE=PATH]... [--only FILE,...]"));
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
    const std::optional<pictures::PictureFonts> fonts = pictures::PictureFonts::Load(&error);
    if (!fonts) {
        Complain(error);
        return 1;
    }
    for (const orvane::PictureDefinition& picture : orvane::PictureDefinitions()) {
        const QString file = Text(picture.file);
        if (!arguments->only.isEmpty() && !arguments->only.contains(file)) continue;
        const QString twin = TwinOf(file);
        const bool overridden = arguments->overrides.contains(file);
        // Drawn once, at twice the size; the picture at 100 % is that halved.
        std::optional<QImage> twice;
        bool written = true;
        if (overridden) {
            written = PlaceOverride(arguments->overrides[file], output.filePath(file), &error);
        } else {
            twice = pictures::Render(picture, 2, arguments->tables, *fonts, &error);
            written = twice && pictures::WritePicture(picture, pictures::Halved(*twice), output.filePath(file), &error);
        }
        if (written && arguments->overrides.contains(twin)) {
            written = PlaceOverride(arguments->overrides[twin], output.filePath(twin), &error);
        } else if (written && twice) {
            written = pictures::WritePicture(picture, *twice, output.filePath(twin), &error);
        }
        if (!written) {
            Complain(error);
            return 1;
        }
    }
    return 0;
}
