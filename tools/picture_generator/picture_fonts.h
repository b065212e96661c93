// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>
#include <vector>

#include "page_table.h"

// The fonts every picture is drawn with, loaded from their own files: Liberation
// Sans, then for the region's scripts Lohit Tamil and Lohit Devanagari, tried in
// that order for each character. Nothing else: the same sources give the same
// pictures on every machine with the same packages, whatever fonts and font
// settings the machine has (see picture_fonts.cpp for where the files are
// looked for).
namespace pictures {

// A font configuration of the picture generator's own, which knows no font of
// the machine and fixes antialiasing and hinting. Made before the GUI
// application, kept while it lives.
class PrivateFontConfiguration {
public:
    PrivateFontConfiguration();

private:
    QTemporaryDir folder_;
};

class PictureFonts {
public:
    // Loads every face; nullopt when a file is missing.
    static std::optional<PictureFonts> Load(QString* error);

    QFont Regular(int pixelSize) const;
    QFont Bold(int pixelSize) const;

    // Whether one of the fonts has every character of the table's texts; if
    // not, the error names the table's file, the line and the character.
    bool DrawsEveryCharacterOf(const PageTable& table, QString* error) const;

private:
    PictureFonts(QStringList families, std::vector<QRawFont> faces)
        : families_(std::move(families)), faces_(std::move(faces)) {}
    QFont Make(int pixelSize, bool bold) const;
    bool Draws(char32_t character) const;

    QStringList families_;  // in the order characters are looked for
    std::vector<QRawFont> faces_;
};

}  // namespace pictures
