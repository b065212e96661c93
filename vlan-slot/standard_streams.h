// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

namespace vlan_slot {

// Which of the standard descriptors the program was started without.
struct ClosedStandardStreams {
    bool input = false;
    bool output = false;
};

// Puts /dev/null on each of descriptors 0, 1 and 2 that is closed, before
// anything else is opened: otherwise the first file opened would take its
// number and be read or written as standard input, output or error.
ClosedStandardStreams OpenStandardStreams();

}  // namespace vlan_slot
