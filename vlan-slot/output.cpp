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

// Settle writes only once the buffer reaches this size. With 70,000 bytes piled up it writes; with
// 1,000 it waits.
constexpr std::size_t kWorthAWrite = 64 * 1024;

// Writes all of data; the errno of a failed write, or 0.
int WriteAllTo(int descriptor, std::string_view data) {
    // A short write drops the bytes already written and loops until all are out; EINTR just tries
    // again.
    while (!data.empty()) {
        const ssize_t written = ::write(descriptor, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

}  // namespace

// After the first failure nothing is written again. EPIPE marks the reader as gone.
bool Output::WriteAll(std::string_view data) {
    if (failed_) return false;
    const int error = WriteAllTo(descriptor_, data);
    if (error == 0) return true;
    failed_ = true;
    readerGone_ = error == EPIPE;
    failure_ = std::string("cannot write the output: ") + std::strerror(error);
    return false;
}

// Below the threshold nothing is written, and the result only reports an earlier failure.
bool Output::Settle() { return buffer_.size() < kWorthAWrite ? !failed_ : Flush(); }

bool Output::Flush() {
    const bool written = WriteAll(buffer_);
    // The buffer is cleared even after a failed write, so it does not keep growing.
    buffer_.clear();
    return written;
}

// Flushing first keeps these bytes after what had piled up.
bool Output::Write(std::string_view bytes) { return Flush() && WriteAll(bytes); }

// 128 plus the signal number, as a shell reports a run killed by SIGPIPE.
int Output::FailureStatus() const { return readerGone_ ? 128 + SIGPIPE : 2; }

void Complain(std::string_view message) {
    std::string line = "vlan-slot: ";
    line += message;
    line += '\n';
    // The result is ignored: a complaint that cannot be written is dropped.
    WriteAllTo(STDERR_FILENO, line);
}

}  // namespace vlan_slot
