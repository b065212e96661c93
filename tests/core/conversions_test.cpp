// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "core/conversions.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/faults.h"
#include "tests/support/fault_capture.h"

namespace {

using core::ArithmeticCondition;
using test_support::ArithmeticFaultOf;

// The upper edge of the double range, used both as an expected reading and as the limit past which
// reading must overflow.
constexpr double kLargest = std::numeric_limits<double>::max();
// The smallest positive double; a decimal below half of it rounds to zero.
constexpr double kSmallestDenormal = std::numeric_limits<double>::denorm_min();
// The one fault condition these tests expect from out-of-range values.
constexpr auto kOverflow = ArithmeticCondition::Overflow;

// Exact decimal digits of the largest double.
const std::string kLargestDigits =
    "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558632766878"
    "171540458953514382464234321326889464182768467546703537516986049910576551282076245490090389328944075"
    "868508455133942304583236903222948165808559332123348274797826204144723168738177180919299881250404026"
    "184124858368";

// 1 + 2^-53, exactly halfway between 1 and the next double.
const std::string kHalfwayAboveOne = "1.00000000000000011102230246251565404236316680908203125";

// Doubles compared bit for bit, so that 0 and negative zero differ.
void ExpectSameDouble(double expected, double actual) {
    // NaN never compares equal, so a NaN expectation is checked with isnan alone.
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual));
        return;
    }
    // == treats 0 and -0 as equal, so the sign bit is compared separately on the next line.
    EXPECT_EQ(expected, actual);
    EXPECT_EQ(std::signbit(expected), std::signbit(actual)) << "sign of zero differs";
}

// Input text paired with the exact double it must read as.
struct ReadCase {
    std::string text;
    double expected;
};

struct FaultCase {
    std::string text;
};

// --- LeadingNumber --------------------------------------------------------

TEST(LeadingNumber, ReadsTheNumberAtTheStartOfTheText) {
    // clang-format off
    const std::vector<ReadCase> cases = {
        {"", 0},
        {" ", 0},
        {"abc", 0},
        {"128", 128},
        {" 1 2 8 ", 128},
        {"12abc", 12},
        {"1,28", 1},
        {"1.2.3", 1.2},
        {".5", 0.5},
        {"-.5", -0.5},
        {"- 5", -5},
        {"+5", 5},
        {"--5", 0},
        {"+-5", 0},
        {"5.", 5},
        {".", 0},
        {"-", 0},
        {"$5", 0},
        {"1e3", 1000},
        {"1D3", 1000},
        {"1d-2", 0.01},
        {"1.5E-3x", 0.0015},
        {"1E+15", 1e15},
        {"12E3.5", 12000},
        {"0.0999999999999943", 0.0999999999999943},
        {"127.1", 127.1},
        {"-0", -0.0},
        {"007", 7},
        {"-0.000", -0.0},
    };
    // clang-format on
    for (const auto& c : cases) {
        // PrintToString quotes and escapes the text, so empty, blank and control-character inputs
        // stay distinguishable in a failure.
        SCOPED_TRACE(::testing::PrintToString(c.text));
        // Traced rules: blanks inside the number are skipped (" 1 2 8 " gives 128). Reading stops
        // at the first character that cannot continue the number, and no number at all gives 0. D
        // works as an exponent letter like E ("1D3" gives 1000). "12E3.5" stops the exponent at
        // '.', giving 12000. "-0" keeps its negative sign.
        ExpectSameDouble(c.expected, core::LeadingNumber(c.text));
    }
}

