// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

// Properties of vlan-slot's record reader that must hold for any input.
namespace fuzz {

// Cutting the input after its complete records and reading the two parts
// gives the records of the whole, in lines and in CSV with each delimiter;
// and every CSV record's fields, written out as CSV and split again, come
// back the same.
void CheckRecords(std::string_view bytes);

}  // namespace fuzz
