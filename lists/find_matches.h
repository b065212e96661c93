// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>
#include <vector>

#include "lists/calculation.h"

namespace lists {

// The rows of every number from 1 to 4094, ascending, that gets a slot and
// port from the calculator and shows exactly slot and port as their texts.
// A number the calculator refuses shows no slot and port, whatever its empty
// boxes would match. Trying the whole range makes the answer exact. The
// DSLAM calculator works from network.
std::vector<Row> FindMatches(const core::Network& network, Calculator calculator, std::string_view dslamVlan,
                             std::string_view slot, std::string_view port);

}  // namespace lists
