// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "core/fault_report.h"

#include "core/faults.h"

namespace core {
namespace {

std::string Stopped(const std::string& reason) { return "The operation stopped: " + reason + "."; }

}  // namespace

// Rethrows the fault to sort it by type. The two core faults are caught before std::exception,
// which both derive from, so a conversion fault gets its own wording rather than its what() text.
std::string FaultReportText(const std::exception_ptr& fault) {
    try {
        std::rethrow_exception(fault);
    } catch (const ArithmeticFault& arithmetic) {
        return Stopped(arithmetic.what());
    } catch (const ConversionFault&) {
        return Stopped("a text that is not one number");
    } catch (const std::exception& other) {
        return Stopped(other.what());
    } catch (...) {
        // Catches anything not derived from std::exception.
        return Stopped("unexpected error");
    }
}

}  // namespace core
