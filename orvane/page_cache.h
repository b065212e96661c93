// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

// Pages drawn from operators' own tables, kept in the user's cache folder
// ($XDG_CACHE_HOME/vlan-tools/pages/) so that opening a page again costs no
// more than opening a built-in one. An entry is found by a key made of
// everything the drawing depends on (the table's bytes, the picture, the
// scale, the font files and the program itself), so an entry is never shown
// for a table it was not drawn from, nor when its pixels are not the ones
// written. Entries are written whole or not at all, and each picture and
// scale keeps only its latest entry.
namespace orvane {

class PageCache {
public:
    // The cache below the user's cache folder; an empty folder keeps nothing.
    explicit PageCache(QString folder) : folder_(std::move(folder)) {}

    // The cache of this process's environment ($XDG_CACHE_HOME, or ~/.cache).
    static PageCache OfProcess();

    // The key of a picture ("form17.bmp") at `scale`, drawn from `table` (its
    // file's bytes) with fonts of `fontIdentity`.
    static QByteArray Key(const QByteArray& table, std::string_view picture, int scale, const QByteArray& fontIdentity);

    // The entry of that key, `size` in pixels; nullopt when there is none, or
    // when what is there is not whole.
    std::optional<QImage> Read(const QByteArray& key, std::string_view picture, int scale, QSize size) const;

    // Keeps the picture under the key; false when it cannot be written, which
    // leaves no entry behind.
    bool Write(const QByteArray& key, std::string_view picture, int scale, const QImage& image) const;

private:
    QString EntryPath(const QByteArray& key, std::string_view picture, int scale) const;

    QString folder_;
};

}  // namespace orvane
