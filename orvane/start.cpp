// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "orvane/start.h"

#include "core/network_in_use.h"

namespace orvane {

std::unique_ptr<Form1> StartOrvane(const core::XdgEnvironment& environment) {
    std::shared_ptr<const core::Network> network = core::NetworkInUse(std::nullopt, environment);
    auto form = std::make_unique<Form1>(network);
    // The window is shown before the notice so that the notice appears over it; an unusable
    // network still opens the window and only adds Refusal's text.
    form->Show();
    if (!network->Usable()) form->Window().Notice()(network->Refusal());
    return form;
}

}  // namespace orvane
