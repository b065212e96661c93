// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "orvane/page_definitions.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace orvane {
namespace {

using ui::ControlDefinition;
using ui::StartPosition;
using ui::WindowDefinition;
using enum ui::ControlKind;

// Every page restores to the same small client area and opens maximised.
constexpr int kRestoredWidth = 4560;
// Page copies both into every entry of kPages, so changing either changes the restored size of all
// eighteen pages at once; neither is derived from the box rects, which PageClientArea measures on
// its own.
constexpr int kRestoredHeight = 3030;

// subject: what the picture shows, read out by screen readers.
constexpr ControlDefinition Box(std::string_view name, ui::TwipRect rect, int tabIndex, std::string_view picture,
                                std::string_view subject) {
    // The kind PictureBox is what PicturePlace and DisplaysOn look for, so each box built here
    // counts toward where a refusal is placed and toward the shown area of its picture; the
    // subject becomes the accessible name and the text stays empty.
    return {.name = name,
            .kind = PictureBox,
            .text = "",
            .rect = rect,
            .tabIndex = tabIndex,
            .picture = picture,
            .accessibleName = subject};
}

// The caption repeats the name, so the window titles read "Form2" and so on; controls only views
// the box array passed in, which is why every box array here is a namespace-scope constexpr. An
// empty background means none, and PicturePlace then uses the largest box.
constexpr WindowDefinition Page(std::string_view name, StartPosition start, std::string_view background,
                                std::span<const ControlDefinition> boxes, std::string_view subject) {
    return {.name = name,
            .caption = name,
            .clientWidth = kRestoredWidth,
            .clientHeight = kRestoredHeight,
            .startPosition = start,
            .state = ui::WindowState::Maximised,
            .backColour = ui::colours::kButtonFaceColour,  // behind the picture, where it does not reach
            .backgroundPicture = background,
            .controls = boxes,
            .accessibleDescription = subject};
}

// Short aliases that keep each kPages row on one line; kNoBoxes is the empty span for pages that
// show only a background picture.
constexpr auto kDefault = StartPosition::ToolkitDefault;
constexpr auto kCentre = StartPosition::CentreScreen;
constexpr std::span<const ControlDefinition> kNoBoxes = {};

// clang-format off
constexpr std::array kForm2Boxes = {Box("Picture1", {2640, 1560, 12975, 7575}, 0, ":/orvane/form2.jpg", "Officers' mobile numbers, A to J")};
// Each TwipRect is {left, top, width, height} as OfBox reads it. PageClientArea takes the furthest
// right and bottom edge over every box of every page: here the widest is Form18's 1800 + 16095 =
// 17895 twips and the lowest Form17's 720 + 10815 = 11535, so growing a box past those grows every
// page's client area.
constexpr std::array kForm3Boxes = {Box("Picture1", {2280, 120, 13215, 11295}, 0, ":/orvane/form3.bmp", "DSLAMs connected to PONDY-P2")};
constexpr std::array kForm4Boxes = {Box("Picture1", {3120, 1680, 8655, 7695}, 0, ":/orvane/form4.bmp", "MP DSLAMs")};
constexpr std::array kForm5Boxes = {Box("Picture1", {3480, 960, 9255, 9615}, 0, ":/orvane/form5.bmp", "3M DSLAMs")};
// The box repeats the picture that Page also draws as Form6's background; ShownAreaOf takes the
// background as the larger display and blanks the picture's top down to the box's bottom edge, 480
// + 135 twips, each converted to pixels.
constexpr std::array kForm6Boxes = {Box("Picture1", {720, 480, 615, 135}, 0, ":/orvane/form6.bmp", "Other DSLAMs, top corner")};
// Picture2 repeats form14.bmp; its top of 240 lies above Picture1's 960, so ShownAreaOf's offset
// term goes negative and the blanked top is only Picture2's own height of 15 twips.
constexpr std::array kForm14Boxes = {Box("Picture1", {1200, 960, 16335, 8895}, 0, ":/orvane/form14.bmp", "MPLS nodes, A to C"),
                                     Box("Picture2", {600, 240, 255, 15}, 1, ":/orvane/form14.bmp", "MPLS nodes, A to C, top strip")};
constexpr std::array kForm15Boxes = {Box("Picture1", {1080, 960, 16215, 9015}, 0, ":/orvane/form15.bmp", "MPLS nodes, C to H")};
constexpr std::array kForm16Boxes = {Box("Picture1", {1320, 1200, 16215, 9135}, 0, ":/orvane/form16.bmp", "MPLS nodes, H to M")};
constexpr std::array kForm17Boxes = {Box("Picture1", {960, 720, 16575, 10815}, 0, ":/orvane/form17.bmp", "MPLS nodes, M to S")};
constexpr std::array kForm18Boxes = {Box("Picture1", {1800, 1800, 16095, 7215}, 0, ":/orvane/form18.bmp", "MPLS nodes, S to Z")};
constexpr std::array kForm19Boxes = {Box("Picture1", {3240, 1080, 13095, 7455}, 0, ":/orvane/form19.bmp", "DSLAMs connected to OKP-P2")};

// Form7 is carried with its picture, the one of Form2, but nothing opens it.
constexpr std::array kPages = {
    Page("Form2", kDefault, {}, kForm2Boxes, "Officers' mobile numbers, A to J"),
    Page("Form3", kDefault, {}, kForm3Boxes, "DSLAMs connected to PONDY-P2"),
    Page("Form4", kDefault, {}, kForm4Boxes, "MP DSLAMs"),
    Page("Form5", kDefault, {}, kForm5Boxes, "3M DSLAMs"),
    Page("Form6", kDefault, ":/orvane/form6.bmp", kForm6Boxes, "Other DSLAMs"),
    Page("Form7", kDefault, ":/orvane/form2.jpg", kNoBoxes, "Officers' mobile numbers, A to J"),
    Page("Form8", kCentre, ":/orvane/form8.bmp", kNoBoxes, "Officers' mobile numbers, J to M"),
    Page("Form9", kCentre, ":/orvane/form9.jpg", kNoBoxes, "Officers' mobile numbers, N to R"),
    Page("Form10", kDefault, ":/orvane/form10.bmp", kNoBoxes, "Officers' mobile numbers, S to Z"),
    Page("Form11", kDefault, ":/orvane/form11.jpg", kNoBoxes, "Officers' landline numbers, A to M"),
    Page("Form12", kDefault, ":/orvane/form12.bmp", kNoBoxes, "Officers' landline numbers, M to S"),
    Page("Form13", kDefault, ":/orvane/form13.bmp", kNoBoxes, "Officers' landline numbers, S to Z"),
    Page("Form14", kCentre, {}, kForm14Boxes, "MPLS nodes, A to C"),
    Page("Form15", kDefault, {}, kForm15Boxes, "MPLS nodes, C to H"),
    Page("Form16", kDefault, {}, kForm16Boxes, "MPLS nodes, H to M"),
    Page("Form17", kDefault, {}, kForm17Boxes, "MPLS nodes, M to S"),
    Page("Form18", kDefault, {}, kForm18Boxes, "MPLS nodes, S to Z"),
    Page("Form19", kDefault, {}, kForm19Boxes, "DSLAMs connected to OKP-P2"),
};
// clang-format on

constexpr auto kReferenceButtons = std::to_array<ReferenceButton>({
    {"Command1", "Form11"},
    {"Command7", "Form12"},
    {"Command8", "Form13"},
    {"Command2", "Form2"},
    {"Command3", "Form8"},
    {"Command4", "Form9"},
    {"Command5", "Form10"},
    {"Command23", "Form19"},
    {"Command22", "Form3"},
    {"Command25", "Form4"},
    {"Command26", "Form5"},
    {"Command27", "Form6"},
    {"Command10", "Form14"},
    {"Command11", "Form15"},
    {"Command12", "Form16"},
    {"Command14", "Form17"},
    {"Command15", "Form18"},
});

}  // namespace

// SlotOf turns a page into an index by subtracting this span's data() from FindReferencePage's
// pointer, so both must point into the same kPages array, and the registry's slots follow its
// order.
std::span<const ui::WindowDefinition> ReferencePageDefinitions() { return kPages; }

const ui::WindowDefinition* FindReferencePage(std::string_view page) {
    const auto found =
        std::find_if(kPages.begin(), kPages.end(), [page](const ui::WindowDefinition& d) { return d.name == page; });
    return found == kPages.end() ? nullptr : &*found;
}

std::span<const ReferenceButton> ReferenceButtons() { return kReferenceButtons; }

// A linear search by exact name: "Command2" gives "Form2", while a name absent from
// kReferenceButtons ends the process through std::abort rather than returning an empty view.
std::string_view PageOpenedBy(std::string_view button) {
    const auto found = std::find_if(kReferenceButtons.begin(), kReferenceButtons.end(),
                                    [button](const ReferenceButton& b) { return b.button == button; });
    if (found == kReferenceButtons.end()) {
        std::abort();
    }
    return found->page;
}

}  // namespace orvane
