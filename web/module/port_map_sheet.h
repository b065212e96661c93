// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

#include "core/network.h"
#include "lists/port_map.h"

namespace web {

// A DSLAM's port map as the page shows, downloads and prints it.
struct PortMapSheet {
    lists::PortMap map;  // its rows, or with none what refused them
    // With rows: the DSLAM VLAN as the calculator read it from the box, and
    // the name its network entry gives it.
    std::string dslamVlan;
    std::string name;
    // Exactly what `vlan-slot map DSLAM_VLAN --format csv` writes.
    std::string csv;
};

PortMapSheet MakePortMapSheet(const core::Network& network, std::string_view dslamVlan);

}  // namespace web
