// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

// Where the files of the pictures' fonts are: the folder named by
// PICTURE_FONT_DIR in the environment, the one the build was configured with,
// then the machine's font folders as Debian fills them. A user's own font
// folders are not looked in, so that a picture is drawn with the same files
// for every user of the machine.
namespace pictures {

enum class Face { Regular, Bold, Tamil, Devanagari };
inline constexpr std::size_t kFaceCount = 4;

struct FontFiles {
    std::array<QString, kFaceCount> paths;  // by Face

    // Every face's file; nullopt and which is missing (with its Debian
    // package) when one is not found.
    static std::optional<FontFiles> Find(QString* error);

    // Each file's path, size and time of last change: what tells whether a
    // picture drawn earlier was drawn from these very files.
    QByteArray Identity() const;
};

}  // namespace pictures
