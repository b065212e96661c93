// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "lists/window_fields.h"

namespace lists {

std::size_t WindowFields::Slot(std::string_view box) {
    // "Text" and one or two digits; the operations name no other box.
    if (box.size() < 5 || box.size() > 6 || box.substr(0, 4) != "Text") return 0;
    std::size_t number = 0;
    for (const char c : box.substr(4)) {
        if (c < '0' || c > '9') return 0;
        number = number * 10 + static_cast<std::size_t>(c - '0');
    }
    // Every name outside Text1 to Text13 lands in slot 0, one spare box that they all share.
    return number < kBoxes ? number : 0;
}

void WindowFields::Open() {
    // Clearing keeps each string's buffer, and resetting written_ here stops marks from carrying
    // over from one record to the next.
    for (std::string& text : texts_) text.clear();
    written_ = 0;
}

// Type sets no written bit, so a typed box still shows empty in the output unless the operation
// writes it.
void WindowFields::Type(std::string_view box, std::string_view text) { texts_[Slot(box)].assign(text); }

std::string WindowFields::Read(std::string_view box) const { return texts_[Slot(box)]; }

void WindowFields::Write(std::string_view box, std::string_view text) {
    const std::size_t slot = Slot(box);
    texts_[slot].assign(text);
    written_ |= 1u << slot;
}

bool WindowFields::WasWritten(std::string_view box) const { return (written_ & (1u << Slot(box))) != 0; }

std::string_view WindowFields::WrittenText(std::string_view box) const {
    return WasWritten(box) ? std::string_view(texts_[Slot(box)]) : std::string_view();
}

}  // namespace lists
