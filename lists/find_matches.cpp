// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "lists/find_matches.h"

#include <charconv>
#include <string>

namespace lists {
namespace {

// The numbers find tries.
constexpr int kFirstVlan = 1;
constexpr int kLastVlan = 4094;

}  // namespace

std::vector<Row> FindMatches(Calculator calculator, std::string_view dslamVlan, std::string_view slot,
                             std::string_view port) {
    RecordCalculation calculation(calculator, dslamVlan);
    std::vector<Row> found;
    Row row;
    for (int vlan = kFirstVlan; vlan <= kLastVlan; ++vlan) {
        char digits[8];
        const auto [end, error] = std::to_chars(digits, digits + sizeof digits, vlan);
        (void)error;  // four digits fit
        const bool shown =
            calculation.Run(std::string_view(digits, static_cast<std::size_t>(end - digits)), row).gotSlotAndPort;
        if (shown && row[2] == slot && row[3] == port) found.push_back(row);
    }
    return found;
}

}  // namespace lists
