// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "core/network_in_use.h"

#include <system_error>

#include "core/built_in_network.h"
#include "core/network_file.h"

namespace core {

// Walks the configuration folders' files in the order FindConfigFiles gives and moves the first
// that is not passedOver out of the list. An empty passedOver skips the comparison. When
// equivalent fails, for example because passedOver does not exist yet, it reports false, so that
// file is taken.
std::optional<std::filesystem::path> FoundNetworkFile(const XdgEnvironment& environment,
                                                      const std::filesystem::path& passedOver) {
    for (std::filesystem::path& found : FindConfigFiles(kNetworkFile, environment)) {
        std::error_code ignored;
        if (passedOver.empty() || !std::filesystem::equivalent(found, passedOver, ignored)) return std::move(found);
    }
    return std::nullopt;
}

std::shared_ptr<const Network> NetworkInUse(const std::optional<std::filesystem::path>& given,
                                            const XdgEnvironment& environment) {
    return NetworkInUse(given, environment, {});
}

std::shared_ptr<const Network> NetworkInUse(const std::optional<std::filesystem::path>& given,
                                            const XdgEnvironment& environment,
                                            const std::filesystem::path& passedOver) {
    // A given file is read even if it is a pipe, and a refusal from reading it is returned as it
    // stands, with no fallback.
    if (given) return std::make_shared<const Network>(ReadNetworkFile(*given, Pipes::Read));
    const std::optional<std::filesystem::path> found = FoundNetworkFile(environment, passedOver);
    // The built-in network is used only when no file is found at all, never when one is found but
    // refused.
    if (!found) return SharedBuiltInNetwork();
    return std::make_shared<const Network>(ReadNetworkFile(*found, Pipes::Refused));
}

}  // namespace core
