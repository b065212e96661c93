// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "tests/soak/modal_dismisser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>

namespace soak {

// OR-ing in 1 keeps the state nonzero, because an xorshift that starts from zero stays zero
// forever. Filtering on qApp shows this object the events of every object in the application.
ModalDismisser::ModalDismisser(std::uint64_t seed) : state_(seed | 1u) { qApp->installEventFilter(this); }

ModalDismisser::~ModalDismisser() { qApp->removeEventFilter(this); }

std::vector<SeenModal> ModalDismisser::TakeSeen() { return std::exchange(seen_, {}); }

// Returns false in every case, so the Show event always goes on to the dialog unchanged.
bool ModalDismisser::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show) {
        return false;
    }
    auto* dialog = qobject_cast<QDialog*>(watched);
    // Only top-level dialogs are recorded and dismissed; dialog widgets embedded inside another
    // window are left alone.
    if (!dialog || !dialog->isWindow()) {
        return false;
    }
    SeenModal seen;
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        seen.messageBox = true;
        seen.text = box->text();
        seen.icon = box->icon();
        for (const QAbstractButton* button : box->buttons()) {
            seen.buttons << button->text();
        }
    }
    seen.title = dialog->windowTitle();
    seen_.push_back(std::move(seen));
    // Queued, Dismiss runs the next time any event loop delivers posted events, including a
    // modal's own exec loop. The QPointer turns null if the dialog is deleted first.
    QMetaObject::invokeMethod(
        this, [this, guarded = QPointer<QDialog>(dialog)] { Dismiss(guarded); }, Qt::QueuedConnection);
    return false;
}

void ModalDismisser::Dismiss(QDialog* dialog) {
    if (!dialog || !dialog->isVisible()) {
        return;
    }
    // A small xorshift keeps the choice of gesture reproducible from the seed.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    const QPointer<QDialog> guarded(dialog);
    auto* box = qobject_cast<QMessageBox*>(dialog);
    // The remainder picks the gesture: 0 clicks OK (or rejects if there is no OK button), 1
    // presses Return, 2 presses Escape, and 3 calls close().
    switch (state_ % 4) {
    case 0:
        if (box && box->button(QMessageBox::Ok)) {
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        } else {
            dialog->reject();
        }
        break;
    case 1: QTest::keyClick(dialog, Qt::Key_Return); break;
    case 2: QTest::keyClick(dialog, Qt::Key_Escape); break;
    default: dialog->close(); break;
    }
    // The gesture has already run synchronously, so a dialog still visible here ignored it.
    if (guarded && guarded->isVisible()) {
        ++stubborn_;
        if (box && !box->buttons().isEmpty()) {
            box->buttons().front()->click();
        } else {
            guarded->reject();
        }
    }
}

}  // namespace soak
