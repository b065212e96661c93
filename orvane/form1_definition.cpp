// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "orvane/form1_definition.h"

#include <array>

#include "core/calculator_boxes.h"

namespace orvane {
namespace {

using ui::Alignment;
using ui::ControlDefinition;
using ui::FontStyle;
using enum ui::ControlKind;
using namespace ui::colours;

// One row per control, section by section as the window reads; rectangles in
// twips from the client area, or from Frame2 for the rows that name it.
// clang-format off
constexpr auto kControls = std::to_array<ControlDefinition>({
    // 48-port section
    {.name = "Label9", .kind = Label, .text = "48    PORT   CALCULATOR", .rect = {1680, 0, 5775, 375}, .tabIndex = 8, .backColour = kLavender, .font = FontStyle::Bold975},
    {.name = "Label1", .kind = Label, .text = "ENTER VLAN  OR", .rect = {360, 720, 1815, 495}, .tabIndex = 4, .foreColour = kWindowFrameColour},
    {.name = "Text2", .kind = TextBox, .text = core::OpeningText("Text2"), .rect = {1920, 600, 1935, 375}, .tabIndex = 0, .backColour = kWhite},
    {.name = "Label5", .kind = Label, .text = "DIRECT PORT", .rect = {360, 1080, 1335, 495}, .tabIndex = 23, .backColour = kLavender},
    {.name = "Text12", .kind = TextBox, .text = core::OpeningText("Text12"), .rect = {1920, 1080, 1935, 375}, .tabIndex = 22, .backColour = kWhite},
    {.name = "Label2", .kind = Label, .text = "     VLANIID - 127", .rect = {120, 1560, 1815, 495}, .tabIndex = 5, .foreColour = kWindowFrameColour},
    {.name = "Text3", .kind = TextBox, .text = core::OpeningText("Text3"), .rect = {1920, 1560, 1935, 375}, .tabIndex = 1, .backColour = kWhite},
    {.name = "Label3", .kind = Label, .text = "     SLOT/PORT", .rect = {120, 2160, 1815, 495}, .tabIndex = 6, .foreColour = kWindowFrameColour},
    {.name = "Text4", .kind = TextBox, .text = core::OpeningText("Text4"), .rect = {1920, 2040, 855, 375}, .tabIndex = 2, .backColour = kWhite, .accessibleName = "slot"},
    {.name = "Text5", .kind = TextBox, .text = core::OpeningText("Text5"), .rect = {3000, 2040, 855, 375}, .tabIndex = 3, .backColour = kWhite, .accessibleName = "port on the slot"},
    {.name = "Command6", .kind = Button, .text = "VLAN CALCULATE", .rect = {240, 2640, 1575, 375}, .tabIndex = 7, .backColour = kLavender},
    {.name = "Command24", .kind = Button, .text = "PORT CALCULATE", .rect = {1920, 2640, 1575, 375}, .tabIndex = 24, .backColour = kLavender},
    {.name = "Command20", .kind = Button, .text = "CLEAR", .rect = {3600, 2640, 1455, 375}, .tabIndex = 19, .backColour = kLavender},

    // 24-port section: the heading on the window, the rest inside Frame2
    {.name = "Label10", .kind = Label, .text = " 24  PORT CALCULATOR", .rect = {0, 3120, 4665, 360}, .tabIndex = 9, .foreColour = kWindowTextColour, .backColour = kLavender, .alignment = Alignment::Centre, .font = FontStyle::Bold975},
    {.name = "Frame2", .kind = Frame, .text = " ", .rect = {120, 3600, 4575, 3135}, .tabIndex = 10, .backColour = kLavender, .accessibleName = "24 PORT CALCULATOR"},
    {.name = "Label4", .kind = Label, .text = "ENTER VLAN", .rect = {240, 720, 1455, 255}, .tabIndex = 11, .foreColour = kWindowFrameColour, .backColour = kLavender, .frame = "Frame2"},
    {.name = "Text7", .kind = TextBox, .text = core::OpeningText("Text7"), .rect = {1800, 600, 2175, 375}, .tabIndex = 14, .backColour = kWhite, .frame = "Frame2"},
    {.name = "Label8", .kind = Label, .text = "VLANID - 127", .rect = {240, 1200, 1215, 255}, .tabIndex = 12, .foreColour = kWindowFrameColour, .backColour = kLavender, .frame = "Frame2"},
    {.name = "Text8", .kind = TextBox, .text = core::OpeningText("Text8"), .rect = {1800, 1080, 2175, 375}, .tabIndex = 15, .backColour = kWhite, .frame = "Frame2"},
    {.name = "Label11", .kind = Label, .text = "SLOT/PORT", .rect = {240, 1800, 975, 375}, .tabIndex = 13, .foreColour = kWindowFrameColour, .backColour = kLavender, .frame = "Frame2"},
    {.name = "Text9", .kind = TextBox, .text = core::OpeningText("Text9"), .rect = {1800, 1680, 975, 375}, .tabIndex = 16, .backColour = kWhite, .frame = "Frame2", .accessibleName = "slot"},
    {.name = "Text10", .kind = TextBox, .text = core::OpeningText("Text10"), .rect = {3000, 1680, 975, 375}, .tabIndex = 17, .backColour = kWhite, .frame = "Frame2", .accessibleName = "port on the slot"},
    {.name = "Command13", .kind = Button, .text = "CALCULATE", .rect = {240, 2280, 1215, 375}, .tabIndex = 20, .frame = "Frame2"},
    {.name = "Command19", .kind = Button, .text = "CLEAR", .rect = {1800, 2280, 2175, 375}, .tabIndex = 18, .backColour = kSlateBlue, .frame = "Frame2"},

    // DSLAM VLAN section
    {.name = "Label6", .kind = Label, .text = "VLAN BASED CALCULATOR", .rect = {12000, 2280, 3255, 375}, .tabIndex = 54, .backColour = kLavender, .font = FontStyle::Bold975},
    {.name = "Label15", .kind = Label, .text = "ENTER   THE FOLLOWING   FEILD", .rect = {12120, 2760, 2895, 375}, .tabIndex = 47, .foreColour = kWindowTextColour, .backColour = kLavender},
    {.name = "Label7", .kind = Label, .text = "DSLAM VLAN ", .rect = {12360, 3120, 1095, 495}, .tabIndex = 46, .foreColour = kWindowTextColour, .backColour = kLavender},
    {.name = "Label12", .kind = Label, .text = " INNER VLAN", .rect = {13560, 3120, 1215, 255}, .tabIndex = 43, .foreColour = kWindowTextColour, .backColour = kLavender},
    {.name = "Text1", .kind = TextBox, .text = core::OpeningText("Text1"), .rect = {12360, 3480, 1095, 525}, .tabIndex = 38},
    {.name = "Text6", .kind = TextBox, .text = core::OpeningText("Text6"), .rect = {13680, 3480, 1095, 525}, .tabIndex = 39},
    {.name = "Label14", .kind = Label, .text = "      CALCULATED OUTPUT", .rect = {12360, 4320, 2415, 375}, .tabIndex = 45, .backColour = kLavender},
    {.name = "Label13", .kind = Label, .text = "        SLOT            PORT", .rect = {12360, 4680, 2415, 255}, .tabIndex = 44, .backColour = kLavender},
    {.name = "Text11", .kind = TextBox, .text = core::OpeningText("Text11"), .rect = {12360, 4920, 1095, 495}, .tabIndex = 40, .accessibleName = "calculated slot"},
    {.name = "Text13", .kind = TextBox, .text = core::OpeningText("Text13"), .rect = {13680, 4920, 1095, 495}, .tabIndex = 41, .accessibleName = "calculated port"},
    {.name = "Command9", .kind = Button, .text = "CALCULATE BASED ON DSLAM VLAN ", .rect = {12360, 5640, 2415, 495}, .tabIndex = 42},

    // Reference buttons: officers' directories in the middle
    {.name = "Command8", .kind = Button, .text = "OFFICERS LL S-Z", .rect = {6120, 3360, 2175, 495}, .tabIndex = 35},
    {.name = "Command1", .kind = Button, .text = "OFFICERS LL A-M", .rect = {8520, 3360, 2175, 495}, .tabIndex = 29},
    {.name = "Command7", .kind = Button, .text = "OFFICERS LL M-S", .rect = {6120, 4080, 2175, 495}, .tabIndex = 34},
    {.name = "Command5", .kind = Button, .text = "OFFICERS MOBILE  S-Z", .rect = {8520, 4080, 2175, 495}, .tabIndex = 33},
    {.name = "Command4", .kind = Button, .text = "OFFICERS MOBILE  N - R", .rect = {6120, 4920, 2175, 495}, .tabIndex = 32},
    {.name = "Command3", .kind = Button, .text = "OFFICERS MOBILE  J-M", .rect = {8520, 4920, 2175, 495}, .tabIndex = 31},
    {.name = "Command2", .kind = Button, .text = "OFFICERS MOBILE A - J", .rect = {6120, 5640, 4575, 495}, .tabIndex = 30},

    // Reference buttons: DSLAM lists, then MPLS node lists, across the bottom
    {.name = "Command23", .kind = Button, .text = "OKP-P2 CONNECTED DSLAMS", .rect = {240, 7440, 2175, 495}, .tabIndex = 21, .backColour = kLavender},
    {.name = "Command22", .kind = Button, .text = "PONDY-P2 CONNECTED DSLAMS", .rect = {3240, 7440, 2175, 495}, .tabIndex = 25, .backColour = kLavender},
    {.name = "Command25", .kind = Button, .text = "MP DSLAMS", .rect = {6360, 7440, 2055, 495}, .tabIndex = 26, .backColour = kLavender},
    {.name = "Command26", .kind = Button, .text = "3M DSLAMS", .rect = {9600, 7440, 2055, 495}, .tabIndex = 27, .backColour = kLavender},
    {.name = "Command27", .kind = Button, .text = "OTHERS", .rect = {12480, 7440, 2175, 495}, .tabIndex = 28, .backColour = kLavender},
    {.name = "Command10", .kind = Button, .text = "MPLS A-C", .rect = {240, 8040, 2175, 495}, .tabIndex = 49},
    {.name = "Command11", .kind = Button, .text = "MPLS C-H", .rect = {3240, 8040, 2175, 495}, .tabIndex = 50},
    {.name = "Command12", .kind = Button, .text = "MPLS  H-M", .rect = {6360, 8040, 2055, 495}, .tabIndex = 51},
    {.name = "Command14", .kind = Button, .text = "MPLS M -S", .rect = {9600, 8040, 2055, 495}, .tabIndex = 52},
    {.name = "Command15", .kind = Button, .text = "MPLS S-Z", .rect = {12480, 8040, 2175, 495}, .tabIndex = 53},

    // Banners along the top
    {.name = "Picture1", .kind = PictureBox, .text = "", .rect = {4320, 600, 6135, 735}, .tabIndex = 36, .picture = ":/orvane/picture1.gif", .accessibleName = "banner: VLAN to slot and port"},
    {.name = "Picture2", .kind = PictureBox, .text = "", .rect = {10440, 600, 4455, 735}, .tabIndex = 37, .picture = ":/orvane/picture2.gif", .accessibleName = "banner: DSLAM access network"},
    {.name = "Picture3", .kind = PictureBox, .text = "", .rect = {4320, 1320, 10575, 735}, .tabIndex = 48, .picture = ":/orvane/picture3.bmp", .accessibleName = "banner: a DSLAM shelf of line cards"},
});
// clang-format on

constexpr ui::WindowDefinition kForm1{
    .name = "Form1",
    .caption = "",
    .clientWidth = 15240,
    .clientHeight = 8865,
    .startPosition = ui::StartPosition::CentreScreen,
    .state = ui::WindowState::Maximised,
    .backColour = kLavender,
    .controls = kControls,
};

}  // namespace

// Hands out one window description fixed at compile time. Because kForm1 has static storage, the
// reference stays valid for the whole run, and every caller sees the same controls; CaptionOf in
// orvane-pages relies on this to look up a button's caption by its name. The window's client area
// is 15240 by 8865 twips, about 10.6 by 6.2 inches at 1440 twips per inch. A row naming Frame2 is
// measured from Frame2's corner at {120, 3600}, so Label4's {240, 720} lies at {360, 4320} in the
// client area.
const ui::WindowDefinition& Form1Definition() { return kForm1; }

}  // namespace orvane
