// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

// The calculators' notice texts, exactly as the user sees them.
namespace core {

// A VLAN box that is blank, zero or does not begin with a number.
inline constexpr std::string_view kVerifyInputNotice = "Please verify the input";
// Informs only: the calculation goes on once it is dismissed.
inline constexpr std::string_view kSecondFrameNotice = "Port Particulars falls in Second Frame";
inline constexpr std::string_view kInvalidDslamVlanNotice = "Enter the Valid DSLAM VLAN";
inline constexpr std::string_view kInvalidInnerVlanNotice = "Please enter the Valid Inner VLAN !!!....";

}  // namespace core
