// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "vlan-slot/input_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace vlan_slot {
namespace {

// Appended after "cannot read " and a name, so a message reads "cannot read x: it is a folder; …".
constexpr std::string_view kFolder = ": it is a folder; give a file, or - for standard input";

}  // namespace

std::string InputName(const std::string& path) { return path == "-" ? "standard input" : path; }

// Nothing is opened, only stat and access are used. For "-" the caller says whether standard input
// is closed. If fstat on standard input fails, nothing is reported and the result is empty.
std::string CheckInput(const std::string& path, bool standardInputClosed) {
    struct stat status {};
    if (path == "-") {
        if (standardInputClosed) return "cannot read standard input: it is closed";
        if (::fstat(STDIN_FILENO, &status) == 0 && S_ISDIR(status.st_mode)) {
            return "cannot read standard input" + std::string(kFolder);
        }
        return {};
    }
    // access runs only when stat succeeded, so errno comes from whichever call failed first.
    if (::stat(path.c_str(), &status) != 0 || ::access(path.c_str(), R_OK) != 0) {
        return "cannot read " + path + ": " + std::strerror(errno);
    }
    if (S_ISDIR(status.st_mode)) return "cannot read " + path + std::string(kFolder);
    return {};
}

// Standard input is not owned, so the destructor leaves it open. A folder can be opened read-only,
// so the fstat afterwards catches it. The descriptor is still owned and closed later.
InputFile::InputFile(const std::string& path) : name_(InputName(path)) {
    if (path == "-") {
        descriptor_ = STDIN_FILENO;
        return;
    }
    // An open interrupted by a signal is tried again.
    do {
        descriptor_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (descriptor_ < 0 && errno == EINTR);
    owned_ = descriptor_ >= 0;
    struct stat status {};
    if (descriptor_ < 0) {
        error_ = "cannot read " + path + ": " + std::strerror(errno);
    } else if (::fstat(descriptor_, &status) == 0 && S_ISDIR(status.st_mode)) {
        error_ = "cannot read " + path + std::string(kFolder);
    }
}

// Closes only a descriptor this object opened itself.
InputFile::~InputFile() {
    if (owned_) ::close(descriptor_);
}

// Grows data by kMostBytes, reads into that new tail, then shrinks data to what arrived. For
// example, 10 bytes plus a read of 100 gives 110. EINTR retries at once. EAGAIN or EWOULDBLOCK
// waits in poll with no timeout, then retries. Once error_ is set, every later call returns false
// at once.
bool InputFile::ReadInto(std::string& data) {
    if (!error_.empty()) return false;
    const std::size_t before = data.size();
    data.resize(before + kMostBytes);
    ssize_t count;
    for (;;) {
        count = ::read(descriptor_, data.data() + before, kMostBytes);
        if (count >= 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) break;
        if (errno != EINTR) {
            // A non-blocking input: wait until it has something.
            pollfd ready{descriptor_, POLLIN, 0};
            ::poll(&ready, 1, -1);
        }
    }
    // A failed read leaves data at its old size; a read of 0 marks the end.
    data.resize(before + static_cast<std::size_t>(count > 0 ? count : 0));
    if (count < 0) {
        error_ = "cannot read " + name_ + ": " + std::strerror(errno);
        return false;
    }
    return count > 0;
}

}  // namespace vlan_slot
