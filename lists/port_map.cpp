// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "lists/port_map.h"

#include <algorithm>
#include <charconv>

#include "lists/whole_range.h"

namespace lists {
namespace {

// A slot or port text in the order of its number; a text that is no whole
// number (none of the calculators writes one in the whole range) after every
// number, in the order of its bytes.
struct NumberOrder {
    explicit NumberOrder(std::string_view text) : text(text) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        isNumber = error == std::errc() && end == text.data() + text.size();
    }
    bool operator<(const NumberOrder& other) const {
        if (isNumber != other.isNumber) return isNumber;
        if (isNumber && value != other.value) return value < other.value;
        return text < other.text;
    }
    std::string_view text;
    long long value = 0;
    bool isNumber = false;
};

}  // namespace

PortMap MapPorts(const core::Network& network, std::string_view dslamVlan) {
    RecordCalculation calculation(network, Calculator::DslamVlan, dslamVlan);
    PortMap map;
    ForWholeRange(calculation, [&](const Row& row, RecordOutcome) {
        if (!row[2].empty()) {
            map.rows.push_back(row);
        } else if (map.refusal.empty()) {
            map.refusal = row[4].empty() ? row[5] : row[4];
        }
    });
    if (!map.rows.empty()) map.refusal.clear();
    // The rows come in inner VLAN order, which a stable sort keeps among equals.
    std::stable_sort(map.rows.begin(), map.rows.end(), [](const Row& a, const Row& b) {
        const NumberOrder slotA(a[2]), slotB(b[2]);
        if (slotA < slotB || slotB < slotA) return slotA < slotB;
        return NumberOrder(a[3]) < NumberOrder(b[3]);
    });
    return map;
}

}  // namespace lists
