// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QSize>
#include <QString>
#include <optional>

// An operator's own picture, checked before it takes a rendered one's place.
namespace pictures {

// The picture's size as the windows show it, its EXIF orientation applied;
// nullopt, and why, unless the whole file decodes: a JPEG cut short, or
// anything the decoder warns about, would show a partly grey page.
std::optional<QSize> CheckOperatorPicture(const QString& path, QString* error);

}  // namespace pictures
