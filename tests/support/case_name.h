// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace test_support {

// A parameterised case's name from the words that say what it is, kept to
// the letters and digits a test name may hold: "a link to a device" lists as
// alinktoadevice, not as the bytes of its parameter.
inline std::string CaseName(std::string_view what) {
    std::string name;
    for (const char c : what) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    }
    return name;
}

}  // namespace test_support
