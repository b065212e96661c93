// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <charconv>
#include <string_view>

#include "core/network.h"
#include "lists/calculation.h"

namespace lists {

// Runs every number from 1 to 4094, ascending, through the calculation, as
// its record's text; visit(row, outcome) sees each row. Trying the whole
// range is what makes find and the port map exact.
template <class Visit>
void ForWholeRange(RecordCalculation& calculation, Visit&& visit) {
    Row row;
    for (int vlan = 1; vlan <= core::kHighestVlan; ++vlan) {
        char digits[8];
        const auto [end, error] = std::to_chars(digits, digits + sizeof digits, vlan);
        (void)error;  // four digits fit
        const RecordOutcome outcome =
            calculation.Run(std::string_view(digits, static_cast<std::size_t>(end - digits)), row);
        visit(row, outcome);
    }
}

}  // namespace lists
