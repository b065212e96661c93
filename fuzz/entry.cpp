// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// libFuzzer entry of one target, chosen by FUZZ_TARGET_NAME at build time.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "fuzz/checks.h"
#include "fuzz/targets.h"

namespace {

// The target is looked up once, on the first input, and kept in a static; a name that matches no
// target aborts there instead of letting every input pass unchecked.
const fuzz::Target& ThisTarget() {
    static const fuzz::Target* const target = fuzz::FindTarget(FUZZ_TARGET_NAME);
    if (target == nullptr) {
        std::fprintf(stderr, "no fuzz target named %s\n", FUZZ_TARGET_NAME);
        std::abort();
    }
    return *target;
}

}  // namespace

// Every exception that leaves the target becomes an abort, so libFuzzer stores the input as a
// crash; the printed prefix tells a broken property apart from any other exception, and the
// catch-all covers throws of types outside std::exception.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        ThisTarget().run(bytes);
    } catch (const fuzz::CheckFailure& failure) {
        std::fprintf(stderr, "property broken: %s\n", failure.what());
        std::abort();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "unexpected exception: %s\n", e.what());
        std::abort();
    } catch (...) {
        std::fprintf(stderr, "unexpected exception of unknown type\n");
        std::abort();
    }
    return 0;
}
