// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// A seeded random network, written as an operator or a spreadsheet might
// write it, read by the reader and worked by the DSLAM VLAN calculator,
// against a small model of the same network kept here.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/dslam_vlan.h"
#include "core/network_file.h"
#include "tests/support/sanitizer_build.h"

namespace {

// splitmix64, so that the network is the same with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    bool OneIn(int n) { return Below(n) == 0; }

private:
    std::uint64_t state_;
};

enum class Kind { Ports48, Ports24, Bands };

struct ModelBand {
    int first = 0;
    int last = 0;
    int slot = 0;
    int modulus = 48;
    bool lessOne = false;
};

struct ModelEntry {
    int first = 0;
    int last = 0;
    std::string name;
    Kind kind = Kind::Ports48;
    std::vector<ModelBand> bands;
};

// What the window shows: the notices, then the slot and port boxes ("" when
// not written). The notice texts are written out again as the oracle.
struct Shown {
    std::vector<std::string> notices;
    std::string slot;
    std::string port;
    bool operator==(const Shown&) const = default;
};

Shown ModelPress(const std::vector<ModelEntry>& entries, int dslamVlan, int innerVlan) {
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [&](const ModelEntry& e) { return e.first <= dslamVlan && dslamVlan <= e.last; });
    if (entry == entries.end()) return {{"Enter the Valid DSLAM VLAN"}, "", ""};
    const int offset = innerVlan - 127;  // C++ division truncates toward zero, as the window does
    switch (entry->kind) {
    case Kind::Ports48: return {{}, std::to_string(offset / 48 + 1), std::to_string(offset % 48)};
    case Kind::Ports24: {
        std::vector<std::string> notices;
        if (innerVlan >= 511) notices.emplace_back("Port Particulars falls in Second Frame");
        return {notices, std::to_string(offset / 24 + 1), std::to_string(offset % 24)};
    }
    case Kind::Bands:
        for (const ModelBand& band : entry->bands) {
            if (band.first <= innerVlan && innerVlan <= band.last) {
                return {{}, std::to_string(band.slot), std::to_string(offset % band.modulus - (band.lessOne ? 1 : 0))};
            }
        }
        return {{"Please enter the Valid Inner VLAN !!!...."}, "", ""};
    }
    return {};
}

class Notices final : public core::ShowNotice {
public:
    void operator()(std::string_view text) override { texts.emplace_back(text); }
    std::vector<std::string> texts;
};

Shown Press(const core::Network& network, int dslamVlan, int innerVlan) {
    core::MemoryFields fields{{"Text1", std::to_string(dslamVlan)}, {"Text6", std::to_string(innerVlan)}};
    Notices notices;
    std::int16_t dslam = 0;
    std::int16_t offset = 0;
    core::CalculateFromDslamVlan(network, fields, notices, dslam, offset);
    return {notices.texts, fields.Read("Text11"), fields.Read("Text13")};
}

// Names as operators give them: plain, empty, with commas, quotes, line
// breaks, blanks at either end and letters beyond ASCII.
constexpr std::array<std::string_view, 8> kNames = {
    "OKP-480", "", "Lawspet-480, north", "Rao \"new\" cabinet", "two\nlines", " Bahour ", "Pondichéry-120", "#7",
};

std::vector<ModelEntry> RandomEntries(Random& random) {
    std::vector<ModelEntry> entries;
    int vlan = 1 + random.Below(20);
    while (vlan <= 4094) {
        ModelEntry entry;
        entry.first = vlan;
        entry.last = std::min(4094, vlan + (random.OneIn(3) ? random.Below(40) : 0));
        entry.name = kNames[static_cast<std::size_t>(random.Below(kNames.size()))];
        entry.kind = static_cast<Kind>(random.Below(3));
        if (entry.kind == Kind::Bands) {
            // Touching bands, bands one apart and bands far apart; now and
            // then a DSLAM with very many.
            const int count = random.OneIn(10) ? 200 + random.Below(200) : 1 + random.Below(20);
            int start = 1 + random.Below(300);
            for (int i = 0; i < count; ++i) {
                const int last = start + random.Below(random.OneIn(2) ? 8 : 60);
                if (last > 4094) break;
                entry.bands.push_back({start, last, random.Below(100), random.OneIn(2) ? 48 : 24, random.OneIn(2)});
                const int gap = random.OneIn(2) ? 0 : random.OneIn(2) ? 1 : random.Below(500);
                start = last + 1 + gap;
            }
            if (entry.bands.empty()) entry.bands.push_back({4094, 4094, 0, 24, false});
        }
        entries.push_back(entry);
        vlan = entry.last + 1 + (random.OneIn(2) ? 0 : random.Below(200));
    }
    return entries;
}