// An exponent letter counts only when digits follow it, after an optional sign. Blanks are skipped
// even there, so "4E 2" is 400 but "3E+x5" is 3.
TEST(LeadingNumber, ExponentLetterWithoutDigitsIsNotPartOfTheNumber) {
    // clang-format off
    const std::vector<ReadCase> cases = {
        {"1E", 1}, {"1E+", 1}, {"1e-", 1}, {"2.5D", 2.5}, {"3E+x5", 3}, {"4E 2", 400}, {"E5", 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        ExpectSameDouble(c.expected, core::LeadingNumber(c.text));
    }
}

// Only space, tab and line feed are skipped. Carriage return, vertical tab and form feed end the
// number, so "1\r2" reads 1 and "\r5" reads 0.
TEST(LeadingNumber, SkipsBlanksTabsAndLineFeedsButNotOtherWhitespace) {
    // clang-format off
    const std::vector<ReadCase> cases = {
        {"1\t2", 12},   {"1\n2", 12},   {"\t\n 5", 5},  {"1\r2", 1},     {"\r5", 0},
        {"1\v2", 1},    {"1\f2", 1},    {"1 . 5", 1.5}, {"1 E 2", 100},  {"- 1 e - 2", -0.01},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        ExpectSameDouble(c.expected, core::LeadingNumber(c.text));
    }
}

// &H is hexadecimal and &O is octal. A value that fits in 16 bits is read as a 16-bit two's
// complement integer: &H8000 is -32768 and &HFFFF is -1. A wider value up to 32 bits is read as a
// 32-bit one: &H10000 is 65536 and &HFFFFFFFF is -1. Leading zeros add no width. A digit outside
// the radix ends the number, so "&O78" is 7.
TEST(LeadingNumber, ReadsRadixFormsAsTwosComplementIntegers) {
    // clang-format off
    const std::vector<ReadCase> cases = {
        {"&H80", 128},
        {"&h80", 128},
        {"&H7FFF", 32767},
        {"&H8000", -32768},
        {"&HFFFF", -1},
        {"&H10000", 65536},
        {"&H7FFFFFFF", 2147483647},
        {"&H80000000", -2147483648.0},
        {"&HFFFFFFFF", -1},
        {"&Hff", 255},
        {"&H0000000000000000000000001", 1},
        {"&O17", 15},
        {"&o17", 15},
        {"&O177777", -1},
        {"&O37777777777", -1},
        {"&O78", 7},
        {"&H1G", 1},
        {"&H", 0},
        {"&O", 0},
        {"&O9", 0},
        {"&Hxyz", 0},
        {"& H 8 0", 128},
        {"&X5", 0},   // not a radix form, and no decimal digit at the start
        {"-&H5", 0},  // a sign does not apply to a radix form
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        ExpectSameDouble(c.expected, core::LeadingNumber(c.text));
    }
}

// Radix values wider than 32 bits must raise Overflow rather than wrap, however many digits
// follow.
TEST(LeadingNumber, RadixValueBeyond32BitsOverflows) {
    for (const std::string& text : std::vector<std::string>{"&H100000000", "&HFFFFFFFFFFFFFFFFFFFF", "&O40000000000",
                                                            "&H" + std::string(100000, 'F')}) {
        SCOPED_TRACE(text.substr(0, 40));
        // The call's result is ignored; only the arithmetic condition it raises is compared.
        EXPECT_EQ(ArithmeticFaultOf([&] { core::LeadingNumber(text); }), kOverflow);
    }
}

// Readings at the edges must be correctly rounded from the exact decimal value. The full expansion
// of the largest double reads back exactly. "2.4703282292062328e-324" lies just above half the
// smallest denormal and rounds up to it, while "...327" rounds to zero. A zero mantissa stays 0
// under any exponent without overflowing. An exponent with 999 leading zeros is just 5. The 331
// places after the point cancel E+331 exactly, giving 1.
TEST(LeadingNumber, GivesTheNearestDoubleAtTheEdgesOfTheRange) {
    // clang-format off
    const std::vector<ReadCase> cases = {
        {"1.7976931348623157e308", kLargest},
        {kLargestDigits, kLargest},
        {kLargestDigits + ".000", kLargest},
        {"-" + kLargestDigits, -kLargest},
        {"4.9406564584124654e-324", kSmallestDenormal},
        {"2.4703282292062328e-324", kSmallestDenormal},  // just above half the smallest denormal
        {"2.4703282292062327e-324", 0},                  // just below it
        {"-2e-324", -0.0},
        {"2.2250738585072014E-308", std::numeric_limits<double>::min()},
        {"1E-400", 0},
        {"1E308", 1e308},
        {"1" + std::string(308, '0'), 1e308},
        {"0." + std::string(400, '0') + "1", 0},
        {"0E999999999999999999", 0},
        {"0.0E+" + std::string(1000, '9'), 0},
        {"1E" + std::string(999, '0') + "5", 1e5},
        {"1E-" + std::string(1000, '9'), 0},
        {"0." + std::string(330, '0') + "1E+331", 1},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Some texts here run to thousands of characters, so only their start goes into the trace.
        SCOPED_TRACE(c.text.substr(0, 60));
        ExpectSameDouble(c.expected, core::LeadingNumber(c.text));
    }
}

// Overflow is judged on the exact decimal value, not on the rounded double.
// "1.7976931348623158e308" rounds to the largest double yet still overflows.
// "1.79769313486232E+308" is the largest double written to fifteen digits, which lies above it.
TEST(LeadingNumber, NumberBeyondTheLargestDoubleOverflows) {
    // clang-format off
    const std::vector<std::string> texts = {
        "1E400",
        "-1E400",
        "1e309",
        "1" + std::string(400, '0'),
        "1E" + std::string(1000, '9'),
        "1.7976931348623158e308",  // rounds to the largest double but lies above it
        "1.7976931348623159e308",  // rounds to infinity, which the reader reports without an error
        kLargestDigits + ".0000000001",
        "1.79769313486232E+308",
    };
    // clang-format on
    for (const auto& text : texts) {
        SCOPED_TRACE(text.substr(0, 60));
        EXPECT_EQ(ArithmeticFaultOf([&] { core::LeadingNumber(text); }), kOverflow);
    }
}

// kHalfwayAboveOne lies exactly between 1 and the next double, so it ties to the even neighbour
// 1.0. Any nonzero digit after it, even 2000 zeros later, tips the reading to the next double. One
// followed by a million nines after the point rounds up to 2.0.
TEST(LeadingNumber, RoundsLongMantissasCorrectly) {
    const double aboveOne = std::nextafter(1.0, 2.0);
    // clang-format off
    const std::vector<ReadCase> cases = {
        {kHalfwayAboveOne, 1.0},  // an exact tie goes to the even neighbour
        {kHalfwayAboveOne + std::string(2000, '0'), 1.0},
        {kHalfwayAboveOne + "1", aboveOne},
        // The deciding digit lies far beyond the digits kept for rounding.
        {kHalfwayAboveOne + std::string(2000, '0') + "1", aboveOne},
        {"1." + std::string(1'000'000, '9'), 2.0},
        {"0.1" + std::string(5000, '0'), 0.1},
        {std::string(5000, '0') + "12.5", 12.5},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        ExpectSameDouble(c.expected, core::LeadingNumber(c.text));
    }
}

TEST(LeadingNumber, HandlesAMegabyteOfDigits) {
    // 2^20 digits. The text must be read in time and memory proportional to its length, whichever
    // way it ends.
    const std::size_t megabyte = 1 << 20;
    EXPECT_EQ(ArithmeticFaultOf([&] { core::LeadingNumber(std::string(megabyte, '7')); }), kOverflow);
    EXPECT_EQ(core::LeadingNumber(std::string(megabyte, '0') + "1"), 1);
    EXPECT_EQ(core::LeadingNumber("0." + std::string(megabyte, '0') + "1"), 0);
    // 0 point, 2^20 zeros, then 1 is 10^-(2^20+1). The exponent E(2^20+1) scales it back to
    // exactly 1, so the exponent and the digit position must combine without losing range.
    EXPECT_EQ(core::LeadingNumber("0." + std::string(megabyte, '0') + "1E" + std::to_string(megabyte + 1)), 1);
    EXPECT_EQ(core::LeadingNumber(std::string(megabyte, ' ') + "42"), 42);
    EXPECT_EQ(core::LeadingNumber("9" + std::string(megabyte, 'x')), 9);
    std::string spacedDigits;
    // The spaces are skipped, so this reads as 524288 consecutive ones and must overflow.
    for (std::size_t i = 0; i < megabyte / 2; ++i) spacedDigits += "1 ";
    EXPECT_EQ(ArithmeticFaultOf([&] { core::LeadingNumber(spacedDigits); }), kOverflow);
}

// Every byte other than the three skipped blanks and the number characters ends a number, so "7",
// the byte and "5" read 7. E, e, D and d are left out because "7E5" would read as an exponent.
TEST(LeadingNumber, ControlCharactersAndNonAsciiBytesEndTheNumber) {
    for (int byte = 0; byte < 256; ++byte) {
        if (byte == ' ' || byte == '\t' || byte == '\n') continue;
        const char c = static_cast<char>(byte);
        if ((c >= '0' && c <= '9') || c == '.' || c == 'E' || c == 'e' || c == 'D' || c == 'd') continue;
        SCOPED_TRACE(byte);
        EXPECT_EQ(core::LeadingNumber(std::string("7") + c + "5"), 7);
        // A leading + or - is a sign, so "+5" and "-5" would not read 0.
        if (c != '+' && c != '-') {
            EXPECT_EQ(core::LeadingNumber(std::string(1, c) + "5"), 0);
        }
    }
}

// --- StrictNumber and Int16FromText --------------------------------------

TEST(StrictNumber, AcceptsOneDecimalNumberBetweenBlanks) {
    // clang-format off
    const std::vector<ReadCase> cases = {
        {" 12 ", 12},    {"1e3", 1000},       {"-0.5", -0.5},  {".5", 0.5},       {"5.", 5},
        {"+5", 5},       {"  -1.25E-2  ", -0.0125},           {"1E+2", 100},     {"007.50", 7.5},
        {"1e-400", 0},   {"0.0999999999999943", 0.0999999999999943},             {"-0", -0.0},
        {kHalfwayAboveOne + std::string(2000, '0') + "1", std::nextafter(1.0, 2.0)},
    };
    // clang-format on
    for (const auto& c : cases) {
        // The whole text must be one decimal number, with only spaces around it. It is rounded
        // exactly as LeadingNumber rounds, and "1e-400" underflows to 0 without a fault.
        SCOPED_TRACE(c.text.substr(0, 60));
        ExpectSameDouble(c.expected, core::StrictNumber(c.text));
    }
}

// Text that is not exactly one decimal number throws ConversionFault. This covers the D exponent
// and radix forms LeadingNumber accepts, inner blanks, tabs and line feeds around the number, an
// embedded NUL byte and non-ASCII bytes before the number.
TEST(StrictNumber, RefusesAnyOtherText) {
    // clang-format off
    const std::vector<std::string> texts = {
        "",     " ",     "abc",   "12abc", "1 2",  ".",    "+",     "-",     "1e",   "1e+",  "e5",
        "1D3",  "&H10",  "\t5",   "5\t",   "5\n",  "1.2.3", "--5",  "+-5",   "1e3.5", "1,5", "- 5",
        "1E 2", "5 x",   "$5",    "1e--2", std::string("5\0", 2), "\xc2\xa0" "5",
    };
    // clang-format on
    for (const auto& text : texts) {
        SCOPED_TRACE(::testing::PrintToString(text));
        EXPECT_THROW(core::StrictNumber(text), core::ConversionFault);
    }
}

// Out of range is an arithmetic Overflow, not a ConversionFault, even when the text is well
// formed.
TEST(StrictNumber, OverflowsBeyondTheDoubleRange) {
    for (const std::string& text : std::vector<std::string>{"1E400", "-1e400", " 1" + std::string(400, '0') + " "}) {
        SCOPED_TRACE(text.substr(0, 60));
        EXPECT_EQ(ArithmeticFaultOf([&] { core::StrictNumber(text); }), kOverflow);
    }
}

TEST(Int16FromText, RoundsTheStrictNumberToEven) {
    // clang-format off
    const std::vector<std::pair<std::string, std::int16_t>> cases = {
        {" 7 ", 7}, {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"-32768.5", -32768}, {"32767.4", 32767}, {"1e2", 100},
    };
    // clang-format on
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(core::Int16FromText(text), expected);
    }
}

