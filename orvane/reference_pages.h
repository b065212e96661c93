// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>

#include <memory>
#include <string_view>
#include <vector>

#include "orvane/page_definitions.h"
#include "ui/window.h"
#include "ui/window_definition.h"

namespace orvane {

// One reference page: its fixed definition and, while the user has it open,
// its window. The window, and with it the decoded picture, is built afresh
// each time the page is opened and freed when the user closes it.
class ReferencePage {
public:
    explicit ReferencePage(const ui::WindowDefinition& definition);
    ~ReferencePage();
    ReferencePage(const ReferencePage&) = delete;
    ReferencePage& operator=(const ReferencePage&) = delete;

    // Opens the window maximised, or brings the open one to the front.
    void Show();

    // The page's window while it is open, else nullptr.
    ui::Window* OpenWindow() const;

private:
    const ui::WindowDefinition& definition_;
    QPointer<ui::Window> window_;
};

// One slot per page, filled on the page's first use and kept for the rest of
// the run.
class ReferencePageRegistry {
public:
    ReferencePageRegistry();
    ~ReferencePageRegistry();
    ReferencePageRegistry(const ReferencePageRegistry&) = delete;
    ReferencePageRegistry& operator=(const ReferencePageRegistry&) = delete;

    // Shows the named page ("Form11") modeless and without an owner.
    void ShowReferencePage(std::string_view page);

    // Whether the named page has been used yet, and its window while open.
    bool IsCreated(std::string_view page) const;
    ui::Window* OpenWindow(std::string_view page) const;

private:
    // As many as the page table has, in its order.
    std::vector<std::unique_ptr<ReferencePage>> slots_;
};

}  // namespace orvane
