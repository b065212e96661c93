// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "vlan-slot/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace vlan_slot {

InputFile::InputFile(const std::string& path) : name_(path == "-" ? "standard input" : path) {
    if (path == "-") {
        descriptor_ = STDIN_FILENO;
    } else {
        descriptor_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        owned_ = descriptor_ >= 0;
        struct stat status {};
        if (descriptor_ < 0) {
            error_ = "cannot read " + path + ": " + std::strerror(errno);
        } else if (::fstat(descriptor_, &status) == 0 && S_ISDIR(status.st_mode)) {
            error_ = "cannot read " + path + ": it is a folder; give a file, or - for standard input";
        }
    }
}

InputFile::~InputFile() {
    if (owned_) ::close(descriptor_);
}

bool InputFile::ReadInto(std::string& data, std::size_t bytes) {
    if (!error_.empty()) return false;
    // Read into a buffer of fixed size, then append. The fortified read holds
    // bytes to the buffer's size, and ends the program rather than overrun it.
    std::array<char, kMostBytes> buffer;
    ssize_t count;
    do {
        count = ::read(descriptor_, buffer.data(), bytes);
    } while (count < 0 && errno == EINTR);
    if (count < 0) {
        error_ = "cannot read " + name_ + ": " + std::strerror(errno);
        return false;
    }
    data.append(buffer.data(), static_cast<std::size_t>(count));
    return count > 0;
}

}  // namespace vlan_slot
