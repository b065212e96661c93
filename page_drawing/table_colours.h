// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRgb>
#include <array>

// The few colours a table is drawn in; the indexed pictures build their
// colour tables from these.
namespace pictures::colours {

inline constexpr QRgb kPaper = 0xFFFFFFFF;
inline constexpr QRgb kTitle = 0xFF1F3A5F;    // dark navy: title, header text, frame
inline constexpr QRgb kNote = 0xFF4A5A6A;     // slate grey: note under a title
inline constexpr QRgb kWarning = 0xFFB03A2E;  // brick red: the sample-data warning
inline constexpr QRgb kHeader = 0xFFD6E4F5;   // header row
inline constexpr QRgb kShade = 0xFFF1F5FB;    // every other row
inline constexpr QRgb kRule = 0xFF9AAFC7;     // grid lines
inline constexpr QRgb kInk = 0xFF1A1A1A;      // cell text

inline constexpr std::array<QRgb, 8> kTableColours{kPaper, kTitle, kNote, kWarning, kHeader, kShade, kRule, kInk};

}  // namespace pictures::colours
