// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

// How an operation of the core ended, for tests that compare endings in tables.

#include <optional>
#include <ostream>
#include <utility>

#include "core/faults.h"

namespace test_support {

enum class Outcome { Completed, Overflow, DivisionByZero, InvalidOperation, Conversion };

inline std::ostream& operator<<(std::ostream& out, Outcome outcome) {
    switch (outcome) {
    case Outcome::Completed: return out << "Completed";
    case Outcome::Overflow: return out << "ArithmeticFault(Overflow)";
    case Outcome::DivisionByZero: return out << "ArithmeticFault(DivisionByZero)";
    case Outcome::InvalidOperation: return out << "ArithmeticFault(InvalidOperation)";
    case Outcome::Conversion: return out << "ConversionFault";
    }
    return out << "?";
}

// Runs the operation; the two faults are outcomes, anything else escapes and
// fails the test.
template <class Operation>
Outcome RunOperation(Operation&& operation) {
    try {
        std::forward<Operation>(operation)();
        return Outcome::Completed;
    } catch (const core::ArithmeticFault& fault) {
        switch (fault.Condition()) {
        case core::ArithmeticCondition::Overflow: return Outcome::Overflow;
        case core::ArithmeticCondition::DivisionByZero: return Outcome::DivisionByZero;
        case core::ArithmeticCondition::InvalidOperation: return Outcome::InvalidOperation;
        }
        return Outcome::InvalidOperation;
    } catch (const core::ConversionFault&) {
        return Outcome::Conversion;
    }
}

// The condition of the ArithmeticFault that action raises, or nothing when it
// completes. A ConversionFault, or any other exception, escapes to fail the test.
template <class Action>
std::optional<core::ArithmeticCondition> ArithmeticFaultOf(Action&& action) {
    switch (RunOperation(std::forward<Action>(action))) {
    case Outcome::Completed: return std::nullopt;
    case Outcome::Overflow: return core::ArithmeticCondition::Overflow;
    case Outcome::DivisionByZero: return core::ArithmeticCondition::DivisionByZero;
    case Outcome::InvalidOperation: return core::ArithmeticCondition::InvalidOperation;
    case Outcome::Conversion: break;
    }
    throw core::ConversionFault();
}

}  // namespace test_support
