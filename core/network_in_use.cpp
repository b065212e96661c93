// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "core/network_in_use.h"

#include "core/built_in_network.h"
#include "core/network_file.h"

namespace core {

std::shared_ptr<const Network> NetworkInUse(const std::optional<std::filesystem::path>& given,
                                            const XdgEnvironment& environment) {
    return NetworkInUse(given, environment, {});
}

std::shared_ptr<const Network> NetworkInUse(const std::optional<std::filesystem::path>& given,
                                            const XdgEnvironment& environment,
                                            const std::filesystem::path& passedOver) {
    std::optional<std::filesystem::path> file = given;
    if (!file) {
        for (std::filesystem::path& found : FindConfigFiles(kNetworkFile, environment)) {
            std::error_code ignored;
            if (passedOver.empty() || !std::filesystem::equivalent(found, passedOver, ignored)) {
                file = std::move(found);
                break;
            }
        }
    }
    if (!file) return SharedBuiltInNetwork();
    return std::make_shared<const Network>(ReadNetworkFile(*file));
}

}  // namespace core
