// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// vlan-slot: orvane's calculators from the command line, for one VLAN or a
// whole list, and back from a slot and port to the VLANs that give them.
#include <unistd.h>

#include <string>
#include <vector>

#include "vlan-slot/batch.h"
#include "vlan-slot/command_line.h"
#include "vlan-slot/output.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const vlan_slot::ParsedCommandLine parsed = vlan_slot::ParseCommandLine(arguments);
    if (!parsed.request) {
        vlan_slot::Complain(parsed.error);
        return 2;
    }
    const vlan_slot::Request& request = *parsed.request;
    vlan_slot::Output output(STDOUT_FILENO);
    switch (request.kind) {
    case vlan_slot::Request::Kind::Help: output.Buffer() = vlan_slot::HelpText(); return 0;
    case vlan_slot::Request::Kind::Version: output.Buffer() = vlan_slot::VersionText(); return 0;
    case vlan_slot::Request::Kind::Find:
        return vlan_slot::RunFind(request, vlan_slot::SettingsFor(request, ::isatty(STDOUT_FILENO) == 1), output);
    case vlan_slot::Request::Kind::Calculate: break;
    }
    return vlan_slot::RunRecords(request, vlan_slot::SettingsFor(request, ::isatty(STDOUT_FILENO) == 1), output);
}
