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

// The first vlan-tools/network.csv of the configuration folders, with
// passedOver left out as if it were not there; nullopt when there is none.
std::optional<std::filesystem::path> FoundNetworkFile(const XdgEnvironment& environment,
                                                      const std::filesystem::path& passedOver = {});

// The network the tools work from: the file given (vlan-slot --network), else
// the first vlan-tools/network.csv of the configuration folders (the user's,
// then the machine's), else the built-in network. A file that is there is
// used whole or not at all: a mistake in it gives a refused network, never
// the built-in one. The file given may be a pipe; one found may not.
std::shared_ptr<const Network> NetworkInUse(const std::optional<std::filesystem::path>& given,
                                            const XdgEnvironment& environment);

// The same, with passedOver left out of the configuration folders' files as
// if it were not there: the file that `vlan-slot network` is writing to,
// emptied by the shell before the program even starts.
std::shared_ptr<const Network> NetworkInUse(const std::optional<std::filesystem::path>& given,
                                            const XdgEnvironment& environment, const std::filesystem::path& passedOver);

}  // namespace core