// Numbers now and then with leading zeros, names quoted when they must be and
// now and then when they need not, each line with LF or CR LF, the bands of
// a DSLAM spread among the other lines, with comments and blank lines.
std::string FileOf(const std::vector<ModelEntry>& entries, Random& random) {
    const auto number = [&](int n) { return (random.OneIn(8) ? "0" : "") + std::to_string(n); };
    const auto field = [&](const std::string& text) {
        if (text.find_first_of(",\"\n") == std::string::npos && !random.OneIn(4)) return text;
        std::string quoted = "\"";
        for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        return quoted + "\"";
    };
    std::vector<std::string> lines;
    for (const ModelEntry& entry : entries) {
        std::string start = number(entry.first);
        if (entry.last != entry.first) start += "-" + number(entry.last);
        start += "," + field(entry.name) + ",";
        switch (entry.kind) {
        case Kind::Ports48: lines.push_back(start + "48-port,,,,"); break;
        case Kind::Ports24: lines.push_back(start + "24-port,,,,"); break;
        case Kind::Bands:
            for (const ModelBand& band : entry.bands) {
                lines.push_back(start + "bands," + number(band.first) + "," + number(band.last) + "," +
                                number(band.slot) + ",mod" + std::to_string(band.modulus) + (band.lessOne ? "-1" : ""));
            }
            break;
        }
    }
    for (std::size_t i = lines.size(); i > 1; --i) {
        std::swap(lines[i - 1], lines[static_cast<std::size_t>(random.Below(static_cast<int>(i)))]);
    }
    std::string text = random.OneIn(2) ? "\xEF\xBB\xBF" : "";
    text += "dslam_vlan,name,layout,first_inner_vlan,last_inner_vlan,slot,port\n";
    for (const std::string& line : lines) {
        if (random.OneIn(20)) text += "# a comment with \"a quote\n";
        if (random.OneIn(20)) text += "\n";
        text += line + (random.OneIn(2) ? "\r\n" : "\n");
    }
    return text;
}

TEST(RandomNetwork, WorksAsItsModelForEveryDslamVlan) {
    constexpr std::uint64_t kSeed = 20261224;
    Random random(kSeed);
    const std::vector<ModelEntry> entries = RandomEntries(random);
    const std::string text = FileOf(entries, random);
    const core::Network network = core::ReadNetwork(text, "random.csv");
    ASSERT_TRUE(network.Usable()) << network.Refusal() << " (seed " << kSeed << ")";
    // Printed and read back, it is the same network.
    const core::Network again = core::ReadNetwork(core::NetworkFileText(network), "printed.csv");
    ASSERT_TRUE(again.Usable()) << again.Refusal();
    EXPECT_EQ(core::NetworkFileText(again), core::NetworkFileText(network));

    std::size_t differences = 0;
    const auto check = [&](const core::Network& worked, int dslamVlan, int innerVlan) {
        if (Press(worked, dslamVlan, innerVlan) == ModelPress(entries, dslamVlan, innerVlan)) return;
        if (++differences <= 10) {
            ADD_FAILURE() << "DSLAM VLAN " << dslamVlan << ", inner VLAN " << innerVlan << ": not as the model";
        }
    };
    // Every DSLAM VLAN, at inner VLANs where the layouts change their answer.
    for (int dslamVlan = 1; dslamVlan <= 4094; dslamVlan += test_support::kUnderAddressSanitizer ? 7 : 1) {
        for (const int innerVlan : {1, 126, 127, 128, 510, 511, 4094}) {
            check(network, dslamVlan, innerVlan);
            check(again, dslamVlan, innerVlan);
        }
    }
    // One DSLAM VLAN of each entry, at every inner VLAN (under AddressSanitizer,
    // at a sample of them: every 29th, from a different start for each entry).
    const int step = test_support::kUnderAddressSanitizer ? 29 : 1;
    for (const ModelEntry& entry : entries) {
        const int dslamVlan = entry.first + random.Below(entry.last - entry.first + 1);
        for (int innerVlan = 1 + random.Below(step); innerVlan <= 4094; innerVlan += step) {
            check(network, dslamVlan, innerVlan);
        }
    }
    EXPECT_EQ(differences, 0u) << "seed " << kSeed;
}

}  // namespace
