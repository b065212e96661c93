// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "fuzz/checks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/conversions.h"
#include "core/dslam_vlan.h"
#include "core/port24.h"
#include "core/port48.h"
#include "tandrel/keypad.h"

namespace fuzz {

// Every check reports through this: a false condition throws CheckFailure carrying what, which
// ends the current check at once.
void Require(bool condition, std::string_view what) {
    if (!condition) throw CheckFailure(std::string(what));
}

// Names an ending for failure messages; the fallback "?" is returned only for a value outside the
// three enumerators.
std::string_view EndingName(Ending ending) {
    switch (ending) {
    case Ending::Value: return "value";
    case Ending::ArithmeticFault: return "ArithmeticFault";
    case Ending::ConversionFault: return "ConversionFault";
    }
    return "?";
}

// Two readings match when they end the same way with the same condition; values are compared only
// when both ended in a value, so two overflows match whatever their value fields hold.
bool SameReading(const Reading& a, const Reading& b) {
    if (a.ending != b.ending || a.condition != b.condition) return false;
    return a.ending != Ending::Value || a.value == b.value;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsOverflow(const Reading& r) {
    return r.ending == Ending::ArithmeticFault && r.condition == core::ArithmeticCondition::Overflow;
}

// True for finite doubles with no fractional part: 3.0 is whole, while 3.5 and infinity are not.
bool IsWhole(double x) { return std::isfinite(x) && std::trunc(x) == x; }

// Wraps text in double quotes for failure messages, writing control bytes, bytes above 0x7e,
// quotes and backslashes as \xHH: a tab becomes \x09 and a quote \x22.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            quoted.push_back(static_cast<char>(c));
        } else {
            constexpr char kHex[] = "0123456789abcdef";
            quoted += "\\x";
            quoted.push_back(kHex[c >> 4]);
            quoted.push_back(kHex[c & 15]);
        }
    }
    return quoted + "\"";
}

// Drops only blanks, tabs and line feeds; carriage returns and other whitespace stay in the text.
std::string WithoutSpacing(std::string_view text) {
    std::string kept;
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\n') kept.push_back(c);
    return kept;
}

// The same text with blanks, tabs and line feeds scattered between its characters.
std::string WithSpacingInserted(std::string_view text) {
    // The last filler is empty, so some neighbouring characters stay together.
    constexpr std::array<std::string_view, 5> kFillers = {" ", "\t", "\n", "  \t\n", ""};
    // The leading line feed puts spacing before the first character as well.
    std::string spread = "\n";
    for (std::size_t i = 0; i < text.size(); ++i) {
        spread.push_back(text[i]);
        // The filler is picked by (i*7 + byte) % 5, so the result depends only on the text: for
        // "12", '1' at 0 gives 49 % 5 = 4, the empty filler, and '2' at 1 gives 57 % 5 = 2, a line
        // feed, making "\n12\n".
        spread += kFillers[(i * 7 + static_cast<unsigned char>(text[i])) % kFillers.size()];
    }
    return spread;
}

// Trims blanks at both ends and nothing else: "  12 " gives "12"; an empty or all-blank text gives
// an empty view.
std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// LeadingNumber must never raise ConversionFault, must give a finite value or an overflow, must
// read the same with blanks, tabs and line feeds removed or scattered in, and NumberText of its
// value must have an accepted form.
void CheckLeadingNumber(std::string_view text) {
    const Reading read = Try([&] { return core::LeadingNumber(text); });
    Require(read.ending != Ending::ConversionFault, "LeadingNumber raised ConversionFault");
    Require(read.ending == Ending::Value ? std::isfinite(read.value) : IsOverflow(read),
            "LeadingNumber gave neither a finite value nor an overflow");
    Require(SameReading(read, Try([&] { return core::LeadingNumber(WithoutSpacing(text)); })),
            "LeadingNumber changed when the blanks, tabs and line feeds were removed");
    Require(SameReading(read, Try([&] { return core::LeadingNumber(WithSpacingInserted(text)); })),
            "LeadingNumber changed when blanks, tabs and line feeds were inserted");
    if (read.ending == Ending::Value) CheckNumberTextForm(read.value, core::NumberText(read.value));
}

