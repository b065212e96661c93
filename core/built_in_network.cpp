// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "core/built_in_network.h"

#include "core/network_file.h"

namespace core {

const Network& BuiltInNetwork() {
    // A constant, read from constant bytes the first time it is asked for.
    static const Network network = ReadNetwork(BuiltInNetworkText(), kBuiltInNetworkName);
    return network;
}

std::shared_ptr<const Network> SharedBuiltInNetwork() {
    return std::shared_ptr<const Network>(std::shared_ptr<const Network>(), &BuiltInNetwork());
}

}  // namespace core