// Unreadable text throws ConversionFault. A number whose rounded value leaves the int16 range
// raises Overflow instead: 32767.5 rounds to the even 32768, and -32768.6 rounds to -32769.
TEST(Int16FromText, FaultsForTextAndForValuesOutOfRange) {
    for (const std::string text : {"", " ", "7x", "1 2"}) {
        SCOPED_TRACE(::testing::PrintToString(text));
        EXPECT_THROW(core::Int16FromText(text), core::ConversionFault);
    }
    for (const std::string text : {"40000", "32767.5", "-32768.6", "1E400"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ArithmeticFaultOf([&] { core::Int16FromText(text); }), kOverflow);
    }
}

// --- NumberText and Int16Text ---------------------------------------------

TEST(NumberText, WritesAtMostFifteenSignificantDigits) {
    // clang-format off
    const std::vector<std::pair<double, std::string>> cases = {
        {0.0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-27, "-27"},
        {23.5, "23.5"},
        {0.5, "0.5"},
        {-0.5, "-0.5"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {127.1 - 127, "0.0999999999999943"},
        {126.4 - 127, "-0.599999999999994"},
        {0.0001, "0.0001"},
        {-0.0001, "-0.0001"},
        {std::nextafter(0.0001, 0.0), "0.0001"},  // rounding lifts it back into plain form
        {0.00015, "0.00015"},
        {0.00001, "1E-05"},
        {0.000012345, "1.2345E-05"},
        {123456789012345, "123456789012345"},
        {123456789012345.6, "123456789012346"},
        {999999999999999, "999999999999999"},
        {999999999999999.9, "1E+15"},
        {std::nextafter(1e15, 0.0), "1E+15"},
        {1e15, "1E+15"},
        {1e14, "100000000000000"},
        {1234567890123456, "1.23456789012346E+15"},
        {std::trunc(1e20 / 48), "2.08333333333333E+18"},
        {1e20, "1E+20"},
        {1e100, "1E+100"},
        {1.5e300, "1.5E+300"},
        {kLargest, "1.79769313486232E+308"},
        {-kLargest, "-1.79769313486232E+308"},
        {kSmallestDenormal, "4.94065645841247E-324"},
        {std::numeric_limits<double>::min(), "2.2250738585072E-308"},
        {-1e-20, "-1E-20"},
        {2147483647, "2147483647"},
        {2147483648.0, "2147483648"},
        {44739243, "44739243"},
        {0.1, "0.1"},
        {100, "100"},
    };
    // clang-format on
    for (const auto& [value, expected] : cases) {
        // The value is rounded to fifteen significant digits before the form is chosen. Decimal
        // exponents -4 to 14 are written plainly, and others as mantissa, E, a sign and at least
        // two exponent digits. Trailing zeros are dropped. 999999999999999.9 rounds to 1E+15, and
        // the double just below 0.0001 rounds up into plain "0.0001". Negative zero writes as "0".
        SCOPED_TRACE(expected);
        EXPECT_EQ(core::NumberText(value), expected);
    }
}

// Non-finite values get words instead of digits.
TEST(NumberText, WritesNonFiniteValuesPlainly) {
    EXPECT_EQ(core::NumberText(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(core::NumberText(-std::numeric_limits<double>::infinity()), "-Infinity");
    EXPECT_EQ(core::NumberText(std::numeric_limits<double>::quiet_NaN()), "NaN");
}

// The whole int16 range, ends included, is written as plain decimal.
TEST(Int16Text, WritesPlainDecimal) {
    // clang-format off
    const std::vector<std::pair<std::int16_t, std::string>> cases = {
        {48, "48"}, {-27, "-27"}, {0, "0"}, {-32768, "-32768"}, {32767, "32767"},
    };
    // clang-format on
    for (const auto& [value, expected] : cases) EXPECT_EQ(core::Int16Text(value), expected);
}

// --- Numeric conversions --------------------------------------------------

TEST(TruncateTowardZero, DropsTheFractionTowardZero) {
    // clang-format off
    const std::vector<std::pair<double, double>> cases = {
        {-2.6458, -2}, {2.99, 2}, {-0.5625, -0.0}, {0.5, 0}, {5, 5}, {-48, -48},
        {1e300, 1e300}, {std::trunc(1e20 / 48), std::trunc(1e20 / 48)},
    };
    // clang-format on
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value);
        // -0.5625 truncates to negative zero, which ExpectSameDouble tells apart from 0. The next
        // check shows NumberText still writes it as "0".
        ExpectSameDouble(expected, core::TruncateTowardZero(value));
    }
    EXPECT_EQ(core::NumberText(core::TruncateTowardZero(-0.5625)), "0");
}

// Rounding is half to even, and the range test applies to the rounded value. 32767.4 passes, but
// 32767.5 rounds to 32768 and fails. 0.49999999999999994, the largest double below 0.5, gives 0,
// as it must not be tipped over by adding a half.
TEST(RoundToInt16, RoundsTiesToEvenAndTestsTheRoundedValue) {
    // clang-format off
    const std::vector<std::pair<double, std::int16_t>> cases = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-0.5, 0}, {0.5, 0}, {1.5, 2}, {-1.5, -2},
        {0.49999999999999994, 0}, {2.5000000000000004, 3}, {32767.4, 32767}, {-32768.5, -32768},
        {-0.0, 0}, {23.5, 24}, {24.5, 24}, {47.5, 48},
    };
    // clang-format on
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(core::RoundToInt16(value), expected);
    }
    // NaN and both infinities fault with Overflow too.
    for (const double value : {32767.5, -32768.6, 40000.0, 1e300, std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(ArithmeticFaultOf([&] { core::RoundToInt16(value); }), kOverflow);
    }
}

