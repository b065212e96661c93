// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "core/config_folders.h"
#include "core/network.h"

namespace core {

// Where an operator's network file goes, under a configuration folder.
inline constexpr std::string_view kNetworkFile = "vlan-tools/network.csv";

// The network the tools work from: the file given (vlan-slot --network), else
// the first vlan-tools/network.csv of the configuration folders (the user's,
// then the machine's), else the built-in network. A file that is there is
// used whole or not at all: a mistake in it gives a refused network, never
// the built-in one.
std::shared_ptr<const Network> NetworkInUse(const std::optional<std::filesystem::path>& given,
                                            const XdgEnvironment& environment);

}  // namespace core
