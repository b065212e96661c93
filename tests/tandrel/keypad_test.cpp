// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "tandrel/keypad.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "core/faults.h"
#include "tests/support/fault_capture.h"

namespace {

using test_support::Outcome;
using test_support::RunOperation;

// A freshly opened window's keypad: the display holds one blank, both variables 0.
struct Keypad {
    // Matches a freshly opened window: the display is one blank and both variables are 0.
    core::MemoryFields fields{{"Text1", " "}};
    std::int16_t pendingOperand = 0;
    std::int16_t pendingOperator = 0;

    // Operator codes are 1 for +, 2 for -, 3 for * and 4 for /, the same values checked in
    // pendingOperator.
    void Press(const std::string& key) {
        if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') {
            tandrel::KeypadDigit(fields, key);
        } else if (key == "+") {
            tandrel::KeypadOperator(fields, 1, pendingOperand, pendingOperator);
        } else if (key == "-") {
            tandrel::KeypadOperator(fields, 2, pendingOperand, pendingOperator);
        } else if (key == "*") {
            tandrel::KeypadOperator(fields, 3, pendingOperand, pendingOperator);
        } else if (key == "/") {
            tandrel::KeypadOperator(fields, 4, pendingOperand, pendingOperator);
        } else if (key == "=") {
            tandrel::KeypadEquals(fields, pendingOperand, pendingOperator);
        } else if (key == "C") {
            tandrel::KeypadClear(fields);
        } else if (key == "+/-") {
            tandrel::KeypadNegate(fields);
        } else {
            ADD_FAILURE() << "unknown key " << key;
        }
    }

    // How the key ended: completed, or the fault it raised.
    Outcome PressCatching(const std::string& key) {
        // RunOperation reports whether the key completed or which fault it raised.
        return RunOperation([&] { Press(key); });
    }

    std::string Display() const { return fields.Read("Text1"); }
};

struct Sequence {
    const char* keys;  // separated by blanks
    const char* display;
    std::int16_t pendingOperand;
    std::int16_t pendingOperator;
    Outcome lastKeyFault = Outcome::Completed;
};

// Gives each parameterised case the name of its key string in test output.
void PrintTo(const Sequence& sequence, std::ostream* out) { *out << '"' << sequence.keys << '"'; }

class KeySequence : public testing::TestWithParam<Sequence> {};

// Only the last key may fault; a faulting key must leave everything as it found it.
TEST_P(KeySequence, LeavesDisplayAndPendingValues) {
    const Sequence& sequence = GetParam();
    Keypad keypad;
    std::istringstream keys(sequence.keys);
    std::string key;
    std::optional<std::string> last;
    // last trails one key behind, so the loop presses every key except the final one and requires
    // each to complete.
    while (keys >> key) {
        if (last) {
            ASSERT_EQ(keypad.PressCatching(*last), Outcome::Completed) << "at key " << *last;
        }
        last = key;
    }
    // A key string with no keys fails here.
    ASSERT_TRUE(last);
    // A snapshot taken before the final key, used to prove that a faulting key changed nothing.
    const std::string displayBefore = keypad.Display();
    const std::int16_t operandBefore = keypad.pendingOperand;
    const std::int16_t operatorBefore = keypad.pendingOperator;

    EXPECT_EQ(keypad.PressCatching(*last), sequence.lastKeyFault);
    if (sequence.lastKeyFault != Outcome::Completed) {
        EXPECT_EQ(keypad.Display(), displayBefore);
        EXPECT_EQ(keypad.pendingOperand, operandBefore);
        EXPECT_EQ(keypad.pendingOperator, operatorBefore);
    }
    EXPECT_EQ(keypad.Display(), sequence.display);
    EXPECT_EQ(keypad.pendingOperand, sequence.pendingOperand);
    EXPECT_EQ(keypad.pendingOperator, sequence.pendingOperator);
}

