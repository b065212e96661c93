// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <string>

namespace vlan_slot {

// How an input is named in messages: its path, or "standard input" for "-".
std::string InputName(const std::string& path);

// Empty when path names an input that can be read, else what is wrong with
// it. Opens nothing, so that a FIFO is left for its turn; standard input is
// checked for being a folder or closed (standardInputClosed).
std::string CheckInput(const std::string& path, bool standardInputClosed);

// An input file, or standard input ("-"), opened when it is constructed and
// read a piece at a time, straight into the caller's buffer.
class InputFile {
public:
    explicit InputFile(const std::string& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    const std::string& Name() const { return name_; }
    // Empty, or what went wrong, with the file's name.
    const std::string& Error() const { return error_; }

    // The most one ReadInto() appends.
    static constexpr std::size_t kMostBytes = 64 * 1024;

    // Appends what one read gives to data; false at the end or on an error.
    bool ReadInto(std::string& data);

private:
    std::string name_;
    int descriptor_ = -1;
    bool owned_ = false;
    std::string error_;
};

}  // namespace vlan_slot
