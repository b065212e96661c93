// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/network.h"
#include "core/notice.h"
#include "lists/window_fields.h"

namespace lists {

// The calculators a record can go through, by their command names.
enum class Calculator {
    Vlan48,      // "48":    CalculateVlan48, the VLAN in Text2
    DirectPort,  // "port":  CalculateDirectPort, the port number in Text12
    Port24,      // "24":    CalculatePort24, the VLAN ID in Text7
    DslamVlan,   // "dslam": CalculateFromDslamVlan, the inner VLAN in Text6
};

// The calculator of a command name ("48", "port", "24", "dslam").
std::optional<Calculator> CalculatorNamed(std::string_view name);

// Every calculator shows six columns.
inline constexpr std::size_t kColumnCount = 6;
using Row = std::array<std::string, kColumnCount>;

// The names of a calculator's columns, and which of them holds the record's
// own text (the inner VLAN for the DSLAM calculator, else the first).
std::span<const std::string_view, kColumnCount> ColumnNamesOf(Calculator calculator);
std::size_t InputColumnOf(Calculator calculator);

// The notice of a record that --strict refuses.
inline constexpr std::string_view kStrictRefusal = "not a whole number from 1 to 4094";

// Whether text is what --strict lets through: digits making a number from 1
// to 4094, with blanks (spaces, tabs) around them.
bool IsStrictVlan(std::string_view text);

// Whether a record got its slot and port.
struct RecordOutcome {
    bool gotSlotAndPort = false;
};

// Runs records through one calculator exactly as a freshly opened window
// would take them: the record's text typed into the input box, one press,
// then the boxes' texts read off. Notices and faults never stop the next
// record; they are part of the row.
class RecordCalculation {
public:
    // network: what the DSLAM calculator works from; it must outlive this.
    // dslamVlan: the text of Text1 for every record of the DSLAM calculator.
    // strict: a record that is not a whole number from 1 to 4094 in digits is
    // refused before it reaches the calculator (--strict).
    RecordCalculation(const core::Network& network, Calculator calculator, std::string_view dslamVlan = {},
                      bool strict = false);
    // The same on the built-in network.
    RecordCalculation(Calculator calculator, std::string_view dslamVlan = {}, bool strict = false);

    // Fills row with the record's texts: its own text, the boxes the
    // operation wrote (empty where it did not write), the notices it would
    // have shown joined by " | ", and the fault that stopped it, if any.
    RecordOutcome Run(std::string_view text, Row& row);

private:
    // Collects the notices of one press instead of showing them.
    class JoinedNotices final : public core::ShowNotice {
    public:
        void Clear() { text_.clear(); }
        const std::string& Text() const { return text_; }
        void operator()(std::string_view text) override;

    private:
        std::string text_;
    };

    std::string_view Press(std::string_view text);

    const core::Network& network_;
    Calculator calculator_;
    std::string dslamVlan_;
    bool strict_;
    WindowFields fields_;
    JoinedNotices notices_;
};

}  // namespace lists