// The int32 version follows the same rule. -2147483647.5 ties to the even -2147483648, which is
// INT32_MIN and in range, while 2147483647.5 ties to 2147483648 and is not.
TEST(RoundToInt32, RoundsTiesToEvenAndTestsTheRoundedValue) {
    // clang-format off
    const std::vector<std::pair<double, std::int32_t>> cases = {
        {23.5, 24}, {24.5, 24}, {2147483647.4, 2147483647}, {-2147483648.5, INT32_MIN},
        {-2147483647.5, INT32_MIN}, {2147483646.5, 2147483646}, {-3.5, -4},
    };
    // clang-format on
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(core::RoundToInt32(value), expected);
    }
    for (const double value :
         {2147483647.5, -2147483648.6, 4503599627370497.0, -1e20, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(ArithmeticFaultOf([&] { core::RoundToInt32(value); }), kOverflow);
    }
}

// The accepted int32 inputs are exactly those from -32768 to 32767.
TEST(NarrowToInt16, KeepsValuesInRangeAndFaultsOutside) {
    EXPECT_EQ(core::NarrowToInt16(32767), 32767);
    EXPECT_EQ(core::NarrowToInt16(-32768), -32768);
    EXPECT_EQ(core::NarrowToInt16(0), 0);
    for (const std::int32_t n : {32768, -32769, INT32_MAX, INT32_MIN}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(ArithmeticFaultOf([&] { core::NarrowToInt16(n); }), kOverflow);
    }
}

