// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "operator_picture.h"

#include <QFile>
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

}  // namespace

std::optional<QSize> CheckOperatorPicture(const QString& path, QString* error) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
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
    if (reader.format() == "jpeg" && !EndsWhereAJpegEnds(path)) {
        warnings << QStringLiteral("the JPEG stops before its end marker; the file is cut short");
    }
    if (!warnings.isEmpty()) {
        *error = QStringLiteral("%1: does not decode whole: %2").arg(path, warnings.join(QStringLiteral("; ")));
        return std::nullopt;
    }
    return image.size();
}

}  // namespace pictures
