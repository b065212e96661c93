// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "orvane/shown_area.h"

#include <algorithm>
#include <string>
#include <vector>

#include "orvane/page_definitions.h"
#include "orvane/picture_table.h"

namespace orvane {
namespace {

struct Display {
    int left = 0;  // where the picture's top-left corner lies in the page
    int top = 0;
    int width = 0;  // how much of it the page shows
    int height = 0;
};

Display OfBox(const ui::ControlDefinition& box) {
    return {ui::TwipsToPixels(box.rect.left), ui::TwipsToPixels(box.rect.top), ui::TwipsToPixels(box.rect.width),
            ui::TwipsToPixels(box.rect.height)};
}

// Every place on the page where the picture shows, its background first.
std::vector<Display> DisplaysOn(const ui::WindowDefinition& page, std::string_view resource) {
    std::vector<Display> displays;
    if (page.backgroundPicture == resource) {
        const ClientArea client = PageClientArea();
        displays.push_back({0, 0, client.width, client.height});
    }
    for (const ui::ControlDefinition& control : page.controls) {
        if (control.kind == ui::ControlKind::PictureBox && control.picture == resource)
            displays.push_back(OfBox(control));
    }
    return displays;
}

}  // namespace

ClientArea PageClientArea() {
    ClientArea area;
    for (const ui::WindowDefinition& page : ReferencePageDefinitions()) {
        for (const ui::ControlDefinition& control : page.controls) {
            const Display box = OfBox(control);
            area.width = std::max(area.width, box.left + box.width);
            area.height = std::max(area.height, box.top + box.height);
        }
    }
    return area;
}

pictures::ShownArea ShownAreaOf(std::string_view file) {
    const PictureDefinition* picture = FindPicture(file);
    if (picture == nullptr) return {};
    pictures::ShownArea shown{picture->width, picture->height, 0};
    const std::string resource = std::string(kPictureFolder) + std::string(file);
    for (const ui::WindowDefinition& page : ReferencePageDefinitions()) {
        const std::vector<Display> displays = DisplaysOn(page, resource);
        if (displays.empty()) continue;
        // The largest display is where the page is read; the others repeat a corner of it.
        const auto largest = std::max_element(displays.begin(), displays.end(), [](const Display& a, const Display& b) {
            return a.width * a.height < b.width * b.height;
        });
        shown.width = std::min(shown.width, largest->width);
        shown.height = std::min(shown.height, largest->height);
        for (const Display& other : displays) {
            if (&other == &*largest) continue;
            // The corner it repeats, and the part of the large display it covers.
            shown.blankTop = std::max(shown.blankTop, other.height);
            shown.blankTop = std::max(shown.blankTop, other.top - largest->top + other.height);
        }
    }
    return shown;
}

}  // namespace orvane
