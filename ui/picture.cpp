// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "ui/picture.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QtDebug>

#include <algorithm>
#include <array>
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
    // A palette picture stays as it is stored: painting looks its colours up
    // for the part it paints, which costs less than expanding it whole into
    // a picture four times its size first.
    image.setDevicePixelRatio(1.0);
    return image;
}

// A palette picture drawn one to one, expanded a band of rows at a time and
// only where the painter's clip lets it show: cheaper than expanding the
// whole picture into one four times its size, and than letting the painter
// look up every pixel's colour on its own.
void DrawPalettePicture(QPainter& painter, const QImage& image) {
    const QRect shown =
        (painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() : image.rect()).intersected(image.rect());
    if (shown.isEmpty()) return;
    std::array<QRgb, 256> colours{};  // an index beyond the picture's colour table is black
    const QList<QRgb> table = image.colorTable();
    for (qsizetype i = 0; i < std::min<qsizetype>(table.size(), 256); ++i) colours[i] = table[i] | 0xFF000000;
    constexpr int kBandRows = 64;
    QImage band(shown.width(), kBandRows, QImage::Format_RGB32);
    for (int top = shown.top(); top <= shown.bottom(); top += kBandRows) {
        const int rows = std::min(kBandRows, shown.bottom() + 1 - top);
        for (int row = 0; row < rows; ++row) {
            const uchar* from = image.constScanLine(top + row) + shown.left();
            auto* to = reinterpret_cast<QRgb*>(band.scanLine(row));
            for (int x = 0; x < shown.width(); ++x) to[x] = colours[from[x]];
        }
        painter.drawImage(QPoint(shown.left(), top), band, QRect(0, 0, shown.width(), rows));
    }
}

}  // namespace

QImage DecodePicture(std::string_view resourcePath) { return Decode(Path(resourcePath)); }

QString TwiceSizedPath(std::string_view resourcePath) { return QString::fromStdString(TwiceSizedName(resourcePath)); }

int NearerRenderingScale(qreal devicePixelRatio) { return devicePixelRatio >= 1.5 ? 2 : 1; }

ScreenPicture LoadPicture(std::string_view resourcePath, qreal devicePixelRatio) {
    const QString path = Path(resourcePath);
    const QString twin = TwiceSizedPath(resourcePath);
    if (NearerRenderingScale(devicePixelRatio) == 2 && QFile::exists(twin)) {
        // A twin is exactly twice its picture, both turned as their
        // orientation says: the design size is half the twin's, and the
        // picture itself need not be opened.
        QImage image = Decode(twin);
        const QSize designSize = image.size() / 2;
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
        if (picture.image.format() == QImage::Format_Indexed8) {
            DrawPalettePicture(painter, picture.image);
        } else {
            painter.drawImage(QPoint(0, 0), picture.image);
        }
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
