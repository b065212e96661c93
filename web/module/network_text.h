// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/network.h"

namespace web {

// The network of a file the page was given as text (the site's network.csv,
// or the user's own), named by name in what it says; the built-in network
// when there is no text. The page, its workers and every list get the same
// text, so that each works from the same network.
std::shared_ptr<const core::Network> NetworkFromText(const std::optional<std::string>& text, std::string_view name);

}  // namespace web
