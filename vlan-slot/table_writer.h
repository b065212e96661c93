// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>

#include "lists/formats.h"

namespace vlan_slot {

// Any format's writer; delimiter: CSV only. The aligned table, which
// measures what a terminal shows, is the command line's alone.
std::unique_ptr<lists::RowWriter> MakeRowWriter(lists::Format format, char delimiter);

}  // namespace vlan_slot
