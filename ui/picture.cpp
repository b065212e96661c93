// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "ui/picture.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QtDebug>

#include <cmath>

#include "ui/window_definition.h"

namespace ui {
namespace {

QString Path(std::string_view path) { return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())); }

QImage Decode(const QString& path) {
    QImageReader reader(path);
    // An operator's photo is shown the way up its camera recorded (EXIF orientation).
    reader.setAutoTransform(true);
    // An operator's own picture keeps the rendered one's name, whatever its format.
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();  // a GIF gives its first frame
    if (image.isNull()) {
        qWarning("cannot decode picture %s: %s", qPrintable(path), qPrintable(reader.errorString()));
    }
    // Stored pixels, not logical ones: DrawPicture maps them to the screen.
    image.setDevicePixelRatio(1.0);
    // A palette picture is expanded once here rather than at every paint.
    if (image.format() == QImage::Format_Indexed8) {
        image = image.convertToFormat(QImage::Format_RGB32);
    }
    return image;
}

}  // namespace

QImage DecodePicture(std::string_view resourcePath) { return Decode(Path(resourcePath)); }

QString TwiceSizedPath(std::string_view resourcePath) { return QString::fromStdString(TwiceSizedName(resourcePath)); }

int NearerRenderingScale(qreal devicePixelRatio) { return devicePixelRatio >= 1.5 ? 2 : 1; }

ScreenPicture LoadPicture(std::string_view resourcePath, qreal devicePixelRatio) {
    const QString path = Path(resourcePath);
    const QString twin = TwiceSizedPath(resourcePath);
    if (NearerRenderingScale(devicePixelRatio) == 2 && QFile::exists(twin)) {
        // The stored picture's header alone gives the design size, turned
        // as its orientation turns the picture.
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        QImage image = Decode(twin);
        QSize designSize = reader.size().isValid() ? reader.size() : image.size() / 2;
        if (reader.transformation() & QImageIOHandler::TransformationRotate90) designSize.transpose();
        return {designSize, std::move(image)};
    }
    QImage image = Decode(path);
    return {image.size(), std::move(image)};
}

void DrawPicture(QPainter& painter, const ScreenPicture& picture) {
    if (picture.IsNull()) {
        return;
    }
    const qreal deviceRatio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    const QSizeF exact = QSizeF(picture.designSize) * deviceRatio;
    if (std::abs(exact.width() - picture.image.width()) < 0.5 &&
        std::abs(exact.height() - picture.image.height()) < 0.5) {
        // Undoing the painter's scale puts each image pixel on one device
        // pixel: the picture is neither stretched nor smoothed.
        painter.save();
        painter.scale(1.0 / deviceRatio, 1.0 / deviceRatio);
        painter.drawImage(QPoint(0, 0), picture.image);
        painter.restore();
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(picture.designSize)), picture.image);
    painter.restore();
}

ScreenPicture WindowPictures::Picture(std::string_view resourcePath) {
    const auto found = decoded_.find(resourcePath);
    if (found != decoded_.end()) {
        return found->second;
    }
    std::optional<ScreenPicture> supplied;
    if (supplier_) supplied = supplier_(resourcePath, devicePixelRatio_);
    ScreenPicture picture = supplied ? std::move(*supplied) : LoadPicture(resourcePath, devicePixelRatio_);
    return decoded_.emplace(std::string(resourcePath), std::move(picture)).first->second;
}

PictureBox::PictureBox(ScreenPicture picture, QWidget* parent) : QWidget(parent), picture_(std::move(picture)) {
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setClipRect(rect());
    DrawPicture(painter, picture_);
}

}  // namespace ui
