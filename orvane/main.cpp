// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "orvane/start.h"
#include "ui/application.h"

int main(int argc, char** argv) {
    return ui::RunProgram(argc, argv, orvane::kProgramTitle,
                          [] { return orvane::StartOrvane(core::XdgEnvironment::OfProcess()); });
}
