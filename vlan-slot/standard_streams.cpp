// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "vlan-slot/standard_streams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace vlan_slot {
namespace {

// Whether descriptor was closed; it is open on /dev/null afterwards.
bool ReserveIfClosed(int descriptor) {
    if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) return false;
    // open() takes the lowest free number, which is this one: the ones below
    // it are open already.
    ::open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    return true;
}

}  // namespace

ClosedStandardStreams OpenStandardStreams() {
    ClosedStandardStreams closed;
    closed.input = ReserveIfClosed(STDIN_FILENO);
    closed.output = ReserveIfClosed(STDOUT_FILENO);
    ReserveIfClosed(STDERR_FILENO);
    return closed;
}

OutputIsFile StandardOutputIs(const std::filesystem::path& path) {
    struct stat output {};
    struct stat file {};
    if (::fstat(STDOUT_FILENO, &output) != 0 || ::stat(path.c_str(), &file) != 0) return {};
    if (output.st_dev != file.st_dev || output.st_ino != file.st_ino) return {};
    return {true, file.st_size == 0};
}

}  // namespace vlan_slot
