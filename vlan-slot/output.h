// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

namespace vlan_slot {

// Bytes for a file descriptor, gathered until Flush() or until enough have
// piled up to be worth one write. Once a write fails, nothing more is
// written, and the failure is kept for the caller to report.
class Output {
public:
    explicit Output(int descriptor) : descriptor_(descriptor) {}
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // Where rows are appended; Flush() or Settle() sends them.
    std::string& Buffer() { return buffer_; }

    // Send what has piled up (Settle: once it is worth a write); false once
    // a write has failed.
    bool Settle();
    bool Flush();

    // Sends bytes at once, after what has piled up.
    bool Write(std::string_view bytes);

    bool Failed() const { return failed_; }
    // The reader went away (a closed pipe): the run ends quietly.
    bool ReaderGone() const { return readerGone_; }
    // What went wrong, for one line on standard error.
    const std::string& Failure() const { return failure_; }

    // The exit status of a run whose output failed: that of SIGPIPE when the
    // reader went away, else 2.
    int FailureStatus() const;

private:
    bool WriteAll(std::string_view data);

    int descriptor_;
    std::string buffer_;
    bool failed_ = false;
    bool readerGone_ = false;
    std::string failure_;
};

// One line on standard error: "vlan-slot: " and the message.
void Complain(std::string_view message);

}  // namespace vlan_slot
