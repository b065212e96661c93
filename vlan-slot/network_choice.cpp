// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "vlan-slot/network_choice.h"

#include <filesystem>
#include <optional>

#include "core/config_folders.h"
#include "core/network_in_use.h"
#include "vlan-slot/standard_streams.h"

namespace vlan_slot {

// Network and Map always use the network; Calculate and Find use it only with the DslamVlan
// calculator.
bool UsesNetwork(const lists::Request& request) {
    using Kind = lists::Request::Kind;
    return request.kind == Kind::Network || request.kind == Kind::Map ||
           ((request.kind == Kind::Calculate || request.kind == Kind::Find) &&
            request.calculator == lists::Calculator::DslamVlan);
}

NetworkChoice ChooseNetwork(const lists::Request& request) {
    // The XDG environment is read once and serves both the file search and NetworkInUse.
    const core::XdgEnvironment environment = core::XdgEnvironment::OfProcess();
    if (request.kind == lists::Request::Kind::Network) {
        // Either --network FILE or the first network file found in the configuration folders;
        // there may be none.
        const std::optional<std::filesystem::path> file =
            request.networkFile ? std::optional<std::filesystem::path>(*request.networkFile)
                                : core::FindConfigFile(core::kNetworkFile, environment);
        if (const OutputIsFile output = file ? StandardOutputIs(*file) : OutputIsFile(); output.same) {
            // Refused when the file still holds bytes or was named with --network. Only an emptied
            // file that was found in the configuration folders goes on to be replaced.
            if (!output.empty || request.networkFile) {
                return {nullptr,
                        "the network file " + file->string() +
                            " is the output as well: print the network into another file",
                        {}};
            }
            // The network that would be in use with this file passed over; when none is found, the
            // note names the built-in network.
            const std::optional<std::filesystem::path> instead = core::FoundNetworkFile(environment, *file);
            NetworkChoice choice{core::NetworkInUse(std::nullopt, environment, *file), {}, {}};
            choice.note =
                "wrote " +
                (instead ? "the machine's network, " + instead->string() + "," : std::string("the built-in network")) +
                " into " + file->string() +
                ", which the shell had emptied before vlan-slot started (a network of your own in it is gone)";
            return choice;
        }
    }
    // In every other case NetworkInUse decides, and the caller still checks Usable() on what comes
    // back.
    return {core::NetworkInUse(request.networkFile, environment), {}, {}};
}

}  // namespace vlan_slot
