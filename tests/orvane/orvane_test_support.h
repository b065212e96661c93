// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <string_view>

#include "tests/support/own_pictures.h"
#include "tests/support/qt_text.h"

// Small helpers shared by orvane's window tests.
namespace orvane_test {

using test_support::QtText;

// What widget draws inside region (widget coordinates) equals the top-left
// corner of picture, pixel for pixel: the picture unscaled from the corner.
inline bool ShowsPictureCorner(QWidget& widget, const QRect& region, const QImage& picture,
                               QPoint pictureOrigin = {0, 0}) {
    const QImage shown = widget.grab(region).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = picture.copy(QRect(pictureOrigin, region.size())).convertToFormat(QImage::Format_RGB32);
    return !picture.isNull() && shown.size() == expected.size() && shown == expected;
}

}  // namespace orvane_test