void CheckStrictNumber(std::string_view text) {
    const Reading strict = Try([&] { return core::StrictNumber(text); });
    // Texts StrictNumber refuses have nothing to compare; only accepted texts and overflows are
    // checked further.
    if (strict.ending == Ending::ConversionFault) return;
    const Reading leading = Try([&] { return core::LeadingNumber(text); });
    // Overflow must be the only arithmetic fault, and the lenient reader must overflow on the same
    // text.
    if (strict.ending == Ending::ArithmeticFault) {
        Require(IsOverflow(strict), "StrictNumber raised an ArithmeticFault other than overflow");
        Require(IsOverflow(leading), "StrictNumber overflowed but LeadingNumber did not");
        return;
    }
    Require(std::isfinite(strict.value), "StrictNumber gave a value that is not finite");
    // Where the strict reader accepts a text, the lenient one must read the same value from it.
    Require(SameReading(strict, leading), "StrictNumber and LeadingNumber read the same text differently");
    Require(SameReading(strict, Try([&] { return core::StrictNumber("  " + std::string(text) + " "); })),
            "StrictNumber changed when blanks were put around the text");
    // A blank after the first character of the trimmed number, turning "12" into "1 2" or "-5"
    // into "- 5", must make StrictNumber refuse the text.
    const std::string_view number = TrimBlanks(text);
    if (number.size() >= 2) {
        const std::string split = std::string(number.substr(0, 1)) + " " + std::string(number.substr(1));
        Require(Try([&] { return core::StrictNumber(split); }).ending == Ending::ConversionFault,
                "StrictNumber accepted a blank inside the number");
    }
}

// Int16FromText is checked against its parts: its refusals must equal StrictNumber's, and on
// accepted texts it must equal RoundToInt16 of StrictNumber's value, which must then read back
// through Int16Text.
void CheckInt16FromText(std::string_view text) {
    const Reading result = Try([&] { return core::Int16FromText(text); });
    const Reading strict = Try([&] { return core::StrictNumber(text); });
    if (strict.ending != Ending::Value) {
        Require(SameReading(result, strict), "Int16FromText and StrictNumber refused a text differently");
        return;
    }
    Require(SameReading(result, Try([&] { return core::RoundToInt16(strict.value); })),
            "Int16FromText is not RoundToInt16 of StrictNumber");
    if (result.ending == Ending::Value) {
        const auto n = static_cast<std::int16_t>(result.value);
        Require(core::Int16FromText(core::Int16Text(n)) == n, "Int16Text of the result does not read back");
    }
}

// Accepted forms: "0" for zero; otherwise an optional minus, integer digits without a leading
// zero, an optional fraction without a trailing zero, at most 15 significant digits, and either
// the plain form or one digit 1-9 with an optional fraction and E with a signed exponent outside
// -4..14.
void CheckNumberTextForm(double x, const std::string& text) {
    if (!std::isfinite(x)) return;  // never produced by the readers or checked arithmetic
    // Failure messages show NumberText's own output for x beside the text under check.
    const auto fail = [&](std::string_view what) {
        throw CheckFailure("NumberText(" + std::string(core::NumberText(x)) + "): " + std::string(what) + " in " +
                           Quoted(text));
    };
    // -0.0 == 0.0 holds, so negative zero must also be written "0".
    if (x == 0.0) {
        if (text != "0") fail("zero is not written \"0\"");
        return;
    }
    if (text == "-0") fail("negative zero written");
    for (const char c : text)
        if (!IsDigit(c) && c != '-' && c != '.' && c != 'E' && c != '+') fail("character outside the forms");
    const bool negative = !text.empty() && text[0] == '-';
    if (negative != (x < 0)) fail("sign does not match");
    const std::string_view body = std::string_view(text).substr(negative ? 1 : 0);
    // Example: "-1.5E+20" gives body "1.5E+20", mantissa "1.5", integer "1", fraction "5" and,
    // below, exponent "+20".
    const auto e = body.find('E');
    const std::string_view mantissa = body.substr(0, e);
    const auto point = mantissa.find('.');
    const std::string_view integer = mantissa.substr(0, point);
    // Without a point the fraction is empty, and the fraction rule below is skipped.
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : mantissa.substr(point + 1);
    const auto allDigits = [](std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), IsDigit); };
    if (!allDigits(integer)) fail("no integer digits");
    if (point != std::string_view::npos && (!allDigits(fraction) || fraction.back() == '0'))
        fail("fraction empty or with a trailing zero");
    if (integer.size() > 1 && integer[0] == '0') fail("leading zero");

    // Leading zeros are stripped from integer and fraction digits together, so "0.00012" has the 2
    // significant digits "12", while trailing integer zeros count: "100" has 3. All-zero digits
    // become empty, since min caps npos at the size.
    const std::string significant = [&] {
        std::string digits = std::string(integer) + std::string(fraction);
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
        return digits;
    }();
    if (significant.size() > 15) fail("more than 15 significant digits");

    if (e == std::string_view::npos) {
        // Plain form: the first significant digit stands at 1E-4 .. 1E14.
        if (integer == "0") {
            // The index of the first nonzero fraction digit is its place after the point less one:
            // "0.0001" has it at 3 and passes, "0.00001" at 4 and fails.
            if (fraction.find_first_not_of('0') > 3) fail("plain form below 0.0001");
        } else if (integer.size() > 15) {
            fail("plain form at or above 1E15");
        }
        return;
    }
    if (integer.size() != 1 || integer[0] == '0') fail("exponent form without one leading digit 1-9");
    const std::string_view exponent = body.substr(e + 1);
    // A sign and at least two digits, with a leading zero allowed only in the two-digit form:
    // "+05" and "-123" pass, "+5" and "+005" fail.
    if (exponent.size() < 3 || (exponent[0] != '+' && exponent[0] != '-') || !allDigits(exponent.substr(1)) ||
        (exponent.size() > 3 && exponent[1] == '0'))
        fail("malformed exponent");
    int power = 0;
    for (const char c : exponent.substr(1)) power = power * 10 + (c - '0');
    if (exponent[0] == '-') power = -power;
    // Exponents -4 to 14 belong to the plain form: 1E+14 must be written out as fifteen digits.
    if (power >= -4 && power <= 14) fail("exponent form inside 0.0001 .. 1E15");
}

