// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "page_drawing/operator_picture.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QStringList>
#include <QtGlobal>

namespace pictures {
namespace {

// Collects what Qt's image readers warn while one picture is read; they
// report a damaged file that way rather than failing the read.
class DecoderWarnings {
public:
    DecoderWarnings() : previous_(qInstallMessageHandler(&Collect)) { Current() = &warnings_; }
    ~DecoderWarnings() {
        Current() = nullptr;
        qInstallMessageHandler(previous_);
    }
    DecoderWarnings(const DecoderWarnings&) = delete;
    DecoderWarnings& operator=(const DecoderWarnings&) = delete;

    const QStringList& Warnings() const { return warnings_; }

private:
    static QStringList*& Current() {
        static QStringList* current = nullptr;
        return current;
    }
    static void Collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg && type != QtInfoMsg && Current() != nullptr) Current()->append(message);
    }

    QStringList warnings_;
    QtMessageHandler previous_;
};

// A JPEG ends with its end-of-image marker (FF D9); a copy cut short does not.
bool EndsWhereAJpegEnds(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    if (file.size() > 64) file.seek(file.size() - 64);
    QByteArray tail = file.readAll();
    while (tail.endsWith('\0') || tail.endsWith('\n') || tail.endsWith('\r')) tail.chop(1);  // padding some tools add
    return tail.endsWith("\xFF\xD9");
}

QString SizeText(QSize size) { return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()); }

}  // namespace

std::optional<QImage> CheckOperatorPicture(const QString& path, QString* error) {
    // Only a regular file is opened: opening a pipe waits for a writer, and a
    // device never ends.
    if (const QFileInfo info(path); !info.isFile()) {
        const QString why = info.isDir()    ? QStringLiteral("it is a folder")
                            : info.exists() ? QStringLiteral("it is not a file")
                                            : QStringLiteral("No such file or directory");
        *error = QStringLiteral("%1: cannot be read: %2").arg(path, why);
        return std::nullopt;
    }
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    // A picture too large to decode is refused by its size, which its header
    // tells, rather than with the decoder's bare "Unable to read image data".
    if (const QSize size = reader.size();
        size.isValid() && QImageReader::allocationLimit() > 0 &&
        qint64(size.width()) * size.height() * 4 > qint64(QImageReader::allocationLimit()) * 1024 * 1024) {
        *error = QStringLiteral("%1: %2 pixels, more than orvane decodes (%3 MB of pixels); scale it down")
                     .arg(path, SizeText(size))
                     .arg(QImageReader::allocationLimit());
        return std::nullopt;
    }
    // Asked before reading: once read, the reader no longer says its format.
    const bool jpeg = reader.format() == "jpeg";
    QImage image;
    QStringList warnings;
    {
        const DecoderWarnings collected;
        image = reader.read();
        warnings = collected.Warnings();
    }
    if (image.isNull()) {
        *error = QStringLiteral("%1: cannot be decoded: %2").arg(path, reader.errorString());
        return std::nullopt;
    }
    if (jpeg && !EndsWhereAJpegEnds(path)) {
        warnings << QStringLiteral("the JPEG stops before its end marker; the file is cut short");
    }
    if (!warnings.isEmpty()) {
        *error = QStringLiteral("%1: does not decode whole: %2").arg(path, warnings.join(QStringLiteral("; ")));
        return std::nullopt;
    }
    return image;
}

std::optional<OperatorPictures> CheckOperatorPictures(const QString& file, const QString& own, const QString& ownTwin,
                                                      QSize designed, QString* error) {
    if (own.isEmpty()) {
        *error = QStringLiteral("%1: a twice-sized picture needs its picture at 100 % beside it (%2.*, any format)")
                     .arg(ownTwin, QFileInfo(file).completeBaseName());
        return std::nullopt;
    }
    std::optional<QImage> picture = CheckOperatorPicture(own, error);
    if (!picture) return std::nullopt;
    OperatorPictures checked;
    checked.picture = std::move(*picture);
    if (checked.picture.size() != designed) {
        checked.remark = QStringLiteral(
                             "%1: %2, where the page's picture is %3; it is shown from its top-left corner and "
                             "cut at the box")
                             .arg(own, SizeText(checked.picture.size()), SizeText(designed));
    }
    if (ownTwin.isEmpty()) return checked;
    std::optional<QImage> twin = CheckOperatorPicture(ownTwin, error);
    if (!twin) return std::nullopt;
    if (twin->size() != checked.picture.size() * 2) {
        *error = QStringLiteral("%1: %2, where twice %3 is %4; a twice-sized picture is exactly twice its picture")
                     .arg(ownTwin, SizeText(twin->size()), own, SizeText(checked.picture.size() * 2));
        return std::nullopt;
    }
    checked.twin = std::move(*twin);
    return checked;
}

}  // namespace pictures
