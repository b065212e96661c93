// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "web/module/calculator_page.h"

#include <exception>

#include "core/built_in_network.h"
#include "core/calculator_boxes.h"
#include "core/dslam_vlan.h"
#include "core/fault_report.h"
#include "core/notice.h"
#include "core/port24.h"
#include "core/port48.h"

namespace web {
namespace {

// Keeps the notices of one press, which the page shows as alerts.
class KeptNotices final : public core::ShowNotice {
public:
    explicit KeptNotices(std::vector<std::string>& notices) : notices_(notices) {}
    void operator()(std::string_view text) override { notices_.emplace_back(text); }

private:
    std::vector<std::string>& notices_;
};

}  // namespace

CalculatorPage::CalculatorPage() : network_(core::SharedBuiltInNetwork()) {
    for (const core::CalculatorBox& box : core::kCalculatorBoxes) fields_.Write(box.name, box.openingText);
}

CalculatorPage::Outcome CalculatorPage::Press(std::string_view operation,
                                              const std::map<std::string, std::string, std::less<>>& typed) {
    for (const auto& [box, text] : typed) {
        if (fields_.Boxes().contains(box)) fields_.Write(box, text);  // a calculator box, not any name
    }
    Outcome outcome;
    KeptNotices notice(outcome.notices);
    // Boxes keep what was written before a fault, as in the window.
    try {
        if (operation == "CalculateVlan48") core::CalculateVlan48(fields_, port48_);
        if (operation == "CalculateDirectPort") core::CalculateDirectPort(fields_, port48_);
        if (operation == "ClearPort48") core::ClearPort48(fields_);
        if (operation == "CalculatePort24") core::CalculatePort24(fields_, notice, port24_);
        if (operation == "ClearPort24") core::ClearPort24(fields_);
        if (operation == "CalculateFromDslamVlan") {
            core::CalculateFromDslamVlan(*network_, fields_, notice, dslamVlan_, innerOffset_);
        }
    } catch (...) {
        outcome.fault = core::FaultReportText(std::current_exception());
    }
    outcome.boxes = fields_.Boxes();
    return outcome;
}

}  // namespace web
