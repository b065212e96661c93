// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/fields.h"
#include "core/network.h"

namespace web {

// The page's calculators as one window, as orvane keeps it: thirteen boxes
// that open with the window's texts and keep what was written into them,
// and the window's own integers, which live from one press to the next.
class CalculatorPage {
public:
    CalculatorPage();

    // What one press came to.
    struct Outcome {
        std::map<std::string, std::string, std::less<>> boxes;  // every box's text after it
        std::vector<std::string> notices;                       // the notices it showed, in order
        std::string fault;                                      // the warning of the fault that stopped it, or ""
    };

    // The boxes the user typed into take their texts (box name to text),
    // then the operation runs as its button's click would: "CalculateVlan48",
    // "CalculateDirectPort", "ClearPort48", "CalculatePort24", "ClearPort24"
    // or "CalculateFromDslamVlan". An unknown operation does nothing.
    Outcome Press(std::string_view operation, const std::map<std::string, std::string, std::less<>>& typed);

    // The boxes as they stand.
    const std::map<std::string, std::string, std::less<>>& Boxes() const { return fields_.Boxes(); }

    // The DSLAM VLAN calculator works from this network from now on, the
    // built-in one until another is given. A network that was refused makes
    // each of its presses show the refusal, as orvane does.
    void UseNetwork(std::shared_ptr<const core::Network> network) { network_ = std::move(network); }

private:
    std::shared_ptr<const core::Network> network_;
    core::MemoryFields fields_;
    std::int16_t port48_ = 0;
    std::int16_t port24_ = 0;
    std::int16_t dslamVlan_ = 0;
    std::int16_t innerOffset_ = 0;
};

}  // namespace web
