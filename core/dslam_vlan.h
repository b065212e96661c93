// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

#include "fields.h"
#include "network.h"
#include "notice.h"

// Slot and port from a DSLAM VLAN (Text1) and an inner VLAN (Text6),
// written into Text11 and Text13.
namespace core {

// Works from the network given. A network that was refused shows its
// refusal as the one notice, before anything else: no box is read or
// written, and the window's integers keep their values.
void CalculateFromDslamVlan(const Network& network, FormFields& fields, ShowNotice& notice, std::int16_t& dslamVlan,
                            std::int16_t& innerOffset);

// The same on the built-in network.
void CalculateFromDslamVlan(FormFields& fields, ShowNotice& notice, std::int16_t& dslamVlan, std::int16_t& innerOffset);

}  // namespace core
