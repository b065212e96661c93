// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <string>

#include "core/network.h"
#include "lists/request.h"

namespace vlan_slot {

// Whether the command works from the network: only these read its file, so
// that a broken one never stops the other calculators.
bool UsesNetwork(const lists::Request& request);

// The network a command works from, or why there is none.
struct NetworkChoice {
    std::shared_ptr<const core::Network> network;  // nullptr when problem says why
    std::string problem;
    // A line for standard error once the command has done its work.
    std::string note;
};

// The network the command works from: --network FILE, else the first
// vlan-tools/network.csv of the configuration folders, else the built-in one.
// `vlan-slot network > FILE` may be writing to the very file it would print,
// emptied by the shell before the program starts: found in the
// configuration folders, it is passed over, the network that is in use
// without it is printed, and the note says so, since what the file held is
// gone. Any other file that is also the output is refused (no network, and
// problem says why), since printing into it would lose it or double it.
NetworkChoice ChooseNetwork(const lists::Request& request);

}  // namespace vlan_slot
