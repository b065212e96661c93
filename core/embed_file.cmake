# SPDX-FileCopyrightText: 2026 The vlan-tools developers
# SPDX-License-Identifier: MIT

# Writes a C++ source whose FUNCTION returns the bytes of INPUT exactly, as a
# std::string_view, declared in HEADER.
#
#   cmake -DINPUT=... -DOUTPUT=... -DHEADER=core/x.h -DFUNCTION=core::Name -P embed_file.cmake
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "^(.*)::([^:]+)$" "\\1" namespace "${FUNCTION}")
string(REGEX REPLACE "^(.*)::([^:]+)$" "\\2" name "${FUNCTION}")
file(WRITE "${OUTPUT}.new" "// Written by embed_file.cmake from ${INPUT}.
#include \"${HEADER}\"

namespace ${namespace} {
namespace {
constexpr unsigned char kBytes[] = {${bytes}0};
}  // namespace

std::string_view ${name}() { return {reinterpret_cast<const char*>(kBytes), ${size}}; }

}  // namespace ${namespace}
")
# Unchanged bytes keep the old file, and with it the object compiled from it.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
