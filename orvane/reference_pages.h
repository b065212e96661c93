// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>

#include <memory>
#include <string_view>
#include <vector>

#include "orvane/own_pages.h"
#include "orvane/page_definitions.h"
#include "ui/window.h"
#include "ui/window_definition.h"

namespace orvane {

// The page's window, not yet shown, with its pictures: the operator's own
// table or picture where there is one, read now, else the built-in one; or in
// the picture's place, why the operator's is refused. Nothing else shows a
// page, so that a page and its screenshot show the same.
std::unique_ptr<ui::Window> BuildPageWindow(const ui::WindowDefinition& page, OwnPages& ownPages);

// One reference page: its fixed definition and, while the user has it open,
// its window. The window, and with it the decoded picture, is built afresh
// each time the page is opened and freed when the user closes it. Where the
// operator keeps a table or a picture of their own for the page, the page
// shows that, read when it opens; one that would show wrong is refused, and
// the page says why in the picture's place.
class ReferencePage {
public:
    ReferencePage(const ui::WindowDefinition& definition, OwnPages& ownPages);
    ~ReferencePage();
    ReferencePage(const ReferencePage&) = delete;
    ReferencePage& operator=(const ReferencePage&) = delete;

    // Opens the window maximised, or brings the open one to the front.
    void Show();

    // The page's window while it is open, else nullptr.
    ui::Window* OpenWindow() const;

private:
    const ui::WindowDefinition& definition_;
    OwnPages& ownPages_;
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
    OwnPages ownPages_;
    // As many as the page table has, in its order.
    std::vector<std::unique_ptr<ReferencePage>> slots_;
};

}  // namespace orvane
