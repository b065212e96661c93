// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "tests/soak/resident_memory.h"

#include <QtGlobal>

#include <charconv>
#include <fstream>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace soak {

void ReleaseFreeHeap() {
#if defined(__GLIBC__)
    // Returns the heap's free memory to the system, keeping no extra padding at the top of the
    // heap. This does nothing on builds without glibc.
    malloc_trim(0);
#endif
}

// Scans the status file for the first line that starts with "VmRSS:". For example, "VmRSS:
// 51234 kB" yields 51234.
std::optional<long long> ResidentKiB() {
#ifdef Q_OS_LINUX
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (!line.starts_with("VmRSS:")) {
            continue;
        }
        const std::size_t digits = line.find_first_of("0123456789");
        if (digits == std::string::npos) {
            return std::nullopt;
        }
        long long kib = 0;
        const char* begin = line.data() + digits;
        const auto [end, error] = std::from_chars(begin, line.data() + line.size(), kib);
        // Fails if the number overflows long long or if no digits were parsed.
        if (error != std::errc{} || end == begin) {
            return std::nullopt;
        }
        return kib;
    }
#endif
    // Reached off Linux, or when no VmRSS line was found.
    return std::nullopt;
}

}  // namespace soak
