// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <span>
#include <string>

#include "lists/request.h"

namespace vlan_slot {

// The request, or the one line that says what is wrong and how to do it right.
struct ParsedCommandLine {
    std::optional<lists::Request> request;
    std::string error;
};

ParsedCommandLine ParseCommandLine(std::span<const std::string> arguments);

// The text of --help and of --version.
std::string HelpText();
std::string VersionText();

}  // namespace vlan_slot
