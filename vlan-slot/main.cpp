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
#include "vlan-slot/batch.h"
#include "vlan-slot/command_line.h"
#include "vlan-slot/network_choice.h"
#include "vlan-slot/output.h"
#include "vlan-slot/standard_streams.h"

namespace {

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
    vlan_slot::NetworkChoice choice;
    if (vlan_slot::UsesNetwork(request)) {
        choice = vlan_slot::ChooseNetwork(request);
        if (!choice.network || !choice.network->Usable()) {
            vlan_slot::Complain(choice.network ? choice.network->Refusal() : choice.problem);
            return 2;
        }
    }
    // The calculators other than the DSLAM calculator never look at it.
    const core::Network& networkInUse = choice.network ? *choice.network : core::BuiltInNetwork();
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
    if (output.Flush()) {
        if (!choice.note.empty()) vlan_slot::Complain(choice.note);
        return 0;
    }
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
