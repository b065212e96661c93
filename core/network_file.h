// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/network.h"

// The network file, which operators write by hand or export from a
// spreadsheet as "CSV UTF-8": RFC 4180 CSV, a byte-order mark at its start
// dropped, LF or CR LF line ends. Its first line is the header kNetworkHeader;
// blank lines and lines that start with '#' are passed over; every other line
// is one entry, or one band of a bands entry:
//
//   dslam_vlan   one DSLAM VLAN (3900) or a range (2002-2023), 1 to 4094
//   name         any text, shown and never calculated with
//   layout       48-port, 24-port or bands
//   first_inner_vlan, last_inner_vlan, slot, port
//                bands only (empty otherwise): the inner VLANs of the band
//                (1 to 4094), its slot (0 to 99) and its port rule, mod48-1,
//                mod48, mod24-1 or mod24
//
// A bands entry is every bands line with the same dslam_vlan and name.
//
// The reading is strict where a spreadsheet never strays: a quote only opens
// or closes a field (doubled inside it), and no field holds a control
// character but a tab and, inside quotes, line breaks.
namespace core {

inline constexpr std::string_view kNetworkHeader = "dslam_vlan,name,layout,first_inner_vlan,last_inner_vlan,slot,port";

// The largest network file read: far beyond any network (a 2,000-entry one is
// some 100 KiB), and small enough that a wrong file never takes the memory.
inline constexpr std::uintmax_t kLargestNetworkFile = std::uintmax_t{64} << 20;

// The network of a file's text, used whole or not at all: the first mistake
// (in the order of the lines) gives a refused network whose refusal is one
// line, "fileName:LINE: what is wrong", lines counted from the header as 1.
Network ReadNetwork(std::string_view text, std::string_view fileName);

// Whether a pipe is read as a network file. One given on the command line
// is (--network <(...), /dev/stdin from a pipe): whoever gave it feeds it. One
// found in a configuration folder is not: a FIFO left there would keep every
// program waiting for a writer at start.
enum class Pipes { Refused, Read };

// Reads the file at path, named by path in what it says. A file that cannot
// be read is refused with "cannot read PATH: why": one that is not there, a
// link that leads nowhere, a folder, a device or socket (never opened, so that
// nothing waits on it), a pipe unless pipes are read, and a file larger than
// kLargestNetworkFile (before reading it). A first line that is not the
// header is refused as soon as it has been read.
Network ReadNetworkFile(const std::filesystem::path& path, Pipes pipes = Pipes::Refused);

// The network in the file's format, an entry a line and a band a line in the
// order they were read, comments and blank lines left out: read back, it
// gives the same network.
std::string NetworkFileText(const Network& network);

}  // namespace core
