// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "vlan-slot/output.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

namespace vlan_slot {
namespace {

constexpr std::size_t kWorthAWrite = 64 * 1024;

// Writes all of data. A reader that went away (EPIPE) ends the program
// quietly, with the status the signal would have given; any other failure
// to write ends it with status 2.
void WriteAll(int descriptor, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(descriptor, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            if (errno == EPIPE) ::_exit(128 + SIGPIPE);
            if (descriptor != STDERR_FILENO) {
                const std::string message =
                    std::string("vlan-slot: cannot write the output: ") + std::strerror(errno) + "\n";
                WriteAll(STDERR_FILENO, message);
            }
            ::_exit(2);
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace

void Output::Settle() {
    if (buffer_.size() >= kWorthAWrite) Flush();
}

void Output::Flush() {
    WriteAll(descriptor_, buffer_);
    buffer_.clear();
}

void Output::Write(std::string_view bytes) {
    Flush();
    WriteAll(descriptor_, bytes);
}

void Complain(std::string_view message) {
    std::string line = "vlan-slot: ";
    line += message;
    line += '\n';
    WriteAll(STDERR_FILENO, line);
}

}  // namespace vlan_slot
