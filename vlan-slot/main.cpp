// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// vlan-slot: orvane's calculators from the command line, for one VLAN or a
// whole list, and back from a slot and port to the VLANs that give them.
#include <unistd.h>

#include <clocale>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "core/built_in_network.h"
#include "core/network_file.h"
#include "core/network_in_use.h"
#include "vlan-slot/batch.h"
#include "vlan-slot/command_line.h"
#include "vlan-slot/output.h"
#include "vlan-slot/standard_streams.h"

namespace {

// Whether the command works from the network: only these read its file, so
// that a broken one never stops the other calculators.
bool UsesNetwork(const lists::Request& request) {
    using Kind = lists::Request::Kind;
    return request.kind == Kind::Network || request.kind == Kind::Map ||
           ((request.kind == Kind::Calculate || request.kind == Kind::Find) &&
            request.calculator == lists::Calculator::DslamVlan);
}

// The network the command works from. `vlan-slot network > FILE` may be
// writing to the very file it would print, emptied by the shell before the
// program starts: found in the configuration folders, it is passed over and
// the network that is in use without it is printed; any other file that is
// also the output is refused (nullptr and the problem), since printing into
// it would lose it or double it.
std::shared_ptr<const core::Network> NetworkFor(const lists::Request& request, std::string& problem) {
    const core::XdgEnvironment environment = core::XdgEnvironment::OfProcess();
    if (request.kind == lists::Request::Kind::Network) {
        const std::optional<std::filesystem::path> file =
            request.networkFile ? std::optional<std::filesystem::path>(*request.networkFile)
                                : core::FindConfigFile(core::kNetworkFile, environment);
        if (const vlan_slot::OutputIsFile output =
                file ? vlan_slot::StandardOutputIs(*file) : vlan_slot::OutputIsFile();
            output.same) {
            if (!output.empty || request.networkFile) {
                problem = "the network file " + file->string() +
                          " is the output as well: print the network into another file";
                return nullptr;
            }
            return core::NetworkInUse(std::nullopt, environment, *file);
        }
    }
    return core::NetworkInUse(request.networkFile, environment);
}

int Run(const std::vector<std::string>& arguments, const vlan_slot::ClosedStandardStreams& closed) {
    const vlan_slot::ParsedCommandLine parsed = vlan_slot::ParseCommandLine(arguments);
    if (!parsed.request) {
        vlan_slot::Complain(parsed.error);
        return 2;
    }
    if (closed.output) {
        vlan_slot::Complain("cannot write the output: standard output is closed");
        return 2;
    }
    const lists::Request& request = *parsed.request;
    std::shared_ptr<const core::Network> network;
    if (UsesNetwork(request)) {
        std::string problem;
        network = NetworkFor(request, problem);
        if (!network || !network->Usable()) {
            vlan_slot::Complain(network ? network->Refusal() : problem);
            return 2;
        }
    }
    // The calculators other than the DSLAM calculator never look at it.
    const core::Network& networkInUse = network ? *network : core::BuiltInNetwork();
    vlan_slot::Output output(STDOUT_FILENO);
    const vlan_slot::OutputSettings settings = vlan_slot::SettingsFor(request, ::isatty(STDOUT_FILENO) == 1);
    switch (request.kind) {
    case lists::Request::Kind::Help: output.Buffer() = vlan_slot::HelpText(); break;
    case lists::Request::Kind::Version: output.Buffer() = vlan_slot::VersionText(); break;
    case lists::Request::Kind::Network: output.Buffer() = core::NetworkFileText(networkInUse); break;
    case lists::Request::Kind::Find: return vlan_slot::RunFind(request, networkInUse, settings, output);
    case lists::Request::Kind::Map: return vlan_slot::RunMap(request, networkInUse, settings, output);
    case lists::Request::Kind::Calculate:
        return vlan_slot::RunRecords(request, networkInUse, settings, output, closed.input);
    }
    if (output.Flush()) return 0;
    if (!output.ReaderGone()) vlan_slot::Complain(output.Failure());
    return output.FailureStatus();
}

}  // namespace

int main(int argc, char** argv) {
    const vlan_slot::ClosedStandardStreams closed = vlan_slot::OpenStandardStreams();
    // The user's locale, as any program takes it; no text of the output
    // depends on it (the numbers are written and read locale-free).
    std::setlocale(LC_ALL, "");
    try {
        const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
        return Run(arguments, closed);
    } catch (const std::bad_alloc&) {
        vlan_slot::Complain("out of memory");
    } catch (const std::exception& error) {
        vlan_slot::Complain(std::string("stopped: ") + error.what());
    } catch (...) {
        vlan_slot::Complain("stopped by an unknown error");
    }
    return 2;
}
