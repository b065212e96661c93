// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "ui/line_edit_fields.h"

#include <QtDebug>

namespace ui {
namespace {

// The name is passed with its length because a string_view need not end in a null.
void WarnUnknown(std::string_view box) {
    qWarning("the window has no text box %.*s", static_cast<int>(box.size()), box.data());
}

}  // namespace

LineEditFields::LineEditFields(std::map<std::string, QLineEdit*, std::less<>> boxes) : boxes_(std::move(boxes)) {}

// A box the window lacks reads as an empty string after a warning, so a wrong name gives an empty
// field rather than a failure.
std::string LineEditFields::Read(std::string_view box) const {
    const auto found = boxes_.find(box);
    if (found == boxes_.end()) {
        WarnUnknown(box);
        return {};
    }
    return found->second->text().toStdString();
}

// Text for a box the window lacks is dropped after a warning.
void LineEditFields::Write(std::string_view box, std::string_view text) {
    const auto found = boxes_.find(box);
    if (found == boxes_.end()) {
        WarnUnknown(box);
        return;
    }
    found->second->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace ui
