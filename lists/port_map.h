// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/network.h"
#include "lists/calculation.h"

namespace lists {

// A DSLAM's port map, for the cabinet: the DSLAM calculator's rows of every
// inner VLAN from 1 to 4094 whose slot is not empty, ordered by slot, then
// port (as numbers), then inner VLAN.
struct PortMap {
    std::vector<Row> rows;
    // With no row: what refused them (the notice, or the fault, of inner
    // VLAN 1's row), "Enter the Valid DSLAM VLAN" for an unknown DSLAM VLAN.
    std::string refusal;
};

PortMap MapPorts(const core::Network& network, std::string_view dslamVlan);

}  // namespace lists
