// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace soak {

// Names the action that is still running once it has run longer than
// `after`. It watches from its own thread, so it also names a handler stuck
// in a loop, where no timer of the user-interface thread could fire. It never
// ends the run itself: a slow, busy machine is no fault, and a real hang is
// ended by CTest's timeout, with this message in the output.
class Watchdog {
public:
    explicit Watchdog(std::chrono::milliseconds after);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // Starts timing one action, described for the message.
    void Arm(std::string action);
    void Disarm();

private:
    void Watch();

    const std::chrono::milliseconds after_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    bool armed_ = false;
    bool said_ = false;  // the armed action has been named
    std::chrono::steady_clock::time_point armedAt_;
    std::string action_;
    std::thread thread_;
};

}  // namespace soak