// The remainder keeps the dividend's sign, as C++ % does: -127 = -2·48 - 31 gives -31, and
// INT32_MIN gives -32.
TEST(TruncatedRemainder, HasTheSignOfTheDividend) {
    // clang-format off
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {
        {49, 1}, {-27, -27}, {-127, -31}, {-48, 0}, {0, 0}, {48, 0}, {-49, -1},
        {2147483647, 31}, {INT32_MIN, -32},
    };
    // clang-format on
    for (const auto& [a, expected] : cases) {
        SCOPED_TRACE(a);
        EXPECT_EQ(core::TruncatedRemainder(a, 48), expected);
    }
    // INT32_MIN is -1·INT32_MAX - 1, so the remainder is -1; neither call may overflow.
    EXPECT_EQ(core::TruncatedRemainder(INT32_MIN, 1), 0);
    EXPECT_EQ(core::TruncatedRemainder(INT32_MIN, INT32_MAX), -1);
}

// --- Agreement with an independent rendering and round trips ---------------

// Random doubles of three kinds: arbitrary bit patterns (all magnitudes and
// denormals), fractions k/48 and values v - 127 as the calculators form them.
std::vector<double> SampleDoubles() {
    // A fixed seed keeps the sample the same on every run, so a failure can be reproduced.
    std::mt19937_64 random(20240611);
    std::vector<double> values;
    // Random 64-bit patterns reinterpreted as doubles cover every exponent, including denormals.
    // NaN and infinity patterns are discarded.
    while (values.size() < 40000) {
        const std::uint64_t bits = random();
        double x;
        std::memcpy(&x, &bits, sizeof x);  // emscripten's libc++ has no std::bit_cast yet
        if (std::isfinite(x)) values.push_back(x);
    }
    std::uniform_int_distribution<int> wide(-2'000'000, 2'000'000);
    std::uniform_int_distribution<int> tenths(0, 9);
    // Each pass adds four values, giving 80000 more and 120000 in all.
    for (int i = 0; i < 20000; ++i) {
        values.push_back(wide(random) / 48.0);
        values.push_back((wide(random) + tenths(random) / 10.0) - 127);
        values.push_back(std::trunc(wide(random) * 1e12 / 48));
        values.push_back(wide(random) * 1e-9);
    }
    return values;
}

