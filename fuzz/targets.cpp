// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "fuzz/targets.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "core/fields.h"
#include "fuzz/checks.h"
#include "fuzz/record_checks.h"

namespace fuzz {

// These three pass the bytes straight through as one text.
void LeadingNumberTarget(std::string_view bytes) { CheckLeadingNumber(bytes); }

void StrictNumberTarget(std::string_view bytes) { CheckStrictNumber(bytes); }

void Int16FromTextTarget(std::string_view bytes) { CheckInt16FromText(bytes); }

namespace {

// Little-endian integer from up to sizeof(T) bytes at offset, zero-padded.
template <typename T>
T BytesAt(std::string_view bytes, std::size_t offset) {
    // Byte i is shifted by 8*i in the unsigned type, and the char goes through unsigned char first
    // so no sign bits spread; bytes past the end stay zero. Example: "\x01\x02" as a 16-bit value
    // at 0 gives 0x0201 = 513, at offset 1 gives 2.
    std::make_unsigned_t<T> value = 0;
    for (std::size_t i = 0; i < sizeof(T) && offset + i < bytes.size(); ++i)
        value |= static_cast<std::make_unsigned_t<T>>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return static_cast<T>(value);
}

// Maps one script character to its step; the four operators get codes 1 to 4 in the order + - * /,
// and anything unmapped yields nullopt.
std::optional<Step> StepFor(char c) {
    switch (c) {
    case 'V': return Step{Operation::CalculateVlan48};
    case 'P': return Step{Operation::CalculateDirectPort};
    case 'X': return Step{Operation::ClearPort48};
    case 'F': return Step{Operation::CalculatePort24};
    case 'Y': return Step{Operation::ClearPort24};
    case 'D': return Step{Operation::CalculateFromDslamVlan};
    case '+': return Step{Operation::KeypadOperator, '0', 1};
    case '-': return Step{Operation::KeypadOperator, '0', 2};
    case '*': return Step{Operation::KeypadOperator, '0', 3};
    case '/': return Step{Operation::KeypadOperator, '0', 4};
    case '=': return Step{Operation::KeypadEquals};
    case 'C': return Step{Operation::KeypadClear};
    case 'N': return Step{Operation::KeypadNegate};
    default: break;
    }
    // Digits are tested after the switch, with the digit itself as the step's argument.
    if (c >= '0' && c <= '9') return Step{Operation::KeypadDigit, c};
    return std::nullopt;
}

// Enough for every sequence of the tables, short enough to keep runs fast.
constexpr std::size_t kMaxSteps = 40;

}  // namespace

void NumberTextTarget(std::string_view bytes) {
    // Any bit pattern becomes a double, including ones with no ordinary decimal value.
    const std::uint64_t bits = BytesAt<std::uint64_t>(bytes, 0);
    double x;
    std::memcpy(&x, &bits, sizeof x);  // emscripten's libc++ has no std::bit_cast yet
    CheckNumberTextRoundTrip(x);
    if (bytes.size() > 8) {
        const auto mantissa = BytesAt<std::int64_t>(bytes, 8);
        // places is byte 16 modulo 24, so 0 to 23 divisions by ten, or none when the input ends
        // before byte 16. Example: mantissa 12345 with places 3 gives about 12.345, each division
        // rounding on its own.
        const int places = bytes.size() > 16 ? static_cast<unsigned char>(bytes[16]) % 24 : 0;
        double scaled = static_cast<double>(mantissa);
        for (int i = 0; i < places; ++i) scaled /= 10;
        CheckNumberTextRoundTrip(scaled);
    }
    // With exactly 18 bytes only byte 17 is present, and the high byte of the integer is zero.
    if (bytes.size() > 17) CheckInt16Text(BytesAt<std::int16_t>(bytes, 17));
}

// Everything before the first '|' is the script; the segments after it fill Text1 to Text13 in
// order. Example: "V5|a|b" writes Text1 "a" and Text2 "b" and runs V then the digit 5. Without a
// '|' no box is written and the whole input is the script.
void CalculatorsTarget(std::string_view bytes) {
    const auto bar = bytes.find('|');
    const std::string_view script = bytes.substr(0, bar);
    core::MemoryFields fields;
    std::string_view rest = bar == std::string_view::npos ? std::string_view{} : bytes.substr(bar + 1);
    for (int box = 1; box <= 13 && bar != std::string_view::npos; ++box) {
        const auto end = rest.find('|');
        fields.Write("Text" + std::to_string(box), rest.substr(0, end));
        // The last segment has no bar after it and ends the loop; segments beyond the thirteenth
        // are ignored.
        if (end == std::string_view::npos) break;
        rest = rest.substr(end + 1);
    }
    WindowVariables variables;
    std::size_t steps = 0;
    for (const char c : script) {
        const std::optional<Step> step = StepFor(c);
        if (!step) continue;
        CheckStep(*step, fields, variables);
        // Only recognised steps count toward kMaxSteps; skipped characters cost nothing, and boxes
        // and variables carry over from step to step.
        if (++steps == kMaxSteps) break;
    }
}

void RecordsTarget(std::string_view bytes) { CheckRecords(bytes); }

std::span<const Target> Targets() {
    // A static array, so the returned span and the pointers FindTarget hands out stay valid for
    // the whole run.
    static constexpr std::array<Target, 6> kTargets = {{
        {"leading_number", LeadingNumberTarget},
        {"strict_number", StrictNumberTarget},
        {"int16_from_text", Int16FromTextTarget},
        {"number_text", NumberTextTarget},
        {"calculators", CalculatorsTarget},
        {"records", RecordsTarget},
    }};
    return kTargets;
}

// A linear search by name; an unknown name gives nullptr.
const Target* FindTarget(std::string_view name) {
    for (const Target& target : Targets())
        if (target.name == name) return &target;
    return nullptr;
}

}  // namespace fuzz
