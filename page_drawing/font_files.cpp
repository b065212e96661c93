// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "page_drawing/font_files.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#ifndef PICTURE_FONT_DIR
// An empty value means no folder was configured at build time; FontFolders leaves it out of the
// search then.
#define PICTURE_FONT_DIR ""
#endif

namespace pictures {
namespace {

// One face's file: its name, the folder under a machine font folder that holds it, and the package
// named in the error when it is not found.
struct FontFile {
    const char* name;
    const char* systemFolder;  // under a system font folder, as Debian installs it
    const char* package;       // the Debian package that has it
};

// By Face.
constexpr std::array<FontFile, kFaceCount> kFontFiles = {
    FontFile{"LiberationSans-Regular.ttf", "truetype/liberation2", "fonts-liberation2"},
    FontFile{"LiberationSans-Bold.ttf", "truetype/liberation2", "fonts-liberation2"},
    FontFile{"Lohit-Tamil.ttf", "truetype/lohit-tamil", "fonts-lohit-taml"},
    FontFile{"Lohit-Devanagari.ttf", "truetype/lohit-devanagari", "fonts-lohit-deva"},
};

// The machine's data folders ($XDG_DATA_DIRS), without the user's own.
QStringList MachineDataFolders() {
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    // The writable location is the user's own data folder, listed first among the standard
    // locations; removing it keeps each user's fonts out of the search.
    folders.removeAll(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    return folders;
}

// The search order is the PICTURE_FONT_DIR environment folder, then the configured one, both
// searched as they stand, then each machine data folder's fonts/ plus systemFolder, then
// /usr/share/fonts/ plus systemFolder; removeDuplicates keeps the first of any repeat, so the
// order holds.
QStringList FontFolders(const FontFile& file) {
    QStringList folders;
    if (const QString chosen = qEnvironmentVariable("PICTURE_FONT_DIR"); !chosen.isEmpty()) folders << chosen;
    if (const QString configured = QString::fromUtf8(PICTURE_FONT_DIR); !configured.isEmpty()) folders << configured;
    const QString below = QLatin1String(file.systemFolder);
    for (const QString& data : MachineDataFolders()) folders << data + QStringLiteral("/fonts/") + below;
    folders << QStringLiteral("/usr/share/fonts/") + below;
    folders.removeDuplicates();
    return folders;
}

}  // namespace

// Faces are found in Face order, each from the first folder that holds it as a regular file; the
// first face not found ends the search with an error listing every folder looked in.
std::optional<FontFiles> FontFiles::Find(QString* error) {
    FontFiles files;
    for (std::size_t face = 0; face < kFaceCount; ++face) {
        const FontFile& file = kFontFiles[face];
        const QStringList folders = FontFolders(file);
        for (const QString& folder : folders) {
            const QString path = QDir(folder).filePath(QLatin1String(file.name));
            if (QFileInfo(path).isFile()) {
                files.paths[face] = path;
                break;
            }
        }
        if (files.paths[face].isEmpty()) {
            *error =
                QStringLiteral("cannot find the font file %1 in %2 (Debian package %3; or set PICTURE_FONT_DIR)")
                    .arg(QLatin1String(file.name), folders.join(QStringLiteral(", ")), QLatin1String(file.package));
            return std::nullopt;
        }
    }
    return files;
}

// Per face, in Face order: path, NUL, size in bytes, NUL, last change in milliseconds since the
// epoch, newline; a file replaced or touched gives different bytes.
QByteArray FontFiles::Identity() const {
    QByteArray identity;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        identity += path.toUtf8() + '\0' + QByteArray::number(info.size()) + '\0' +
                    QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + '\n';
    }
    return identity;
}

}  // namespace pictures
