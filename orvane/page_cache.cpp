// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "orvane/page_cache.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <zlib.h>

#include <filesystem>

#include "core/config_folders.h"

namespace orvane {
namespace {

// The first line of every entry; a new layout of entries gets a new one.
constexpr char kMagic[] = "vlan-tools drawn page 2\n";

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// "form17-2x-": the start of every entry of that picture and scale.
QString EntryPrefix(std::string_view picture, int scale) {
    return QFileInfo(Text(picture)).completeBaseName() + QStringLiteral("-%1x-").arg(scale);
}

// The CRC-32 of the pixels, as eight hex digits: an entry damaged on the
// disk, or edited, is drawn anew rather than shown.
QByteArray PixelsCheck(const QImage& image) {
    uLong crc = crc32(0L, Z_NULL, 0);
    for (int y = 0; y < image.height(); ++y)
        crc = crc32(crc, image.constScanLine(y), static_cast<uInt>(image.width()) * 4);
    return QByteArray::number(static_cast<qulonglong>(crc), 16).rightJustified(8, '0');
}

// What the entry says of itself before its pixels, ending with their check.
QByteArray Header(const QByteArray& key, QSize size, const QByteArray& check) {
    return QByteArray(kMagic) + key + '\n' + QByteArray::number(size.width()) + ' ' +
           QByteArray::number(size.height()) + '\n' + check + '\n';
}

// The program that draws, by its file's size and time of change: a new
// build of it may draw differently.
QByteArray ProgramIdentity() {
    const QFileInfo program(QCoreApplication::applicationFilePath());
    return program.absoluteFilePath().toUtf8() + '\0' + QByteArray::number(program.size()) + '\0' +
           QByteArray::number(program.lastModified().toMSecsSinceEpoch());
}

}  // namespace

PageCache PageCache::OfProcess() {
    const std::optional<std::filesystem::path> cache = core::CacheFolder(core::XdgEnvironment::OfProcess());
    if (!cache) return PageCache(QString());
    return PageCache(QString::fromStdString((*cache / "vlan-tools" / "pages").string()));
}

QByteArray PageCache::Key(const QByteArray& table, std::string_view picture, int scale,
                          const QByteArray& fontIdentity) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QByteArray& part :
         {QByteArray(kMagic), QByteArray(picture.data(), static_cast<qsizetype>(picture.size())),
          QByteArray::number(scale), fontIdentity, ProgramIdentity(), table}) {
        // Each part with its length first, so that no two sets of parts run together alike.
        hash.addData(QByteArray::number(part.size()) + ':');
        hash.addData(part);
    }
    return hash.result().toHex();
}

QString PageCache::EntryPath(const QByteArray& key, std::string_view picture, int scale) const {
    return QDir(folder_).filePath(EntryPrefix(picture, scale) + QString::fromLatin1(key) + QStringLiteral(".page"));
}

std::optional<QImage> PageCache::Read(const QByteArray& key, std::string_view picture, int scale, QSize size) const {
    if (folder_.isEmpty()) return std::nullopt;
    QFile file(EntryPath(key, picture, scale));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const qint64 headerLength = Header(key, size, PixelsCheck(QImage())).size();
    QImage image(size, QImage::Format_RGB32);
    const qint64 bytes = image.sizeInBytes();
    // Exactly the header and the pixels it vouches for, or it is not shown.
    if (image.isNull() || file.size() != headerLength + bytes) return std::nullopt;
    const QByteArray header = file.read(headerLength);
    if (file.read(reinterpret_cast<char*>(image.bits()), bytes) != bytes) return std::nullopt;
    if (header != Header(key, size, PixelsCheck(image))) return std::nullopt;
    return image;
}

bool PageCache::Write(const QByteArray& key, std::string_view picture, int scale, const QImage& image) const {
    if (folder_.isEmpty() || !QDir().mkpath(folder_)) return false;
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    const QString path = EntryPath(key, picture, scale);
    // Written beside the entry and renamed into place once whole: a failed
    // or interrupted write leaves no entry, and two programs writing at once
    // each put a whole one in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(Header(key, pixels.size(), PixelsCheck(pixels)));
    for (int y = 0; y < pixels.height(); ++y)
        file.write(reinterpret_cast<const char*>(pixels.constScanLine(y)), qint64(pixels.width()) * 4);
    if (!file.commit()) return false;
    // The same picture's entries from earlier tables are of no more use.
    const QDir folder(folder_);
    const QString kept = QFileInfo(path).fileName();
    for (const QString& entry : folder.entryList({EntryPrefix(picture, scale) + QStringLiteral("*.page")}, QDir::Files))
        if (entry != kept) QFile::remove(folder.filePath(entry));
    return true;
}

}  // namespace orvane
