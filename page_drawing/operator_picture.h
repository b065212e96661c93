// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

// An operator's own picture, checked before it takes a page picture's place:
// in the build, and in a running orvane.
namespace pictures {

// The picture as the windows show it, its EXIF orientation applied; nullopt,
// and why, unless the whole file decodes: a JPEG cut short, or anything the
// decoder warns about, would show a partly grey page.
std::optional<QImage> CheckOperatorPicture(const QString& path, QString* error);

struct OperatorPictures {
    QImage picture;
    QImage twin;     // twice its size, for scaled screens; null when there is none
    QString remark;  // when its size is not the page's picture's, what the page will show of it
};

// The operator's picture (own, empty for none) and its twice-sized twin
// (ownTwin, empty for none) in the place of the picture `file`
// ("form9.jpg") of size `designed`: both must decode whole, a twin needs its
// picture beside it and must be exactly twice its size. nullopt and why,
// naming the operator's file, when not.
std::optional<OperatorPictures> CheckOperatorPictures(const QString& file, const QString& own, const QString& ownTwin,
                                                      QSize designed, QString* error);

}  // namespace pictures
