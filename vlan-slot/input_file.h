// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <string>

namespace vlan_slot {

// An input file, or standard input ("-"), read a piece at a time.
class InputFile {
public:
    // Opens the file; Error() says when it cannot be read.
    explicit InputFile(const std::string& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Empty, or what went wrong, with the file's name.
    const std::string& Error() const { return error_; }

    // The most one ReadInto() reads.
    static constexpr std::size_t kMostBytes = 64 * 1024;

    // Appends up to bytes of what can be read to data; false at the end or
    // on an error. bytes may not exceed kMostBytes.
    bool ReadInto(std::string& data, std::size_t bytes);

private:
    std::string name_;
    int descriptor_ = -1;
    bool owned_ = false;
    std::string error_;
};

}  // namespace vlan_slot
