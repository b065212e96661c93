// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "core/network.h"

#include <algorithm>

namespace core {
namespace {

// The offset is the inner VLAN less this.
constexpr int kInnerOffsetBase = 127;

}  // namespace

Network::Network(std::vector<Dslam> dslams) : dslams_(std::move(dslams)), entryOf_(kHighestVlan + 1, 0) {
    bandsInOrder_.reserve(dslams_.size());
    for (std::size_t entry = 0; entry < dslams_.size(); ++entry) {
        const Dslam& dslam = dslams_[entry];
        for (int vlan = dslam.firstVlan; vlan <= dslam.lastVlan; ++vlan) {
            entryOf_[static_cast<std::size_t>(vlan)] = static_cast<std::uint16_t>(entry + 1);
        }
        std::vector<Band> ordered = dslam.bands;
        std::sort(ordered.begin(), ordered.end(),
                  [](const Band& a, const Band& b) { return a.firstInner < b.firstInner; });
        bandsInOrder_.push_back(std::move(ordered));
    }
}

Network Network::Refused(std::string refusal) {
    Network network(std::vector<Dslam>{});
    network.refusal_ = std::move(refusal);
    return network;
}

const Dslam* Network::Find(int dslamVlan) const {
    if (dslamVlan < 1 || dslamVlan > kHighestVlan) return nullptr;
    const std::uint16_t entry = entryOf_[static_cast<std::size_t>(dslamVlan)];
    return entry == 0 ? nullptr : &dslams_[entry - 1];
}

const Band* Network::FindBand(const Dslam& dslam, std::int16_t innerOffset) const {
    const std::vector<Band>& bands = bandsInOrder_[static_cast<std::size_t>(&dslam - dslams_.data())];
    const int inner = innerOffset + kInnerOffsetBase;
    // The last band that starts at or below the inner VLAN is the only one
    // that can hold it: bands of one entry never overlap.
    const auto after = std::upper_bound(bands.begin(), bands.end(), inner,
                                        [](int value, const Band& band) { return value < band.firstInner; });
    if (after == bands.begin()) return nullptr;
    const Band& band = *(after - 1);
    return inner <= band.lastInner ? &band : nullptr;
}

}  // namespace core
