// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

namespace test_support {

// Whether this build runs under AddressSanitizer: unoptimised, some hundred
// times slower on the calculators (a sweep there, which looks for faults of
// memory rather than of results, may take a sample of its range), and with a
// quarantine that holds freed memory back.
inline constexpr bool kUnderAddressSanitizer =
#if defined(__SANITIZE_ADDRESS__)
    true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    true;
#else
    false;
#endif
#else
    false;
#endif

}  // namespace test_support
