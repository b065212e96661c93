// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// The built-in network printed in the file's format (what `vlan-slot network`
// prints) and read back must change no answer: the rows of every DSLAM VLAN
// against every inner VLAN are the same bytes on both. Built natively, with
// libc++ and for WebAssembly, like every test here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/built_in_network.h"
#include "core/network_file.h"
#include "lists/calculation.h"
#include "tests/support/sanitizer_build.h"

namespace {

using lists::Calculator;
using lists::RecordCalculation;

// Every inner VLAN; under AddressSanitizer every 97th, which still reaches
// every band of the built-in network.
constexpr int kInnerVlanStep = test_support::kUnderAddressSanitizer ? 97 : 1;

TEST(BuiltInNetwork, PrintedAndReadBackGivesTheSameRowsForEveryDslamVlanAndInnerVlan) {
    const core::Network& builtIn = core::BuiltInNetwork();
    const core::Network readBack = core::ReadNetwork(core::NetworkFileText(builtIn), "printed.csv");
    ASSERT_TRUE(readBack.Usable()) << readBack.Refusal();
    std::vector<std::string> innerVlans;
    for (int inner = 1; inner <= 4094; inner += kInnerVlanStep) innerVlans.push_back(std::to_string(inner));
    // A row's cells are its bytes: the writers add nothing that depends on the network.
    lists::Row expected;
    lists::Row row;
    int differing = 0;
    for (int dslamVlan = 1; dslamVlan <= 4094; ++dslamVlan) {
        const std::string text = std::to_string(dslamVlan);
        RecordCalculation onBuiltIn(builtIn, Calculator::DslamVlan, text);
        RecordCalculation onReadBack(readBack, Calculator::DslamVlan, text);
        for (const std::string& inner : innerVlans) {
            onBuiltIn.Run(inner, expected);
            onReadBack.Run(inner, row);
            if (row != expected && ++differing <= 5) {
                ADD_FAILURE() << "DSLAM VLAN " << dslamVlan << ", inner VLAN " << inner
                              << ": other texts once printed and read back";
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