// Traces: "9 - 4 = =" gives 5, then 9 - 5 = 4, because "=" takes the operand minus the display. "7
// / 2 = + 2 =" gives 3.5, which rounds half to even to 4, then 4 + 2 = 6. "1 / 3 = =" gives 1 /
// 0.333… = 3. "4 0 0 0 0 +" overflows the 16-bit operand, but "=" may show 60000. "5 + 3 = 1"
// appends to "8", giving "81". "+/-" on the opening blank gives "0".
INSTANTIATE_TEST_SUITE_P(
    FromFreshWindow, KeySequence,
    testing::Values(
        Sequence{"=", " ", 0, 0}, Sequence{"5", " 5", 0, 0}, Sequence{"5 + 3 =", "8", 5, 1},
        Sequence{"5 + 3 = =", "13", 5, 1}, Sequence{"5 + 3 = = =", "18", 5, 1}, Sequence{"9 - 4 =", "5", 9, 2},
        Sequence{"9 - 4 = =", "4", 9, 2}, Sequence{"9 - 4 = = =", "5", 9, 2}, Sequence{"6 * 3 =", "18", 6, 3},
        Sequence{"5 + 3 + 2 =", "5", 3, 1}, Sequence{"5 + =", "5", 5, 1}, Sequence{"5 * =", "0", 5, 3},
        Sequence{"7 / 2 =", "3.5", 7, 4}, Sequence{"7 / 2 = + 2 =", "6", 4, 1},
        Sequence{"1 / 3 =", "0.333333333333333", 1, 4}, Sequence{"1 / 3 = =", "3", 1, 4},
        Sequence{"8 / 0 =", "0", 8, 4, Outcome::DivisionByZero}, Sequence{"5 / =", "", 5, 4, Outcome::DivisionByZero},
        Sequence{"0 / 0 =", "0", 0, 4, Outcome::InvalidOperation}, Sequence{"+", " ", 0, 0, Outcome::Conversion},
        Sequence{"5 + +", "", 5, 1, Outcome::Conversion}, Sequence{"5 + C +", "", 5, 1, Outcome::Conversion},
        Sequence{"4 0 0 0 0 +", " 40000", 0, 0, Outcome::Overflow},
        Sequence{"3 0 0 0 0 + 3 0 0 0 0 =", "60000", 30000, 1}, Sequence{"8 = 1", " 81", 0, 0},
        Sequence{"5 + 3 = 1", "81", 5, 1}, Sequence{"5 +/-", "-5", 0, 0}, Sequence{"5 +/- +/-", "5", 0, 0},
        Sequence{"5 + 3 +/- =", "2", 5, 1}, Sequence{"+/-", "0", 0, 0}, Sequence{"1 0 0 / 8 = +/-", "-12", 100, 4},
        Sequence{"0 - 3 2 7 6 8 =", "-32768", 0, 2}, Sequence{"0 - 3 2 7 6 8 = +/-", "-32768", 0, 2},
        Sequence{"3 2 7 6 8 +/-", " 32768", 0, 0, Outcome::Overflow}, Sequence{"5 + 3 = C", "", 5, 1},
        Sequence{"5 + 3 = C 4", "4", 5, 1}));

// Fractions are rounded half to even when a display becomes an operand.
TEST(KeypadOperator, RoundsFractionalDisplayHalfToEven) {
    // Half to even: 3.5 rounds to 4, 12.5 to 12 and -2.5 to -2. The operator key also empties the
    // display and stores code 3.
    for (const auto& [display, operand] : {std::pair{"3.5", 4}, std::pair{"12.5", 12}, std::pair{"-2.5", -2}}) {
        Keypad keypad;
        keypad.fields.Write("Text1", display);
        keypad.Press("*");
        EXPECT_EQ(keypad.pendingOperand, operand) << display;
        EXPECT_EQ(keypad.Display(), "");
        EXPECT_EQ(keypad.pendingOperator, 3);
    }
}

// "=" reads the display's leading number; an operator key wants one whole number.
TEST(Keypad, EqualsReadsTypedTextLenientlyOperatorsRefuseIt) {
    Keypad keypad;
    keypad.Press("2");
    keypad.Press("+");
    // An operator key refuses "12abc" and changes nothing, but "=" reads its leading 12, so 2 + 12
    // = 14.
    keypad.fields.Write("Text1", "12abc");
    EXPECT_EQ(keypad.PressCatching("-"), Outcome::Conversion);
    EXPECT_EQ(keypad.Display(), "12abc");
    EXPECT_EQ(keypad.pendingOperand, 2);
    EXPECT_EQ(keypad.pendingOperator, 1);
    keypad.Press("=");
    EXPECT_EQ(keypad.Display(), "14");
}

TEST(Keypad, NumberBeyondDoubleRangeFaultsEqualsAndNegate) {
    for (const char* key : {"=", "+/-"}) {
        Keypad keypad;
        keypad.Press("7");
        keypad.Press("+");
        // 1E400 exceeds the double range, so both "=" and "+/-" fault with Overflow and leave the
        // display and the pending values unchanged.
        keypad.fields.Write("Text1", "1E400");
        EXPECT_EQ(keypad.PressCatching(key), Outcome::Overflow) << key;
        EXPECT_EQ(keypad.Display(), "1E400");
        EXPECT_EQ(keypad.pendingOperand, 7);
        EXPECT_EQ(keypad.pendingOperator, 1);
    }
}

TEST(KeypadEquals, ResultBeyondDoubleRangeIsOverflow) {
    Keypad keypad;
    keypad.Press("9");
    keypad.Press("*");
    // 1E308 itself is a valid double, but 9 × 1E308 exceeds the double range.
    keypad.fields.Write("Text1", "1E308");
    EXPECT_EQ(keypad.PressCatching("="), Outcome::Overflow);
    EXPECT_EQ(keypad.Display(), "1E308");
}

TEST(KeypadEquals, UnknownOperatorCodeChangesNothing) {
    core::MemoryFields fields{{"Text1", "42"}};
    // Operator code 7 is none of 1 to 4, so "=" leaves the display untouched.
    tandrel::KeypadEquals(fields, 5, 7);
    EXPECT_EQ(fields.Read("Text1"), "42");
}

TEST(KeypadNegate, RoundsFractionHalfToEven) {
    // Negation rounds half to even, so 12.5 becomes -12.
    core::MemoryFields fields{{"Text1", "12.5"}};
    tandrel::KeypadNegate(fields);
    EXPECT_EQ(fields.Read("Text1"), "-12");
}

}  // namespace