// NumberText must write an accepted form, be symmetric in sign, read back the same under both
// readers, and lose no more than rounding to 15 digits.
void CheckNumberTextRoundTrip(double x) {
    const std::string text = core::NumberText(x);
    if (!std::isfinite(x)) return;
    CheckNumberTextForm(x, text);
    // For x = 2.5 written "2.5", -x must give "-2.5"; for x = -2.5 written "-2.5", its negation
    // must give "2.5".
    if (x != 0.0)
        Require(core::NumberText(-x) == (x > 0 ? "-" + text : text.substr(1)),
                "NumberText of -x is not -NumberText(x)");

    const Reading back = Try([&] { return core::LeadingNumber(text); });
    if (back.ending != Ending::Value) {
        // 15 digits of the largest double round up past it; that text alone overflows.
        Require(IsOverflow(back) && (text == "1.79769313486232E+308" || text == "-1.79769313486232E+308"),
                "NumberText wrote " + Quoted(text) + ", which does not read back");
        return;
    }
    Require(core::NumberText(back.value) == text,
            "NumberText(LeadingNumber(" + Quoted(text) + ")) wrote " + Quoted(core::NumberText(back.value)));
    // Rounding to 15 significant digits loses at most 5e-15 of the value, so 6e-15 leaves a small
    // margin.
    Require(back.value == x || std::fabs(back.value - x) <= 6e-15 * std::fabs(x),
            "NumberText wrote " + Quoted(text) + ", which is not x to 15 digits");
    Require(SameReading(back, Try([&] { return core::StrictNumber(text); })),
            "StrictNumber reads " + Quoted(text) + " differently from LeadingNumber");
}

// Int16Text must be plain decimal as std::to_string writes it, and both Int16FromText and
// LeadingNumber must read it back to n.
void CheckInt16Text(std::int16_t n) {
    const std::string text = core::Int16Text(n);
    Require(text == std::to_string(n), "Int16Text is not the plain decimal of " + std::to_string(n));
    Require(core::Int16FromText(text) == n, "Int16Text of " + std::to_string(n) + " does not read back");
    Require(core::LeadingNumber(text) == n, "LeadingNumber of Int16Text " + text + " differs");
}

// --- Calculator and keypad operations --------------------------------------

void RecordingNotice::operator()(std::string_view text) {
    // An unknown text throws before it is stored, so the step ends in a CheckFailure rather than a
    // recorded notice.
    Require(text == core::kVerifyInputNotice || text == core::kSecondFrameNotice ||
                text == core::kInvalidDslamVlanNotice || text == core::kInvalidInnerVlanNotice,
            "notice with a text of no calculator: " + Quoted(text));
    texts_.emplace_back(text);
}

