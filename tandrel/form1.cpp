// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "tandrel/form1.h"

#include <array>
#include <string_view>

#include "core/port24.h"
#include "core/port48.h"
#include "tandrel/directory_notices.h"
#include "tandrel/form1_definition.h"
#include "tandrel/keypad.h"
#include "ui/click_handlers.h"

namespace tandrel {

namespace {

// The frame that holds the keypad. The definition's comment says the 48-port buttons, which stand
// on the window rather than in this frame, stay when the keypad is hidden.
constexpr std::string_view kKeypadFrame = "Frame1";

// One handler per button, named after it.
constexpr auto kClickHandlers = std::to_array<ui::ClickHandler<Form1>>({
    {"Command6", &Form1::Command6_Click},   {"Command24", &Form1::Command24_Click},
    {"Command20", &Form1::Command20_Click}, {"Command13", &Form1::Command13_Click},
    {"Command19", &Form1::Command19_Click}, {"Command10", &Form1::Command10_Click},
    {"Command2", &Form1::Command2_Click},   {"Command7", &Form1::Command7_Click},
    {"Command3", &Form1::Command3_Click},   {"Command1", &Form1::Command1_Click},
    {"Command8", &Form1::Command8_Click},   {"Command4", &Form1::Command4_Click},
    {"Command11", &Form1::Command11_Click}, {"Command9", &Form1::Command9_Click},
    {"Command5", &Form1::Command5_Click},   {"Command16", &Form1::Command16_Click},
    {"Command17", &Form1::Command17_Click}, {"Command18", &Form1::Command18_Click},
    {"Command12", &Form1::Command12_Click}, {"Command14", &Form1::Command14_Click},
    {"Command21", &Form1::Command21_Click}, {"y", &Form1::y_Click},
    {"Command15", &Form1::Command15_Click}, {"Command23", &Form1::Command23_Click},
    {"Command22", &Form1::Command22_Click}, {"Command25", &Form1::Command25_Click},
    {"Command26", &Form1::Command26_Click}, {"Command27", &Form1::Command27_Click},
});

}  // namespace

// Reads the frame's current visibility and writes its inverse, so each click flips it and two
// clicks bring back the first state.
void ToggleKeypad(ui::Window& window) { window.SetFrameVisible(kKeypadFrame, !window.IsFrameVisible(kKeypadFrame)); }

// The base builds the window from the constant Form1Definition and gives it the program title, so
// the window exists before any handler is bound.
Form1::Form1() : ProgramForm(Form1Definition(), kProgramTitle) {
    // Binds each kClickHandlers entry to its member on this form by control name. Each of the
    // table's 28 names, "y" included, is the name of a Button row in the definition.
    ui::ConnectClickHandlers<Form1>(*window_, *this, kClickHandlers);
}

Form1::~Form1() = default;

// One line a handler, each calling one operation.
// clang-format off
void Form1::Command6_Click() { core::CalculateVlan48(window_->Fields(), variables_.port48); }
// PORT CALCULATE works on the same variables_.port48 as VLAN CALCULATE above, so the two share one
// value from click to click.
void Form1::Command24_Click() { core::CalculateDirectPort(window_->Fields(), variables_.port48); }
void Form1::Command20_Click() { core::ClearPort48(window_->Fields()); }
// Of the calculators, only the 24-port one is handed the window's notice, and it keeps its own
// variables_.port24.
void Form1::Command13_Click() { core::CalculatePort24(window_->Fields(), window_->Notice(), variables_.port24); }
void Form1::Command19_Click() { core::ClearPort24(window_->Fields()); }
// Button numbers do not follow the digits: Command10 is "0", Command2 "1", Command1 "4", as in the
// definition's captions. Each handler passes a bare digit, so the leading space of captions such
// as " 4" is never appended.
void Form1::Command10_Click() { KeypadDigit(window_->Fields(), "0"); }
void Form1::Command2_Click() { KeypadDigit(window_->Fields(), "1"); }
void Form1::Command7_Click() { KeypadDigit(window_->Fields(), "2"); }
void Form1::Command3_Click() { KeypadDigit(window_->Fields(), "3"); }
void Form1::Command1_Click() { KeypadDigit(window_->Fields(), "4"); }
void Form1::Command8_Click() { KeypadDigit(window_->Fields(), "5"); }
void Form1::Command4_Click() { KeypadDigit(window_->Fields(), "6"); }
void Form1::Command11_Click() { KeypadDigit(window_->Fields(), "7"); }
void Form1::Command9_Click() { KeypadDigit(window_->Fields(), "8"); }
void Form1::Command5_Click() { KeypadDigit(window_->Fields(), "9"); }
// The four operator keys pass kAdd to kDivide with both pending values by reference, so the first
// operand and the operation stay in the window's variables. "=" (Command14) receives them by value
// and cannot change them, which lets repeated "=" repeat the operation.
void Form1::Command16_Click() { KeypadOperator(window_->Fields(), kAdd, variables_.pendingOperand, variables_.pendingOperator); }
void Form1::Command17_Click() { KeypadOperator(window_->Fields(), kSubtract, variables_.pendingOperand, variables_.pendingOperator); }
void Form1::Command18_Click() { KeypadOperator(window_->Fields(), kMultiply, variables_.pendingOperand, variables_.pendingOperator); }
void Form1::Command12_Click() { KeypadOperator(window_->Fields(), kDivide, variables_.pendingOperand, variables_.pendingOperator); }
void Form1::Command14_Click() { KeypadEquals(window_->Fields(), variables_.pendingOperand, variables_.pendingOperator); }
// Command21 is the "C" key and empties only the display; "y" is the "+/-" key.
void Form1::Command21_Click() { KeypadClear(window_->Fields()); }
void Form1::y_Click() { KeypadNegate(window_->Fields()); }
// Command15 is the TOGGLE CALCULATOR button below the keypad frame.
void Form1::Command15_Click() { ToggleKeypad(*window_); }
// Each directory button passes only its DirectoryList and the notice. The handlers appear in table
// order, so OKP-P2 (Command23) comes before PONDY-P2 (Command22).
void Form1::Command23_Click() { ShowDslamDirectory(window_->Notice(), DirectoryList::OkpP2); }
void Form1::Command22_Click() { ShowDslamDirectory(window_->Notice(), DirectoryList::PondyP2); }
void Form1::Command25_Click() { ShowDslamDirectory(window_->Notice(), DirectoryList::Mp); }
void Form1::Command26_Click() { ShowDslamDirectory(window_->Notice(), DirectoryList::ThreeM); }
void Form1::Command27_Click() { ShowDslamDirectory(window_->Notice(), DirectoryList::Others); }
// clang-format on

}  // namespace tandrel
