// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <span>
#include <string_view>

#include "ui/window.h"

namespace ui {

// A button of a window and the member of Form that runs on its click.
template <class Form>
struct ClickHandler {
    std::string_view button;
    void (Form::*handler)();
};

// Runs each button's handler on form when the button is clicked.
template <class Form>
void ConnectClickHandlers(Window& window, Form& form, std::span<const ClickHandler<Form>> handlers) {
    for (const ClickHandler<Form>& entry : handlers) {
        window.OnClick(entry.button, [&form, handler = entry.handler] { (form.*handler)(); });
    }
}

}  // namespace ui
