// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include <memory>

#include "tandrel/form1.h"
#include "ui/application.h"

int main(int argc, char** argv) {
    // The factory creates and shows the form, then returns it to RunProgram as a
    // std::unique_ptr<QObject>.
    return ui::RunProgram(argc, argv, tandrel::kProgramTitle, [] {
        auto form = std::make_unique<tandrel::Form1>();
        form->Show();
        return std::unique_ptr<QObject>(std::move(form));
    });
}
