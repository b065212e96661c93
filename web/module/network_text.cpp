// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "web/module/network_text.h"

#include "core/built_in_network.h"
#include "core/network_file.h"

namespace web {

std::shared_ptr<const core::Network> NetworkFromText(const std::optional<std::string>& text, std::string_view name) {
    // Without text, every caller gets the shared built-in network, so no new network is built.
    if (!text) return core::SharedBuiltInNetwork();
    // Otherwise the text is parsed with the given name, and each call builds its own network.
    return std::make_shared<const core::Network>(core::ReadNetwork(*text, name));
}

}  // namespace web
