// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QSize>

namespace pictures {

// An image to paint a picture of the given size at 100 % on, at scale times
// its pixels. A painter on it works in the 100 % coordinates, so a picture is
// drawn once and comes out at either size, its text drawn sharp at both.
inline QImage Canvas(QSize size, int scale) {
    QImage image(size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    return image;
}

}  // namespace pictures
