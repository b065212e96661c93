// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>

#include <memory>

#include "ui/window.h"
#include "ui/window_definition.h"

namespace ui {

// What stands behind a program's main window: the window, built from its
// definition, and the integers (Variables, all 0 at first) that its
// operations keep from one click to the next. The window is owned here for
// the whole run; closing it hides it.
template <class WindowVariablesType>
class ProgramForm : public QObject {
public:
    using Variables = WindowVariablesType;

    // Shows the window in its designed state, or brings it to the front.
    void Show() { window_->ShowAndActivate(); }

    ui::Window& Window() { return *window_; }
    const Variables& WindowVariables() const { return variables_; }

protected:
    ProgramForm(const WindowDefinition& definition, const char* programTitle)
        : window_(std::make_unique<ui::Window>(definition, QString::fromLatin1(programTitle))) {}

    std::unique_ptr<ui::Window> window_;
    Variables variables_;
};

}  // namespace ui
