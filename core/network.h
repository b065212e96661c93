// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The network the DSLAM VLAN calculator works from: which DSLAM VLANs exist,
// and how each one's inner VLANs fall on its cards. It is the operator's
// data, read from a network file (network_file.h), or the built-in one.
namespace core {

// DSLAM VLANs and inner VLANs of the network are whole numbers from 1 to this.
inline constexpr int kHighestVlan = 4094;

enum class Layout {
    Ports48,  // "48-port": 48 ports to a slot, slots counted from 1
    Ports24,  // "24-port": 24 ports to a slot, with the zero test and the second-frame notice
    Bands,    // "bands": a table of bands, each with its own slot and port rule
};

// How a band turns the inner offset (the inner VLAN less 127) into the port
// shown: the remainder of the offset divided by 48 or 24, less 1 for some.
enum class PortRule { Mod48Less1, Mod48, Mod24Less1, Mod24 };

// The inner VLANs firstInner..lastInner (both included) sit on one slot.
struct Band {
    std::int16_t firstInner = 0;
    std::int16_t lastInner = 0;
    std::int16_t slot = 0;
    PortRule rule = PortRule::Mod48Less1;
};

// One entry of the network: a DSLAM VLAN, or a range of them laid out alike.
struct Dslam {
    std::int16_t firstVlan = 0;
    std::int16_t lastVlan = 0;
    std::string name;  // shown, never calculated with
    Layout layout = Layout::Ports48;
    std::vector<Band> bands;  // Bands only, in the order they were given
};

// The network in use. A file that could not be used still gives a Network,
// one that holds no DSLAM but the refusal, so that whatever calculates from
// it says what is wrong instead of falling back to other data in silence.
class Network {
public:
    // The entries, checked already: no DSLAM VLAN in two of them, no inner
    // VLAN in two bands of one, every number in its range.
    explicit Network(std::vector<Dslam> dslams);

    // The network of a file that cannot be used, with the one line that says
    // why ("network.csv:12: DSLAM VLAN 3903 is already on line 7").
    static Network Refused(std::string refusal);

    bool Usable() const { return refusal_.empty(); }
    const std::string& Refusal() const { return refusal_; }

    // Every entry, in the order they were given.
    const std::vector<Dslam>& Dslams() const { return dslams_; }

    // The entry that holds the DSLAM VLAN, or nullptr.
    const Dslam* Find(int dslamVlan) const;

    // The band of the entry that holds the inner offset, or nullptr.
    const Band* FindBand(const Dslam& dslam, std::int16_t innerOffset) const;

private:
    std::vector<Dslam> dslams_;
    // DSLAM VLAN -> its entry's index + 1 (0: none), so that a look-up takes
    // the same time however large the network.
    std::vector<std::uint16_t> entryOf_;
    // Each entry's bands ordered by their first inner VLAN, searched by halves.
    std::vector<std::vector<Band>> bandsInOrder_;
    std::string refusal_;
};

}  // namespace core
