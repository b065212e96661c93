// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <exception>
#include <string>

namespace core {

// The short warning that tells the user why a calculation stopped ("The
// operation stopped: overflow."), for the fault an operation threw. The
// windows show it in a message box, the web edition as an alert.
std::string FaultReportText(const std::exception_ptr& fault);

}  // namespace core