namespace {

// Every box a window has: Boxes() may hold no other name, and these thirteen are compared when a
// step must have written nothing.
constexpr std::array<std::string_view, 13> kBoxes = {"Text1", "Text2", "Text3",  "Text4",  "Text5",  "Text6", "Text7",
                                                     "Text8", "Text9", "Text10", "Text11", "Text12", "Text13"};

// What an operation may do: the boxes it writes, its notices and its faults.
struct Rules {
    // Boxes the operation may change; every other box must keep its text.
    std::vector<std::string_view> writes;
    // The only notices the operation may show.
    std::vector<std::string_view> notices;
    // Whether the operation may end in ArithmeticFault; conversionFault below does the same for
    // ConversionFault.
    bool arithmeticFault = false;
    bool conversionFault = false;
};

// Initializers list writes, notices, then the two fault flags: CalculatePort24 may write Text8 to
// Text10, show two notices and raise both faults.
Rules RulesOf(Operation operation) {
    switch (operation) {
    case Operation::CalculateVlan48:
    case Operation::CalculateDirectPort: return {{"Text3", "Text4", "Text5"}, {}, true, false};
    case Operation::ClearPort48: return {{"Text2", "Text3", "Text12", "Text4", "Text5"}, {}, false, false};
    case Operation::CalculatePort24:
        return {{"Text8", "Text9", "Text10"}, {core::kVerifyInputNotice, core::kSecondFrameNotice}, true, true};
    case Operation::ClearPort24: return {{"Text7", "Text8", "Text9", "Text10"}, {}, false, false};
    case Operation::CalculateFromDslamVlan:
        return {{"Text11", "Text13"},
                {core::kInvalidDslamVlanNotice, core::kVerifyInputNotice, core::kSecondFrameNotice,
                 core::kInvalidInnerVlanNotice},
                true,
                true};
    case Operation::KeypadDigit:
    case Operation::KeypadClear: return {{"Text1"}, {}, false, false};
    case Operation::KeypadOperator: return {{"Text1"}, {}, true, true};
    case Operation::KeypadEquals:
    case Operation::KeypadNegate: return {{"Text1"}, {}, true, false};
    }
    // An operation outside the switch gets empty rules, so any write, notice or fault fails its
    // check.
    return {};
}

// Only these four are run a second time to check that their output depends on their inputs alone.
bool IsCalculator(Operation operation) {
    return operation == Operation::CalculateVlan48 || operation == Operation::CalculateDirectPort ||
           operation == Operation::CalculatePort24 || operation == Operation::CalculateFromDslamVlan;
}

// The variables an operation owns; the others must keep their values.
WindowVariables OwnVariablesFrom(Operation operation, WindowVariables before, const WindowVariables& after) {
    // Copying the owned variables from after into before makes the result equal after only when no
    // other variable changed; unlisted operations, such as KeypadEquals and the clears, own none
    // and must leave all variables as they were.
    switch (operation) {
    case Operation::CalculateVlan48:
    case Operation::CalculateDirectPort: before.port48 = after.port48; break;
    case Operation::CalculatePort24: before.port24 = after.port24; break;
    case Operation::CalculateFromDslamVlan:
        before.dslamVlan = after.dslamVlan;
        before.innerOffset = after.innerOffset;
        break;
    case Operation::KeypadOperator:
        before.pendingOperand = after.pendingOperand;
        before.pendingOperator = after.pendingOperator;
        break;
    default: break;
    }
    return before;
}

std::string Text64(std::int64_t n) { return std::to_string(n); }

// Expected texts of a calculator where a closed form gives them.
struct Expected {
    std::vector<std::string> notices;
    std::vector<std::pair<std::string_view, std::string>> boxes;
};

// 48-port card: a whole port number p >= 1 is slot (p-1) div 48 + 1, port (p-1) mod 48 + 1.
std::optional<Expected> ExpectedPort48(double portNumber, bool copiedText) {
    // The upper limit keeps p within 32-bit signed range, so the arithmetic below is exact;
    // fractional, below-1 and larger port numbers get no prediction.
    if (!IsWhole(portNumber) || portNumber < 1 || portNumber > 2147483647.0) return std::nullopt;
    const auto p = static_cast<std::int64_t>(portNumber);
    Expected expected;
    // When the text came from Text12, Text3 holds that copied text rather than the number, so it
    // is not predicted.
    if (!copiedText) expected.boxes.emplace_back("Text3", Text64(p));
    expected.boxes.emplace_back("Text4", Text64((p - 1) / 48 + 1));
    // Example: p = 100 gives slot 99 / 48 + 1 = 3 and port 99 % 48 + 1 = 4.
    expected.boxes.emplace_back("Text5", Text64((p - 1) % 48 + 1));
    return expected;
}

// 24-port frame for a whole VLAN ID: offset o; slots again from offset 384 in the
// second frame; port 0 is port 24 of the slot before; slot 0 shows slot 1 port 1.
std::optional<Expected> ExpectedPort24(std::string_view vlanText) {
    const Reading strict = Try([&] { return core::StrictNumber(vlanText); });
    // Only whole, nonzero VLAN IDs that StrictNumber accepts are predicted; other texts are left
    // to the general checks.
    if (strict.ending != Ending::Value || !IsWhole(strict.value) || strict.value == 0) return std::nullopt;
    const double offset = strict.value - 127;
    if (offset < -2147483648.0 || offset > 2147483647.0) return std::nullopt;
    const auto o = static_cast<std::int64_t>(offset);
    const bool secondFrame = strict.value >= 511;
    // Example: VLAN 200 gives o = 73, slot 73 / 24 + 1 = 4, port 73 % 24 = 1; VLAN 520 gives o =
    // 393 in the second frame, slot 9 / 24 + 1 = 1, port 393 % 24 = 9.
    std::int64_t slot = (secondFrame ? (o - 384) / 24 : o / 24) + 1;
    // Division truncates toward zero, so below VLAN 127 the remainder is negative: VLAN 100 gives
    // o = -27, slot 0 and port -3, which the slot-0 rule turns into slot 1 port 1.
    std::int64_t port = o % 24;
    // VLAN 151 gives o = 24, slot 2 and port 0, which becomes slot 1 port 24.
    if (port == 0) {
        slot -= 1;
        port = 24;
    }
    // VLAN 127 gives o = 0, slot 1 port 0, then slot 0 port 24, and so slot 1 port 1.
    if (slot == 0) {
        slot = 1;
        port = 1;
    }
    Expected expected;
    // The second-frame notice is the only one predicted; in the first frame no notice is expected.
    if (secondFrame) expected.notices.emplace_back(core::kSecondFrameNotice);
    expected.boxes = {{"Text8", Text64(o)}, {"Text9", Text64(slot)}, {"Text10", Text64(port)}};
    return expected;
}

enum class Family { Refused, Ports48, Ports24, SlotTable };

// An independent oracle: the families written out again, not read from core's table.
Family FamilyOf(std::int16_t dslamVlan) {
    const int v = dslamVlan;
    if ((v >= 2002 && v <= 2023) || v == 2025 || v == 2027 || (v >= 2050 && v <= 2078)) return Family::Ports48;
    for (const int n : {3500, 3505, 3522, 3523, 3605, 3780, 3789})
        if (v == n) return Family::Ports24;
    if (v >= 3900 && v <= 3906) return Family::SlotTable;
    return Family::Refused;
}

// The DSLAM family decides the notice; the 48- and 24-port families have closed
// forms for a whole inner VLAN whose offset fits 16 bits.
std::optional<Expected> ExpectedFromDslamVlan(const core::MemoryFields& before) {
    // Text1 is read leniently and rounded to 16 bits; a display that does not read or does not
    // round gets no prediction.
    const Reading dslam = Try([&] { return core::LeadingNumber(before.Read("Text1")); });
    if (dslam.ending != Ending::Value) return std::nullopt;
    const Reading rounded = Try([&] { return core::RoundToInt16(dslam.value); });
    if (rounded.ending != Ending::Value) return std::nullopt;
    const Family family = FamilyOf(static_cast<std::int16_t>(rounded.value));
    // A refused family must show only the invalid-DSLAM-VLAN notice, and no box text is predicted.
    if (family == Family::Refused) return Expected{{std::string(core::kInvalidDslamVlanNotice)}, {}};
    // The slot-table family has no closed form here and is left to the general checks.
    if (family == Family::SlotTable) return std::nullopt;

    const std::string inner = before.Read("Text6");
    const Reading strict = Try([&] { return core::StrictNumber(inner); });
    if (strict.ending != Ending::Value || !IsWhole(strict.value)) return std::nullopt;
    const double offset = strict.value - 127;
    // Offsets outside 16 bits get no prediction.
    if (offset < -32768 || offset > 32767) return std::nullopt;
    const auto o = static_cast<std::int64_t>(offset);
    const std::int64_t ports = family == Family::Ports48 ? 48 : 24;
    Expected expected;
    if (family == Family::Ports24) {
        // A zero inner VLAN on a 24-port family must stop with the verify notice alone.
        if (strict.value == 0) return Expected{{std::string(core::kVerifyInputNotice)}, {}};
        if (strict.value >= 511) expected.notices.emplace_back(core::kSecondFrameNotice);
    }
    // Plain quotient and remainder, without the 24-port adjustments: inner VLAN 300 on a 48-port
    // family gives o = 173, Text11 = 173 / 48 + 1 = 4 and Text13 = 173 % 48 = 29.
    expected.boxes = {{"Text11", Text64(o / ports + 1)}, {"Text13", Text64(o % ports)}};
    return expected;
}

// Without a prediction nothing is checked; with one the step must end in a value, show exactly the
// predicted notices in order, and hold each predicted box text.
void RequireExpected(const std::optional<Expected>& expected, const StepResult& result, const core::MemoryFields& after,
                     const std::string& name) {
    if (!expected) return;
    Require(result.ending == Ending::Value, name + " ended in " + std::string(EndingName(result.ending)));
    Require(result.notices == expected->notices, name + " showed other notices than expected");
    for (const auto& [box, text] : expected->boxes)
        Require(after.Read(box) == text, name + " wrote " + Quoted(after.Read(box)) + " into " + std::string(box) +
                                             ", expected " + Quoted(text));
}

// The notices that refuse the input; the second-frame notice comes with a result and is left out.
bool IsStopNotice(std::string_view text) {
    return text == core::kVerifyInputNotice || text == core::kInvalidDslamVlanNotice ||
           text == core::kInvalidInnerVlanNotice;
}

// A text passes when Int16FromText accepts it and Int16Text writes the same text back, so forms
// with extra zeros or signs that Int16Text does not write fail.
bool IsCanonicalInt16(const std::string& text) {
    const Reading n = Try([&] { return core::Int16FromText(text); });
    return n.ending == Ending::Value && core::Int16Text(static_cast<std::int16_t>(n.value)) == text;
}

}  // namespace

