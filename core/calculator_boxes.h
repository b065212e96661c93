// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <string_view>

namespace core {

// A text box of orvane's calculators and the text it opens with.
struct CalculatorBox {
    std::string_view name;
    std::string_view openingText;
};

// The calculators' thirteen boxes: orvane's window opens with these texts,
// and the web edition's boxes open with them too, so both show the same
// after the same typing and presses.
// clang-format off
inline constexpr std::array<CalculatorBox, 13> kCalculatorBoxes = {{
    {"Text1", ""},   {"Text2", " "},  {"Text3", " "},  {"Text4", " "},  {"Text5", " "},
    {"Text6", ""},   {"Text7", " "},  {"Text8", " "},  {"Text9", " "},  {"Text10", " "},
    {"Text11", ""},  {"Text12", ""},  {"Text13", ""},
}};
// clang-format on

// The text the box opens with; "" for a name that is not a calculator box.
constexpr std::string_view OpeningText(std::string_view box) {
    for (const CalculatorBox& b : kCalculatorBoxes) {
        if (b.name == box) return b.openingText;
    }
    return {};
}

}  // namespace core
