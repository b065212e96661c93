// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "lists/find_matches.h"

#include "lists/whole_range.h"

namespace lists {

std::vector<Row> FindMatches(const core::Network& network, Calculator calculator, std::string_view dslamVlan,
                             std::string_view slot, std::string_view port) {
    RecordCalculation calculation(network, calculator, dslamVlan);
    std::vector<Row> found;
    // ForWholeRange visits 1 to 4094 in ascending order, so found keeps that order without a sort.
    ForWholeRange(calculation, [&](const Row& row, RecordOutcome outcome) {
        // Without the outcome check, a refused number's empty slot and port would match a query
        // for an empty slot and port.
        if (outcome.gotSlotAndPort && row[2] == slot && row[3] == port) found.push_back(row);
    });
    return found;
}

}  // namespace lists
