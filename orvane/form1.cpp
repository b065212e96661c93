// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "orvane/form1.h"

#include <QString>

#include <array>
#include <string_view>

#include "core/built_in_network.h"
#include "core/dslam_vlan.h"
#include "core/port24.h"
#include "core/port48.h"
#include "orvane/form1_definition.h"
#include "ui/click_handlers.h"

// The pictures live in a static library; naming its resources here keeps the
// linker from dropping them from the program.
static void LoadOrvaneAssets() { Q_INIT_RESOURCE(assets); }

namespace orvane {
namespace {

// One handler per button, named after it.
constexpr auto kClickHandlers = std::to_array<ui::ClickHandler<Form1>>({
    {"Command6", &Form1::Command6_Click},   {"Command24", &Form1::Command24_Click},
    {"Command20", &Form1::Command20_Click}, {"Command13", &Form1::Command13_Click},
    {"Command19", &Form1::Command19_Click}, {"Command9", &Form1::Command9_Click},
    {"Command1", &Form1::Command1_Click},   {"Command7", &Form1::Command7_Click},
    {"Command8", &Form1::Command8_Click},   {"Command2", &Form1::Command2_Click},
    {"Command3", &Form1::Command3_Click},   {"Command4", &Form1::Command4_Click},
    {"Command5", &Form1::Command5_Click},   {"Command23", &Form1::Command23_Click},
    {"Command22", &Form1::Command22_Click}, {"Command25", &Form1::Command25_Click},
    {"Command26", &Form1::Command26_Click}, {"Command27", &Form1::Command27_Click},
    {"Command10", &Form1::Command10_Click}, {"Command11", &Form1::Command11_Click},
    {"Command12", &Form1::Command12_Click}, {"Command14", &Form1::Command14_Click},
    {"Command15", &Form1::Command15_Click},
});

// The banners are decoded as the window is built, so their resources come first.
const ui::WindowDefinition& DefinitionWithItsPictures() {
    // The order is the point: assets first, then the definition. Because this runs inside the
    // base-class initializer, it happens before ProgramForm receives the definition.
    LoadOrvaneAssets();
    return Form1Definition();
}

}  // namespace

// network_ is set after the base, so ProgramForm's constructor cannot use it; network must not be
// null, since Command9_Click dereferences it.
Form1::Form1(std::shared_ptr<const core::Network> network)
    : ProgramForm(DefinitionWithItsPictures(), kProgramTitle), network_(std::move(network)) {
    // Owned here, not by the toolkit: closing the window leaves the pages and
    // this object alone.
    window_->setAttribute(Qt::WA_DeleteOnClose, false);
    // Each entry of kClickHandlers pairs a button name with a member called on *this; a new button
    // needs a member here, in the header and in the table.
    ui::ConnectClickHandlers<Form1>(*window_, *this, kClickHandlers);
}

// Delegates to the network constructor, so both paths build the window the same way.
Form1::Form1() : Form1(core::SharedBuiltInNetwork()) {}

Form1::~Form1() = default;

// Read-only access to the registry behind the pages the reference buttons open.
const ReferencePageRegistry& Form1::Pages() const { return pages_; }

// One line a handler, each calling one operation.
// clang-format off
void Form1::Command6_Click() { core::CalculateVlan48(window_->Fields(), variables_.port48); }
// Command24 and Command6 both take variables_.port48, so what one click keeps is what the other
// starts from.
void Form1::Command24_Click() { core::CalculateDirectPort(window_->Fields(), variables_.port48); }
// The clear handlers get only the fields, so kept integers such as port48 survive a clear.
void Form1::Command20_Click() { core::ClearPort48(window_->Fields()); }
// The 24-port calculation also gets the window's notice, which the 48-port ones do not.
void Form1::Command13_Click() { core::CalculatePort24(window_->Fields(), window_->Notice(), variables_.port24); }
void Form1::Command19_Click() { core::ClearPort24(window_->Fields()); }
// Works from *network_ and passes dslamVlan and innerOffset, which stay in variables_ between
// clicks.
void Form1::Command9_Click() { core::CalculateFromDslamVlan(*network_, window_->Fields(), window_->Notice(), variables_.dslamVlan, variables_.innerOffset); }
// The reference-page handlers each pass their own button name, so renaming a button means changing
// it here as well as in kClickHandlers.
void Form1::Command1_Click() { pages_.ShowReferencePage(PageOpenedBy("Command1")); }
void Form1::Command7_Click() { pages_.ShowReferencePage(PageOpenedBy("Command7")); }
void Form1::Command8_Click() { pages_.ShowReferencePage(PageOpenedBy("Command8")); }
void Form1::Command2_Click() { pages_.ShowReferencePage(PageOpenedBy("Command2")); }
void Form1::Command3_Click() { pages_.ShowReferencePage(PageOpenedBy("Command3")); }
void Form1::Command4_Click() { pages_.ShowReferencePage(PageOpenedBy("Command4")); }
void Form1::Command5_Click() { pages_.ShowReferencePage(PageOpenedBy("Command5")); }
void Form1::Command23_Click() { pages_.ShowReferencePage(PageOpenedBy("Command23")); }
void Form1::Command22_Click() { pages_.ShowReferencePage(PageOpenedBy("Command22")); }
void Form1::Command25_Click() { pages_.ShowReferencePage(PageOpenedBy("Command25")); }
void Form1::Command26_Click() { pages_.ShowReferencePage(PageOpenedBy("Command26")); }
void Form1::Command27_Click() { pages_.ShowReferencePage(PageOpenedBy("Command27")); }
void Form1::Command10_Click() { pages_.ShowReferencePage(PageOpenedBy("Command10")); }
void Form1::Command11_Click() { pages_.ShowReferencePage(PageOpenedBy("Command11")); }
void Form1::Command12_Click() { pages_.ShowReferencePage(PageOpenedBy("Command12")); }
void Form1::Command14_Click() { pages_.ShowReferencePage(PageOpenedBy("Command14")); }
void Form1::Command15_Click() { pages_.ShowReferencePage(PageOpenedBy("Command15")); }
// clang-format on

}  // namespace orvane
