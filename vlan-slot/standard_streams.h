// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>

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

// Whether standard output is the file at path itself (as after
// `vlan-slot network > path`), and whether that file is empty.
struct OutputIsFile {
    bool same = false;
    bool empty = false;
};
OutputIsFile StandardOutputIs(const std::filesystem::path& path);

}  // namespace vlan_slot
