// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "ui/fault_boundary.h"

#include <QMessageBox>

#include "core/fault_report.h"
#include "ui/message_notice.h"

namespace ui {
QString FaultReportText(const std::exception_ptr& fault) {
    return QString::fromStdString(core::FaultReportText(fault));
}

void RunGuarded(QWidget* parent, const QString& programTitle, const std::function<void()>& handler) {
    std::exception_ptr fault;
    try {
        handler();
    } catch (...) {
        fault = std::current_exception();
    }
    if (!fault) {
        return;
    }
    // Reported outside the catch block, as the report runs an event loop.
    // Not even a failing report may reach the event loop.
    try {
        ShowMessage(parent, programTitle, FaultReportText(fault), QMessageBox::Warning);
    } catch (...) {}
}

}  // namespace ui
