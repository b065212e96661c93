// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// Writes the network file the benchmarks read: 2,000 entries, the built-in
// network's own first (so that its DSLAM VLANs answer as built in), then
// DSLAM VLANs of every layout on the free numbers, one in five laid out in
// twelve bands, and one DSLAM of a thousand bands. The same file every time.
// Then reads it as the programs do at start, again and again, and prints how
// long a reading takes as a bench/report.h figure.
//
//   network_fixture FILE
#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/report.h"
#include "core/built_in_network.h"
#include "core/network.h"
#include "core/network_file.h"

namespace {

constexpr int kEntries = 2000;
constexpr const char* kRules[] = {"mod48-1", "mod48", "mod24-1", "mod24"};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: network_fixture FILE\n");
        return 2;
    }
    const core::Network& builtIn = core::BuiltInNetwork();
    std::string text(core::BuiltInNetworkText());
    int entries = static_cast<int>(builtIn.Dslams().size());
    for (int vlan = 1; vlan <= core::kHighestVlan && entries < kEntries; ++vlan) {
        if (builtIn.Find(vlan) != nullptr) continue;
        const std::string name = fmt::format("Exchange {} DSLAM-{}", vlan % 97, vlan);
        if (entries == kEntries - 1) {
            for (int band = 0; band < 1000; ++band) {
                const int first = 1 + band * 4;
                fmt::format_to(std::back_inserter(text), "{},{},bands,{},{},{},{}\n", vlan, name, first, first + 3,
                               band % 100, kRules[band % 4]);
            }
        } else if (vlan % 5 == 0) {
            for (int band = 0; band < 12; ++band) {
                const int first = 127 + band * 48;
                fmt::format_to(std::back_inserter(text), "{},{},bands,{},{},{},{}\n", vlan, name, first, first + 47,
                               band, kRules[(vlan + band) % 4]);
            }
        } else {
            fmt::format_to(std::back_inserter(text), "{},{},{},,,,\n", vlan, name, vlan % 2 ? "48-port" : "24-port");
        }
        ++entries;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr || std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fclose(out) != 0) {
        std::fprintf(stderr, "network_fixture: cannot write %s\n", argv[1]);
        return 2;
    }
    std::vector<double> readings;
    for (int run = 0; run < 50; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const core::Network network = core::ReadNetworkFile(argv[1]);
        readings.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (!network.Usable() || network.Dslams().size() != kEntries) {
            std::fprintf(stderr, "network_fixture: %s is not read back whole: %s\n", argv[1],
                         network.Refusal().c_str());
            return 2;
        }
    }
    bench::PrintFigure("reading the 2,000-entry network file, in process", "ms", bench::Summarise(readings));
    return 0;
}
