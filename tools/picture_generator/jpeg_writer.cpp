// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "jpeg_writer.h"

#include <QImageWriter>

namespace pictures {

bool WriteJpeg(const QImage& picture, const QString& path, QString* error) {
    // RGB32 drops any alpha.
    QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    // These 3780 dots a metre (96 dpi) are the same as the BMP writer's.
    rgb.setDotsPerMeterX(3780);
    rgb.setDotsPerMeterY(3780);
    QImageWriter writer(path, "jpeg");
    writer.setQuality(90);
    // With optimized and progressive writing both off, the file is a baseline JPEG.
    writer.setOptimizedWrite(false);
    writer.setProgressiveScanWrite(false);
    if (!writer.write(rgb)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, writer.errorString());
        return false;
    }
    return true;
}

}  // namespace pictures
