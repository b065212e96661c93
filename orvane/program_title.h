// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

namespace orvane {

// The title of the program's notices and fault reports, whichever of its
// windows raised them.
inline constexpr char kProgramTitle[] = "orvane";

}  // namespace orvane
