// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRgb>

#include "page_drawing/table_colours.h"

// The colours of the main window's banners; the tables' are the drawing's.
namespace pictures::colours {

inline constexpr QRgb kSteel = 0xFF2F5D8C;
inline constexpr QRgb kNavy = 0xFF1F3A5F;
inline constexpr QRgb kSky = 0xFF9CC3E6;
inline constexpr QRgb kWhite = 0xFFFFFFFF;
inline constexpr QRgb kWindow = 0xFFC0C0FF;  // the main window's background
inline constexpr QRgb kChassis = 0xFF34495E;
inline constexpr QRgb kCard = 0xFF5D7A96;
inline constexpr QRgb kLed = 0xFF3CC46A;

}  // namespace pictures::colours
