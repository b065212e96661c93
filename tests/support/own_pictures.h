// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

#ifndef ORVANE_OWN_PICTURES
#define ORVANE_OWN_PICTURES ""
#endif

namespace test_support {

// Whether the build put an operator's own picture (ORVANE_PAGE_PICTURES) in
// the place of this rendered one (":/orvane/form9.jpg"). What the tests check
// of the rendered pictures, their sizes and twins and what they show, holds
// for those only: an operator's picture may be any size, with or without a twin.
inline bool IsOperatorsPicture(std::string_view resource) {
    const std::string_view file = resource.substr(resource.rfind('/') + 1);
    std::string_view own = ORVANE_OWN_PICTURES;  // "form9.jpg,form11.jpg"
    while (!own.empty()) {
        const std::size_t comma = own.find(',');
        if (own.substr(0, comma) == file) return true;
        own = comma == std::string_view::npos ? std::string_view() : own.substr(comma + 1);
    }
    return false;
}

}  // namespace test_support