// The digit and the operator code are part of the name, so a failure names the exact keypress.
std::string StepName(const Step& step) {
    switch (step.operation) {
    case Operation::CalculateVlan48: return "CalculateVlan48";
    case Operation::CalculateDirectPort: return "CalculateDirectPort";
    case Operation::ClearPort48: return "ClearPort48";
    case Operation::CalculatePort24: return "CalculatePort24";
    case Operation::ClearPort24: return "ClearPort24";
    case Operation::CalculateFromDslamVlan: return "CalculateFromDslamVlan";
    case Operation::KeypadDigit: return std::string("KeypadDigit(") + step.digit + ")";
    case Operation::KeypadOperator: return "KeypadOperator(" + std::to_string(step.code) + ")";
    case Operation::KeypadEquals: return "KeypadEquals";
    case Operation::KeypadClear: return "KeypadClear";
    case Operation::KeypadNegate: return "KeypadNegate";
    }
    return "?";
}

// Runs one step with a fresh RecordingNotice; the two fault types become endings, while any other
// exception, including a CheckFailure for an unknown notice, leaves Perform. Notices shown before
// a fault are still returned.
StepResult Perform(const Step& step, core::MemoryFields& fields, WindowVariables& v) {
    RecordingNotice notice;
    StepResult result;
    try {
        switch (step.operation) {
        case Operation::CalculateVlan48: core::CalculateVlan48(fields, v.port48); break;
        case Operation::CalculateDirectPort: core::CalculateDirectPort(fields, v.port48); break;
        case Operation::ClearPort48: core::ClearPort48(fields); break;
        case Operation::CalculatePort24: core::CalculatePort24(fields, notice, v.port24); break;
        case Operation::ClearPort24: core::ClearPort24(fields); break;
        case Operation::CalculateFromDslamVlan:
            core::CalculateFromDslamVlan(fields, notice, v.dslamVlan, v.innerOffset);
            break;
        case Operation::KeypadDigit: tandrel::KeypadDigit(fields, std::string_view(&step.digit, 1)); break;
        case Operation::KeypadOperator:
            tandrel::KeypadOperator(fields, step.code, v.pendingOperand, v.pendingOperator);
            break;
        case Operation::KeypadEquals: tandrel::KeypadEquals(fields, v.pendingOperand, v.pendingOperator); break;
        case Operation::KeypadClear: tandrel::KeypadClear(fields); break;
        case Operation::KeypadNegate: tandrel::KeypadNegate(fields); break;
        }
    } catch (const core::ArithmeticFault&) {
        result.ending = Ending::ArithmeticFault;
    } catch (const core::ConversionFault&) {
        result.ending = Ending::ConversionFault;
    }
    result.notices = notice.Texts();
    return result;
}

