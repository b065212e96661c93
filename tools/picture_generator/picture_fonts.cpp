// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "picture_fonts.h"

#include <QChar>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStandardPaths>
#include <array>
#include <string_view>

#ifndef PICTURE_FONT_DIR
// Left empty unless the build defines it; FontFolders skips an empty folder, so without a
// configured folder only the environment variable and the system folders are searched.
#define PICTURE_FONT_DIR ""
#endif

namespace pictures {
namespace {

// One font file and how to find it: name is joined to each folder FontFolders gives, and package
// is named only in Load's error message.
struct FontFile {
    const char* name;
    const char* systemFolder;  // under a system font folder, as Debian installs it
    const char* package;       // the Debian package that has it
};

// Looked for in this order for each character.
constexpr std::array kFontFiles = {
    FontFile{"LiberationSans-Regular.ttf", "truetype/liberation2", "fonts-liberation2"},
    FontFile{"LiberationSans-Bold.ttf", "truetype/liberation2", "fonts-liberation2"},
    FontFile{"Lohit-Tamil.ttf", "truetype/lohit-tamil", "fonts-lohit-taml"},
    FontFile{"Lohit-Devanagari.ttf", "truetype/lohit-devanagari", "fonts-lohit-deva"},
};

// Where the font files are looked for, first match wins: the folder named by
// PICTURE_FONT_DIR in the environment, the one the build was configured with,
// then the system's font folders.
QStringList FontFolders(const FontFile& file) {
    // The list keeps this order because FindFontFile takes the first folder that holds the file.
    // Each system location is tried both as it is and with systemFolder under it, and
    // /usr/share/fonts/<systemFolder> is always added last. removeDuplicates keeps the first copy
    // of a folder, so this order survives.
    QStringList folders;
    if (const QString chosen = qEnvironmentVariable("PICTURE_FONT_DIR"); !chosen.isEmpty()) folders << chosen;
    if (const QString configured = QString::fromUtf8(PICTURE_FONT_DIR); !configured.isEmpty()) folders << configured;
    for (const QString& system : QStandardPaths::standardLocations(QStandardPaths::FontsLocation))
        folders << system << system + QLatin1Char('/') + QLatin1String(file.systemFolder);
    folders << QStringLiteral("/usr/share/fonts/") + QLatin1String(file.systemFolder);
    folders.removeDuplicates();
    return folders;
}

// Returns an empty path when no folder has the file; Load then skips addApplicationFont and
// reports the file as missing.
QString FindFontFile(const FontFile& file) {
    for (const QString& folder : FontFolders(file)) {
        const QString path = QDir(folder).filePath(QLatin1String(file.name));
        if (QFileInfo::exists(path)) return path;
    }
    return {};
}

// No folder of fonts, so only the files added by name exist; grey-scale
// antialiasing and no hinting, which also keeps text as wide at 200 % as at
// 100 %.
constexpr std::string_view kConfiguration = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>false</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintnone</const></edit>
    <edit name="autohint" mode="assign"><bool>false</bool></edit>
    <edit name="rgba" mode="assign"><const>none</const></edit>
    <edit name="lcdfilter" mode="assign"><const>lcdnone</const></edit>
    <edit name="embeddedbitmap" mode="assign"><bool>false</bool></edit>
  </match>
</fontconfig>
)";

}  // namespace

// FONTCONFIG_FILE is set only once the file is written. If the temporary folder or the file cannot
// be made, it returns without a word and fontconfig keeps the machine's settings. The folder is a
// member, so the file lasts as long as this object.
PrivateFontConfiguration::PrivateFontConfiguration() {
    if (!folder_.isValid()) return;
    QFile file(folder_.filePath(QStringLiteral("fonts.conf")));
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(kConfiguration.data(), static_cast<qint64>(kConfiguration.size()));
    file.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(file.fileName()));
}

// The files are loaded in kFontFiles order, and the first one that is missing or yields no family
// stops the whole load. Families and faces stay in that order, which is the order Make's fallback
// and Draws try them.
std::optional<PictureFonts> PictureFonts::Load(QString* error) {
    QStringList families;
    std::vector<QRawFont> faces;
    for (const FontFile& file : kFontFiles) {
        const QString path = FindFontFile(file);
        const int id = path.isEmpty() ? -1 : QFontDatabase::addApplicationFont(path);
        const QStringList found = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (found.isEmpty()) {
            *error = QStringLiteral("cannot load the font file %1 from %2 (Debian package %3; or set PICTURE_FONT_DIR)")
                         .arg(QLatin1String(file.name), FontFolders(file).join(QStringLiteral(", ")),
                              QLatin1String(file.package));
            return std::nullopt;
        }
        // A file whose family is already listed adds nothing to families, while its face is still
        // kept for Draws.
        if (!families.contains(found.front())) families << found.front();
        // These faces only answer which characters exist, so the 12-pixel size does not limit the
        // sizes the pages are drawn at.
        faces.emplace_back(path, 12);
    }
    return PictureFonts(families, std::move(faces));
}

QFont PictureFonts::Regular(int pixelSize) const { return Make(pixelSize, false); }
QFont PictureFonts::Bold(int pixelSize) const { return Make(pixelSize, true); }

// The family list makes Qt fall back from face to face in load order. No hinting here matches the
// private configuration, so text measures the same at every scale.
QFont PictureFonts::Make(int pixelSize, bool bold) const {
    QFont font;
    font.setFamilies(families_);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setKerning(true);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// True when any loaded face has the character; the order of faces does not matter here.
bool PictureFonts::Draws(char32_t character) const {
    for (const QRawFont& face : faces_)
        if (face.supportsCharacter(character)) return true;
    return false;
}

// Stops at the first character no face has and reports it with the file, a line when it is not 0,
// and the code point. The code point is upper-case hex padded to at least four digits, for example
// 0x3A9 gives "U+03A9".
bool PictureFonts::DrawsEveryCharacterOf(const PageTable& table, QString* error) const {
    const auto check = [&](const std::string& text, std::size_t line) {
        for (const char32_t character : QString::fromStdString(text).toUcs4()) {
            const QChar::Category category = QChar::category(character);
            // Spaces, line breaks and joiners take no glyph of their own.
            if (QChar::isSpace(character) || category == QChar::Other_Control || category == QChar::Other_Format)
                continue;
            if (Draws(character)) continue;
            const QString where =
                QString::fromStdString(table.source) + (line == 0 ? QString() : QStringLiteral(":%1").arg(line));
            const QString code =
                QStringLiteral("%1").arg(static_cast<uint>(character), 4, 16, QLatin1Char('0')).toUpper();
            *error = QStringLiteral("%1: U+%2 \"%3\" is in none of the fonts the pages are drawn with (%4)")
                         .arg(where, code, QString::fromUcs4(&character, 1), families_.join(QStringLiteral(", ")));
            return false;
        }
        return true;
    };
    // The note has no line of its own, so a missing character in it is reported at the title's
    // line.
    if (!check(table.title, table.titleLine) || !check(table.note, table.titleLine)) return false;
    for (const PageColumn& column : table.columns)
        if (!check(column.header, table.headingsLine)) return false;
    for (const PageRow& row : table.rows)
        for (const std::string& cell : row.cells)
            if (!check(cell, row.line)) return false;
    return true;
}

}  // namespace pictures
