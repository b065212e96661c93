// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/network.h"
#include "vlan-slot/command_line.h"
#include "vlan-slot/output.h"

namespace vlan_slot {

// How the rows go out, decided once from the request and the output.
struct OutputSettings {
    lists::Format format = lists::Format::Csv;
    bool headerRow = true;   // print the header row
    bool streaming = false;  // each row out as soon as its record has been read
};

OutputSettings SettingsFor(const lists::Request& request, bool outputIsTerminal);

// Runs every record of the request (its TEXT arguments, or its inputs) through
// the calculator and prints a row for each. Returns the exit status: 0 when
// every record got its slot and port, 1 when any did not, 2 when an input
// could not be read or a record could not be used (after the rows before it),
// and that of SIGPIPE when the output's reader went away.
// standardInputClosed: the program was started with no standard input. The
// DSLAM calculator works from network.
int RunRecords(const lists::Request& request, const core::Network& network, const OutputSettings& settings,
               Output& output, bool standardInputClosed);

// Prints the rows of every number from 1 to 4094 that gets its slot and port
// and shows the request's slot and port texts. Returns 0, or 1 when there is
// none (the header, or an empty JSON array, and a line on standard error).
int RunFind(const lists::Request& request, const core::Network& network, const OutputSettings& settings,
            Output& output);

// Prints the port map of the request's DSLAM VLAN. Returns 0, or 1 when the
// DSLAM calculator refuses it (the header, or an empty JSON array, and the
// notice on standard error).
int RunMap(const lists::Request& request, const core::Network& network, const OutputSettings& settings, Output& output);

}  // namespace vlan_slot