void CheckStep(const Step& step, core::MemoryFields& fields, WindowVariables& variables) {
    const std::string name = StepName(step);
    // These copies from before the step are what all later comparisons use.
    const core::MemoryFields before = fields;
    const WindowVariables variablesBefore = variables;
    const StepResult result = Perform(step, fields, variables);
    const Rules rules = RulesOf(step.operation);

    // Only its own boxes and variables change, and only boxes of the window exist.
    for (const auto& [box, text] : fields.Boxes()) {
        // Box names are checked first, then ownership: a changed box outside the rules fails even
        // when it is a known box.
        Require(std::find(kBoxes.begin(), kBoxes.end(), box) != kBoxes.end(), name + " wrote the unknown box " + box);
        const bool own = std::find(rules.writes.begin(), rules.writes.end(), box) != rules.writes.end();
        Require(own || text == before.Read(box), name + " changed " + box + ", which is not its own");
    }
    // KeypadEquals owns no variables, so this also demands that it leaves the pending operand and
    // operator as they were.
    Require(OwnVariablesFrom(step.operation, variablesBefore, variables) == variables,
            name + " changed a window variable of another operation");

    // Only its own notices, at most one, and only its own faults.
    Require(result.notices.size() <= 1, name + " showed more than one notice");
    for (const auto& text : result.notices)
        Require(std::find(rules.notices.begin(), rules.notices.end(), text) != rules.notices.end(),
                name + " showed the notice " + Quoted(text) + ", which is not its own");
    Require(result.ending != Ending::ArithmeticFault || rules.arithmeticFault, name + " raised ArithmeticFault");
    Require(result.ending != Ending::ConversionFault || rules.conversionFault, name + " raised ConversionFault");

    // True when none of the thirteen boxes differs from before the step.
    const bool unchanged = std::all_of(kBoxes.begin(), kBoxes.end(),
                                       [&](std::string_view box) { return fields.Read(box) == before.Read(box); });
    // A refusing notice, a refused text, and every fault of the DSLAM VLAN
    // calculation and of the keypad come before the first write.
    if (!result.notices.empty() && IsStopNotice(result.notices.front())) {
        Require(result.ending == Ending::Value, name + " faulted after " + Quoted(result.notices.front()));
        Require(unchanged, name + " wrote a box after " + Quoted(result.notices.front()));
        // Only CalculatePort24 is held to keeping its variable after a refusing notice.
        if (step.operation == Operation::CalculatePort24)
            Require(variables.port24 == variablesBefore.port24, name + " changed port24 after a refusing notice");
    }
    if (result.ending == Ending::ConversionFault) {
        Require(result.notices.empty(), name + " showed a notice before ConversionFault");
        Require(unchanged, name + " wrote a box before ConversionFault");
    }
    // Keypad operations are the only ones whose rules write Text1 alone.
    const bool keypad = rules.writes.size() == 1 && rules.writes.front() == "Text1";
    // After any fault, the DSLAM VLAN calculation and the keypad must have written no box; only
    // the DSLAM VLAN calculation may already have changed its variables.
    if (result.ending != Ending::Value && (step.operation == Operation::CalculateFromDslamVlan || keypad)) {
        Require(unchanged, name + " wrote a box before its fault");
        Require(variables == variablesBefore || step.operation == Operation::CalculateFromDslamVlan,
                name + " changed a variable before its fault");
    }

    // The display before the step, which the keypad checks below compare against.
    const std::string display = before.Read("Text1");
    switch (step.operation) {
    case Operation::CalculateVlan48:
    case Operation::CalculateDirectPort: {
        const bool direct = step.operation == Operation::CalculateDirectPort;
        // The copy is the first step, so it stands even when a later step faults.
        if (direct) Require(fields.Read("Text3") == before.Read("Text12"), name + " did not copy Text12 into Text3");
        if (result.ending == Ending::Value) {
            // Text5 must show port48 as Int16Text writes it, and port48 must lie in -47..48
            // without 0.
            Require(fields.Read("Text5") == core::Int16Text(variables.port48), name + ": Text5 is not port48");
            Require(variables.port48 != 0 && variables.port48 >= -47 && variables.port48 <= 48,
                    name + ": port48 outside -47..48 or 0");
        }
        // The 48-port prediction starts from the lenient reading of the source box: Text12 as the
        // port for the direct calculation, Text2 less 127 for the VLAN one; an unreadable source
        // gets no prediction.
        const Reading source = Try([&] { return core::LeadingNumber(before.Read(direct ? "Text12" : "Text2")); });
        if (source.ending == Ending::Value)
            RequireExpected(ExpectedPort48(direct ? source.value : source.value - 127, direct), result, fields, name);
        break;
    }
    case Operation::ClearPort48:
    case Operation::ClearPort24:
        Require(result.ending == Ending::Value, name + " faulted");
        for (const auto box : rules.writes)
            Require(fields.Read(box).empty(), name + " left " + std::string(box) + " not empty");
        break;
    case Operation::CalculatePort24:
        // Unless it stopped with the verify notice alone, Text10 must hold a StrictNumber in
        // -23..24 other than 0, also when the second-frame notice is shown.
        if (result.ending == Ending::Value &&
            result.notices != std::vector<std::string>{std::string(core::kVerifyInputNotice)}) {
            const Reading port = Try([&] { return core::StrictNumber(fields.Read("Text10")); });
            Require(port.ending == Ending::Value && port.value >= -23 && port.value <= 24 && port.value != 0,
                    name + " wrote a port outside -23..24 or 0: " + Quoted(fields.Read("Text10")));
        }
        RequireExpected(ExpectedPort24(before.Read("Text7")), result, fields, name);
        break;
    case Operation::CalculateFromDslamVlan:
        // A result that no refusing notice stopped must leave Text13 as a canonical 16-bit number.
        if (result.ending == Ending::Value && (result.notices.empty() || !IsStopNotice(result.notices.front())))
            Require(IsCanonicalInt16(fields.Read("Text13")), name + " wrote a port that is no 16-bit number");
        RequireExpected(ExpectedFromDslamVlan(before), result, fields, name);
        break;
    case Operation::KeypadDigit:
        // Display "12" with digit '3' must become "123"; a fault fails this check too.
        Require(result.ending == Ending::Value && fields.Read("Text1") == display + step.digit,
                name + " did not append the digit");
        break;
    case Operation::KeypadOperator:
        if (result.ending == Ending::Value) {
            Require(fields.Read("Text1").empty(), name + " left the display not empty");
            Require(variables.pendingOperator == step.code, name + " did not set pendingOperator");
            // The operand must be the display before the step, as Int16FromText reads it.
            Require(variables.pendingOperand == core::Int16FromText(display), name + " took another operand");
        }
        break;
    case Operation::KeypadEquals:
        // Read after the step, these equal the ones before, since KeypadEquals owns no variables;
        // outside 1..4 nothing is pending and the step must end in a value with no box written.
        if (variables.pendingOperator < 1 || variables.pendingOperator > 4)
            Require(result.ending == Ending::Value && unchanged, name + " acted with no operation pending");
        break;
    case Operation::KeypadClear:
        Require(result.ending == Ending::Value && fields.Read("Text1").empty(), name + " did not empty the display");
        break;
    case Operation::KeypadNegate:
        if (result.ending == Ending::Value)
            Require(IsCanonicalInt16(fields.Read("Text1")), name + " wrote no 16-bit number");
        break;
    }

    // A calculator depends only on its input boxes: again on what it left, it
    // writes the same texts, shows the same notices and ends the same way.
    if (IsCalculator(step.operation)) {
        // Reruns on copies, so the caller's boxes and variables go on from the first run.
        core::MemoryFields again = fields;
        WindowVariables variablesAgain = variables;
        const StepResult repeated = Perform(step, again, variablesAgain);
        Require(
            repeated.ending == result.ending && repeated.notices == result.notices && again.Boxes() == fields.Boxes(),
            name + " gave another result when run twice");
    }
}

}  // namespace fuzz
