// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "orvane/own_pages.h"

#include <QThreadPool>

#include "orvane/page_cache.h"
#include "orvane/shown_area.h"
#include "page_drawing/csv_page.h"
#include "page_drawing/operator_picture.h"
#include "page_drawing/table_picture.h"

namespace orvane {
namespace {

// Copies exactly size() bytes as UTF-8, because a string_view need not end in a null.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
// An absent path becomes an empty QString, which is how CheckOperatorPictures is told that the
// picture or its twin is missing.
QString PathText(const std::optional<std::filesystem::path>& path) {
    return path ? QString::fromStdString(path->string()) : QString();
}

// A refusal carries only the message; the size and image stay empty.
OwnPicture Refused(QString why) { return {OwnPicture::Kind::Refused, {}, {}, std::move(why)}; }

// The picture's size at 100 %; OpenTable multiplies it by the scale for a cached entry, so 600 by
// 400 at scale 2 is read as 1200 by 800.
QSize SizeOf(const PictureDefinition& picture) { return {picture.width, picture.height}; }

// The table file's bytes; nullopt and why when it cannot be read.
std::optional<QByteArray> ReadTable(const std::filesystem::path& path, QString* error) {
    std::string readError;
    const std::optional<std::string> bytes = pictures::ReadTableFile(path.string(), &readError);
    // On failure the reader's message is passed up, so the page shows it as its refusal.
    if (!bytes) {
        *error = QString::fromStdString(readError);
        return std::nullopt;
    }
    return QByteArray::fromStdString(*bytes);
}

// The path is passed along only so that parse errors can name the file.
std::optional<pictures::PageTable> TableOf(const QByteArray& bytes, const std::filesystem::path& path, QString* error) {
    std::string readError;
    std::optional<pictures::PageTable> table = pictures::CsvPageOfFile(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), path.string(), &readError);
    if (!table) *error = QString::fromStdString(readError);
    return table;
}

}  // namespace

// Loaded on first use and kept for later tables; if loading fails, fonts_ stays empty and the next
// call tries again.
const pictures::PageFonts* OwnPages::Fonts(QString* error) {
    if (!fonts_) fonts_ = pictures::PageFonts::Load(error);
    return fonts_ ? &*fonts_ : nullptr;
}

// The checks run in a fixed order: a refusal comes first, then the operator's picture or twin,
// then the table; with none of these, the default OwnPicture is BuiltIn.
OwnPicture OwnPages::Open(const PictureDefinition& picture, int scale) {
    const OwnPageFiles files = FindOwnPageFiles(picture, core::XdgEnvironment::OfProcess());
    if (!files.refusal.empty()) return Refused(QString::fromStdString(files.refusal));
    if (files.picture || files.twin) {
        QString error;
        const std::optional<pictures::OperatorPictures> own = pictures::CheckOperatorPictures(
            Text(picture.file), PathText(files.picture), PathText(files.twin), SizeOf(picture), &error);
        if (!own) return Refused(error);
        // The twin is used only at scale 2 and only when it loaded. Otherwise the 100 % picture
        // goes out with its design size, so the page can scale it.
        const bool twin = scale == 2 && !own->twin.isNull();
        return {OwnPicture::Kind::Own, own->picture.size(), twin ? own->twin : own->picture, {}};
    }
    if (files.table) return OpenTable(picture, *files.table, scale);
    return {};
}

// The table bytes and the font files are found before the cache is consulted, because both feed
// the key. A cache hit skips parsing, font loading and drawing.
OwnPicture OwnPages::OpenTable(const PictureDefinition& picture, const std::filesystem::path& path, int scale) {
    QString error;
    const std::optional<QByteArray> bytes = ReadTable(path, &error);
    if (!bytes) return Refused(error);
    const std::optional<pictures::FontFiles> fontFiles = pictures::FontFiles::Find(&error);
    if (!fontFiles) return Refused(error);
    const QSize size = SizeOf(picture);
    const PageCache cache = PageCache::OfProcess();
    const QByteArray key = PageCache::Key(*bytes, picture.file, scale, fontFiles->Identity());
    if (std::optional<QImage> cached = cache.Read(key, picture.file, scale, size * scale))
        return {OwnPicture::Kind::Own, size, std::move(*cached), {}};

    // Reached only on a cache miss; each step stops at its first error and returns it as the
    // refusal.
    const std::optional<pictures::PageTable> table = TableOf(*bytes, path, &error);
    if (!table) return Refused(error);
    const pictures::PageFonts* fonts = Fonts(&error);
    if (fonts == nullptr) return Refused(error);
    std::optional<pictures::TablePicture> drawn =
        pictures::DrawTablePicture(*table, ShownAreaOf(picture.file), size, scale, *fonts, &error);
    if (!drawn) return Refused(error);
    QImage image = std::move(drawn->image);
    image.setDevicePixelRatio(1.0);  // its pixels as stored, as a decoded picture's
    // Kept while the page opens, beside it: the page does not wait for the
    // disk. Without a cache the page is drawn again next time, nothing worse.
    QThreadPool::globalInstance()->start([cache, key, file = std::string(picture.file), scale, image] {
        try {
            // The lambda captures the cache, key, name and image by value, so the write does not
            // depend on this call still running. Any exception is swallowed.
            cache.Write(key, file, scale, image);
        } catch (...) {}
    });
    // The image was copied into the capture before this move, so moving it out does not empty the
    // copy being written.
    return {OwnPicture::Kind::Own, size, std::move(image), {}};
}

// Follows Open's order of choices but never reads or writes the cache. For a table it lays out the
// picture without drawing it.
OwnPictureReport OwnPages::Check(const PictureDefinition& picture) {
    const OwnPageFiles files = FindOwnPageFiles(picture, core::XdgEnvironment::OfProcess());
    OwnPictureReport report;
    if (!files.refusal.empty()) {
        report.refusal = QString::fromStdString(files.refusal);
        return report;
    }
    QString error;
    if (files.picture || files.twin) {
        // Names the picture, or the twin when only the twin exists.
        report.file = (files.picture ? *files.picture : *files.twin).string();
        const std::optional<pictures::OperatorPictures> own = pictures::CheckOperatorPictures(
            Text(picture.file), PathText(files.picture), PathText(files.twin), SizeOf(picture), &error);
        if (own) report.said = own->remark;
        if (!own) report.refusal = error;
        return report;
    }
    if (!files.table) return report;
    report.file = files.table->string();
    // Each step runs only if the one before succeeded, so error holds the first failure.
    const std::optional<QByteArray> bytes = ReadTable(*files.table, &error);
    const std::optional<pictures::PageTable> table = bytes ? TableOf(*bytes, *files.table, &error) : std::nullopt;
    // The title and headings are reported once the table parses, even if the layout then refuses
    // it.
    if (table) report.said = QString::fromStdString(pictures::TitleAndHeadings(*table));
    // Fonts are loaded only for a parsed table. Without one, fonts is null and the refusal carries
    // the read or parse error.
    const pictures::PageFonts* fonts = table ? Fonts(&error) : nullptr;
    if (fonts == nullptr || !pictures::LayOutTablePicture(*table, ShownAreaOf(picture.file), *fonts, &error))
        report.refusal = error;
    return report;
}

}  // namespace orvane
