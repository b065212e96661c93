// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "orvane/reference_pages.h"

#include <QString>

#include <cstdlib>

#include "orvane/program_title.h"

namespace orvane {
namespace {

// The slot of a page name; the names are fixed, so an unknown one is a
// programming error.
std::size_t SlotOf(std::string_view page) {
    const ui::WindowDefinition* const definition = FindReferencePage(page);
    if (definition == nullptr) {
        std::abort();
    }
    return static_cast<std::size_t>(definition - ReferencePageDefinitions().data());
}

}  // namespace

ReferencePage::ReferencePage(const ui::WindowDefinition& definition) : definition_(definition) {}

// A page still open when its object goes (the end of a run) closes with it.
ReferencePage::~ReferencePage() { delete window_.data(); }

void ReferencePage::Show() {
    if (!OpenWindow()) {
        // A window the user closed may still await its deferred deletion; it
        // is gone for good, so the page gets a fresh one.
        window_ = new ui::Window(definition_, QString::fromLatin1(kProgramTitle));
        window_->setAttribute(Qt::WA_DeleteOnClose);
    }
    window_->ShowAndActivate();
}

ui::Window* ReferencePage::OpenWindow() const { return window_ && window_->isVisible() ? window_.data() : nullptr; }

ReferencePageRegistry::ReferencePageRegistry() : slots_(ReferencePageDefinitions().size()) {}
ReferencePageRegistry::~ReferencePageRegistry() = default;

void ReferencePageRegistry::ShowReferencePage(std::string_view page) {
    const std::size_t index = SlotOf(page);
    std::unique_ptr<ReferencePage>& slot = slots_[index];
    if (!slot) {
        slot = std::make_unique<ReferencePage>(ReferencePageDefinitions()[index]);
    }
    slot->Show();
}

bool ReferencePageRegistry::IsCreated(std::string_view page) const { return slots_[SlotOf(page)] != nullptr; }

ui::Window* ReferencePageRegistry::OpenWindow(std::string_view page) const {
    const std::unique_ptr<ReferencePage>& slot = slots_[SlotOf(page)];
    return slot ? slot->OpenWindow() : nullptr;
}

}  // namespace orvane
