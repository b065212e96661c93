// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <string_view>

#include "core/network.h"

// The network the tools know without a file of the operator's: core/network.csv
// of the source tree, compiled in as it stands.
namespace core {

// How messages name it.
inline constexpr std::string_view kBuiltInNetworkName = "built-in network";

// The bytes of core/network.csv.
std::string_view BuiltInNetworkText();

// Those bytes read, once.
const Network& BuiltInNetwork();

// The same where a network is shared with the files read: a constant, owned
// by no one.
std::shared_ptr<const Network> SharedBuiltInNetwork();

}  // namespace core