// The C library's "%.15G" under the "C" locale follows the same rule.
std::string ReferenceText(double x) {
    // A fifteen-digit %G result with sign, point and a three-digit exponent fits well inside 64
    // bytes.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15G", x);
    return buffer;
}

TEST(NumberText, AgreesWithFifteenDigitGeneralFormatOnRandomDoubles) {
    // %G writes the locale's decimal point, so the comparison is only meaningful under the "C"
    // locale.
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    int mismatches = 0;
    for (const double x : SampleDoubles()) {
        if (x == 0.0) continue;  // the reference writes negative zero as "-0"
        const std::string expected = ReferenceText(x);
        const std::string actual = core::NumberText(x);
        // Only the first ten mismatches are reported one by one; the total is checked after the
        // loop.
        if (actual != expected && ++mismatches <= 10)
            ADD_FAILURE() << std::hexfloat << x << ": got " << actual << ", expected " << expected;
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(NumberText, ReadingTheTextBackGivesTheSameText) {
    for (const double x : SampleDoubles()) {
        const std::string text = core::NumberText(x);
        SCOPED_TRACE(text);
        // At or above this magnitude, fifteen digits write "1.79769313486232E+308", which lies
        // above the largest double, so reading it back overflows, as in
        // NumberBeyondTheLargestDoubleOverflows.
        if (std::fabs(x) > 1.797693134862315e308) {
            // Fifteen digits round it above the largest double.
            EXPECT_EQ(ArithmeticFaultOf([&] { core::LeadingNumber(text); }), kOverflow);
            continue;
        }
        // Both readers must reproduce the same fifteen-digit text, so writing after reading is
        // stable.
        EXPECT_EQ(core::NumberText(core::LeadingNumber(text)), text);
        EXPECT_EQ(core::NumberText(core::StrictNumber(text)), text);
    }
}

TEST(NumberText, ValuesOfFifteenDigitsOrFewerReadBackExactly) {
    std::mt19937_64 random(7);
    // At most fifteen significant digits, so the written decimal carries no more digits than a
    // double can hold.
    std::uniform_int_distribution<std::int64_t> mantissa(-999'999'999'999'999, 999'999'999'999'999);
    std::uniform_int_distribution<int> exponent(-320, 290);
    for (int i = 0; i < 20000; ++i) {
        const std::string written = std::to_string(mantissa(random)) + "E" + std::to_string(exponent(random));
        const double x = core::LeadingNumber(written);
        SCOPED_TRACE(written);
        // Below the smallest normal double, precision falls short of fifteen digits, so the round
        // trip need not hold.
        if (std::fabs(x) < std::numeric_limits<double>::min()) continue;  // denormals lose digits
        ExpectSameDouble(x, core::LeadingNumber(core::NumberText(x)));
    }
}

}  // namespace
