// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>
#include <string>

#include "orvane/own_page_files.h"
#include "orvane/picture_table.h"
#include "page_drawing/page_fonts.h"

// The operator's own tables and pictures as orvane shows them, in the place
// of the built-in page pictures: drawn when a page opens, exactly as the
// build draws a table, and refused with the build's message where the build
// would stop.
namespace orvane {

// What a page shows in the place of one of its pictures.
struct OwnPicture {
    enum class Kind { BuiltIn, Own, Refused };
    Kind kind = Kind::BuiltIn;
    QSize designSize;  // Own: its size at 100 %
    QImage image;      // Own: at the scale asked for, or the picture at 100 % where it has no twin
    QString refusal;   // Refused: "FILE:LINE: what is wrong"
};

// What `orvane-pages check` says of a page's picture.
struct OwnPictureReport {
    std::string file;  // the operator's file used; empty for the built-in picture
    QString said;      // what the build says of it: the table's title and headings, a picture's size
    QString refusal;   // empty when it would be shown
};

// The fonts are read the first time a table is drawn, and kept.
class OwnPages {
public:
    // The picture's replacement at `scale` (1 or 2), looked for in this
    // process's configuration folders now; a table's drawing is taken from
    // the user's cache folder, or kept there by the global thread pool.
    OwnPicture Open(const PictureDefinition& picture, int scale);

    // Everything Open would refuse, without drawing.
    OwnPictureReport Check(const PictureDefinition& picture);

private:
    const pictures::PageFonts* Fonts(QString* error);
    OwnPicture OpenTable(const PictureDefinition& picture, const std::filesystem::path& table, int scale);

    std::optional<pictures::PageFonts> fonts_;
};

}  // namespace orvane
