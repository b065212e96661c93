// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lists/calculation.h"
#include "lists/formats.h"

namespace lists {

// What the command line asks for.
struct Request {
    // Calculate: records through a calculator; Find: the VLANs of a slot and
    // port; Map: a DSLAM's port map; Network: the network in use, printed.
    enum class Kind { Calculate, Find, Map, Network, Help, Version };
    Kind kind = Kind::Calculate;

    Calculator calculator = Calculator::Vlan48;
    std::string dslamVlan;            // the DSLAM commands' DSLAM_VLAN
    std::vector<std::string> texts;   // the TEXT arguments; none: read records
    std::vector<std::string> inputs;  // --input files, "-" for standard input

    std::optional<std::size_t> column;  // --column N, counted from 1
    char delimiter = ',';
    bool carryHeader = false;  // --header
    bool noHeader = false;     // --no-header
    std::optional<Format> format;
    bool lineBuffered = false;
    bool strict = false;  // refuse what is not a whole number from 1 to 4094

    std::optional<std::string> slot;  // find: --slot S
    std::optional<std::string> port;  // find: --port P

    std::optional<std::string> networkFile;  // --network FILE
};

// A column number as --column and the web edition's Column box take it: a
// whole number from 1 up, in digits only.
inline std::optional<std::size_t> ColumnNumber(std::string_view text) {
    std::size_t n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size() || n == 0) return std::nullopt;
    return n;
}

}  // namespace lists
