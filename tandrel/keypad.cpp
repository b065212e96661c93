// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "tandrel/keypad.h"

#include "core/checked_arithmetic.h"
#include "core/conversions.h"

namespace tandrel {

namespace {

// The one box every keypad function reads and writes; it is the Text1 row inside Frame1 in the
// window definition.
constexpr std::string_view kDisplay = "Text1";

}  // namespace

void KeypadDigit(core::FormFields& fields, std::string_view digit) {
    // Appends to whatever the box holds, including the " " the definition starts it with. "1" then
    // "2" on an empty display gives "12".
    fields.Write(kDisplay, fields.Read(kDisplay).append(digit));
}

void KeypadOperator(core::FormFields& fields, std::int16_t code, std::int16_t& pendingOperand,
                    std::int16_t& pendingOperator) {
    // The text is converted before any write, so a conversion that faults leaves the display and
    // both variables as they were.
    const std::int16_t operand = core::Int16FromText(fields.Read(kDisplay));
    pendingOperand = operand;
    fields.Write(kDisplay, "");
    pendingOperator = code;
}

void KeypadEquals(core::FormFields& fields, std::int16_t pendingOperand, std::int16_t pendingOperator) {
    // With no operation pending the display is not even read, so "=" can never fault.
    if (pendingOperator < kAdd || pendingOperator > kDivide) {
        return;
    }
    // Nothing is written until result.Value() below, so a fault from any step leaves the display
    // unchanged.
    const core::CheckedDouble display = core::LeadingNumber(fields.Read(kDisplay));
    const core::CheckedDouble pending = static_cast<double>(pendingOperand);
    core::CheckedDouble result = 0.0;
    switch (pendingOperator) {
    case kAdd: result = display + pending; break;
    // The pending operand comes first for "-" and "/": 10, "-", 3, "=" gives 10 - 3 = 7, and 10,
    // "/", 4, "=" gives 2.5.
    case kSubtract: result = pending - display; break;
    case kMultiply: result = display * pending; break;
    case kDivide: result = pending / display; break;
    // Unreachable after the range check above.
    default: return;
    }
    fields.Write(kDisplay, core::NumberText(result.Value()));
}

void KeypadClear(core::FormFields& fields) { fields.Write(kDisplay, ""); }

void KeypadNegate(core::FormFields& fields) {
    // Held in 32 bits so that negating -32768 does not overflow before the cast below.
    const std::int32_t value = core::RoundToInt16(core::LeadingNumber(fields.Read(kDisplay)));
    // Negated in 32 bits, then wrapped back to 16: -(-32768) becomes -32768 again.
    fields.Write(kDisplay, core::Int16Text(static_cast<std::int16_t>(-value)));
}

}  // namespace tandrel
