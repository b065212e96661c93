// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "vlan-slot/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
    const std::size_t before = data.size();
    data.resize(before + bytes);
    ssize_t count;
    do {
        count = ::read(descriptor_, data.data() + before, bytes);
    } while (count < 0 && errno == EINTR);
    data.resize(before + static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    if (count < 0) error_ = "cannot read " + name_ + ": " + std::strerror(errno);
    return count > 0;
}

}  // namespace vlan_slot
