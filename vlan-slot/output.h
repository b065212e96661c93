// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

namespace vlan_slot {

// Bytes for a file descriptor, gathered until Flush() or until enough have
// piled up to be worth one write.
class Output {
public:
    explicit Output(int descriptor) : descriptor_(descriptor) {}
    ~Output() { Flush(); }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // Where rows are appended; Flush() or Settle() sends them.
    std::string& Buffer() { return buffer_; }

    // Sends what has piled up once it is worth a write.
    void Settle();
    void Flush();

    // Sends bytes at once, after what has piled up.
    void Write(std::string_view bytes);

private:
    int descriptor_;
    std::string buffer_;
};

// One line on standard error: "vlan-slot: " and the message.
void Complain(std::string_view message);

}  // namespace vlan_slot
