// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>

#include "core/config_folders.h"
#include "orvane/form1.h"

namespace orvane {

// Opens orvane's main window on the network in use: the first
// vlan-tools/network.csv of the configuration folders, or the built-in
// network when there is none. A file that cannot be used is said at once,
// in a notice over the window, and again at each DSLAM VLAN calculation.
std::unique_ptr<Form1> StartOrvane(const core::XdgEnvironment& environment);

}  // namespace orvane
