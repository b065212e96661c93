// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "lists/calculation.h"

#include <cstdint>

#include "core/built_in_network.h"
#include "core/dslam_vlan.h"
#include "core/faults.h"
#include "core/port24.h"
#include "core/port48.h"

namespace lists {
namespace {

// Run writes by position: column 4 always takes the notices and column 5 the fault, whatever the
// calculator.
constexpr std::array<std::string_view, kColumnCount> kPort48Columns = {"input", "port_number", "slot",
                                                                       "port",  "notice",      "fault"};
constexpr std::array<std::string_view, kColumnCount> kPort24Columns = {"input", "offset", "slot",
                                                                       "port",  "notice", "fault"};
constexpr std::array<std::string_view, kColumnCount> kDslamColumns = {"dslam_vlan", "inner_vlan", "slot",
                                                                      "port",       "notice",     "fault"};

// The boxes each calculator shows after the record's text: the port number
// or offset (none for the DSLAM calculator), the slot and the port.
using ShownBoxes = std::array<std::string_view, 3>;

// For the DSLAM calculator the first box is empty because Run never reads shown[0] for it; the
// return after the switch is reached only by a value outside the enum.
ShownBoxes ShownBoxesOf(Calculator calculator) {
    switch (calculator) {
    case Calculator::Vlan48:
    case Calculator::DirectPort: return {"Text3", "Text4", "Text5"};
    case Calculator::Port24: return {"Text8", "Text9", "Text10"};
    case Calculator::DslamVlan: return {std::string_view(), "Text11", "Text13"};
    }
    return {};
}

}  // namespace

// " | " goes only between notices: "a" then "b" gives "a | b", and a single notice stands alone.
void RecordCalculation::JoinedNotices::operator()(std::string_view text) {
    if (!text_.empty()) text_ += " | ";
    text_ += text;
}

RecordCalculation::RecordCalculation(const core::Network& network, Calculator calculator, std::string_view dslamVlan,
                                     bool strict)
    : network_(network), calculator_(calculator), dslamVlan_(dslamVlan), strict_(strict) {}

RecordCalculation::RecordCalculation(Calculator calculator, std::string_view dslamVlan, bool strict)
    : RecordCalculation(core::BuiltInNetwork(), calculator, dslamVlan, strict) {}

// Spaces and tabs are trimmed from both ends, then only digits may remain; the loop stops as soon
// as the value passes 4094, so long digit strings cannot overflow. Examples: " 42\t" and "007"
// pass, "0", "4095", "+5", "" and "  " are refused.
bool IsStrictVlan(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (text.empty()) return false;
    unsigned value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
        if (value > 4094) return false;
    }
    return value >= 1;
}

// Only these four exact names match; anything else, case included, gives nullopt.
std::optional<Calculator> CalculatorNamed(std::string_view name) {
    if (name == "48") return Calculator::Vlan48;
    if (name == "port") return Calculator::DirectPort;
    if (name == "24") return Calculator::Port24;
    if (name == "dslam") return Calculator::DslamVlan;
    return std::nullopt;
}

// Vlan48 and DirectPort share column names because both write the same boxes.
std::span<const std::string_view, kColumnCount> ColumnNamesOf(Calculator calculator) {
    switch (calculator) {
    case Calculator::Vlan48:
    case Calculator::DirectPort: return kPort48Columns;
    case Calculator::Port24: return kPort24Columns;
    case Calculator::DslamVlan: return kDslamColumns;
    }
    return kPort48Columns;
}

// For the DSLAM calculator column 0 holds the constructor's DSLAM VLAN, so the record goes in
// column 1.
std::size_t InputColumnOf(Calculator calculator) { return calculator == Calculator::DslamVlan ? 1 : 0; }

// One press on a fresh window; the fault that stopped it, or "" when none did.
std::string_view RecordCalculation::Press(std::string_view text) {
    // Opening and clearing before each record keeps boxes and notices of the previous record out
    // of this one; the locals below start at 0 on every press for the same reason.
    fields_.Open();
    notices_.Clear();
    // The window's own integers, 0 as the window opens.
    std::int16_t port = 0;
    std::int16_t dslamVlan = 0;
    std::int16_t innerOffset = 0;
    try {
        switch (calculator_) {
        case Calculator::Vlan48:
            fields_.Type("Text2", text);
            core::CalculateVlan48(fields_, port);
            break;
        case Calculator::DirectPort:
            fields_.Type("Text12", text);
            core::CalculateDirectPort(fields_, port);
            break;
        case Calculator::Port24:
            fields_.Type("Text7", text);
            core::CalculatePort24(fields_, notices_, port);
            break;
        case Calculator::DslamVlan:
            // Text1 gets the same DSLAM VLAN for every record, typed before the record's own text
            // goes into Text6.
            fields_.Type("Text1", dslamVlan_);
            fields_.Type("Text6", text);
            core::CalculateFromDslamVlan(network_, fields_, notices_, dslamVlan, innerOffset);
            break;
        }
    } catch (const core::ArithmeticFault& fault) {
        return fault.what();  // "overflow", "division by zero", "invalid operation"
    } catch (const core::ConversionFault&) {
        // Every ConversionFault becomes this one fixed text.
        return "not one number";
    }
    return {};
}

RecordOutcome RecordCalculation::Run(std::string_view text, Row& row) {
    // A refused row has every cell empty except the record in its input column, the DSLAM VLAN in
    // column 0 for that calculator, and kStrictRefusal as the notice; the fault column stays
    // empty.
    if (strict_ && !IsStrictVlan(text)) {
        // Refused before any box is typed into: only the record and why.
        for (std::string& cell : row) cell.clear();
        row[InputColumnOf(calculator_)].assign(text);
        if (calculator_ == Calculator::DslamVlan) row[0].assign(dslamVlan_);
        row[4].assign(kStrictRefusal);
        return {false};
    }
    const std::string_view fault = Press(text);
    const ShownBoxes shown = ShownBoxesOf(calculator_);
    // The DSLAM calculator has no port number or offset box, so its first two columns are the two
    // VLAN texts.
    if (calculator_ == Calculator::DslamVlan) {
        row[0].assign(dslamVlan_);
        row[1].assign(text);
    } else {
        row[0].assign(text);
        row[1].assign(fields_.WrittenText(shown[0]));
    }
    // A box the press did not write comes back as empty text.
    row[2].assign(fields_.WrittenText(shown[1]));
    row[3].assign(fields_.WrittenText(shown[2]));
    row[4].assign(notices_.Text());
    row[5].assign(fault);
    // Slot and port count as got only when no fault stopped the press and both boxes were written;
    // a press that only showed notices gives false.
    return {fault.empty() && fields_.WasWritten(shown[1]) && fields_.WasWritten(shown[2])};
}

}  // namespace lists
