// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/fields.h"

namespace lists {

// The text boxes Text1 … Text13 of one window, held in place for one record
// after another: no lookup by name, and once a box's text has grown, no
// allocation for the records after. It remembers which boxes the operation
// wrote, since a box it did not write shows as empty in the output.
//
// The operations read only their input boxes and the boxes they wrote
// themselves earlier in the same click, so the texts a window opens with
// never reach a result; every box starts empty here.
class WindowFields final : public core::FormFields {
public:
    // A freshly opened window: every box empty, none written.
    void Open();

    // What the user typed into a box before pressing the button.
    void Type(std::string_view box, std::string_view text);

    std::string Read(std::string_view box) const override;
    void Write(std::string_view box, std::string_view text) override;

    // The box's text if the operation wrote it, else "".
    std::string_view WrittenText(std::string_view box) const;
    bool WasWritten(std::string_view box) const;

private:
    static constexpr std::size_t kBoxes = 14;  // Text1 … Text13; slot 0 takes any other name
    static std::size_t Slot(std::string_view box);

    std::array<std::string, kBoxes> texts_;
    std::uint32_t written_ = 0;
};

}  // namespace lists
