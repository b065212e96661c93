// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "tests/soak/watchdog.h"

#include <cstdio>
#include <cstdlib>

namespace soak {

// thread_ is the last member declared, so every field Watch reads is initialised before the
// watching thread starts.
Watchdog::Watchdog(std::chrono::milliseconds after) : after_(after), thread_([this] { Watch(); }) {}

Watchdog::~Watchdog() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock so the watcher cannot test stopping_ and then sleep through the
        // notify; it wakes, leaves its loop, and join returns.
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void Watchdog::Arm(std::string action) {
    const std::lock_guard lock(mutex_);
    action_ = std::move(action);
    armedAt_ = std::chrono::steady_clock::now();
    armed_ = true;
    said_ = false;
}

void Watchdog::Disarm() {
    const std::lock_guard lock(mutex_);
    armed_ = false;
}

void Watchdog::Watch() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        // Wakes every 100 ms even without a notify, so the message comes at most about that long
        // after after_ has passed.
        wake_.wait_for(lock, std::chrono::milliseconds(100));
        if (armed_ && !said_ && std::chrono::steady_clock::now() - armedAt_ > after_) {
            std::fprintf(stderr, "soak: still running after %lld ms: %s\n", static_cast<long long>(after_.count()),
                         action_.c_str());
            std::fflush(stderr);
            said_ = true;
        }
    }
}

}  // namespace soak
