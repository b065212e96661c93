// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "ui/caption_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui {

// Adds no state of its own: only painting differs from a plain push button.
CaptionButton::CaptionButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

namespace {

// Pixels kept clear between a caption and the button's bevel on each side.
constexpr int kCaptionPadding = 2;

}  // namespace

QRect CaptionButton::CaptionRect() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()
        ->subElementRect(QStyle::SE_PushButtonContents, &option, this)
        .adjusted(kCaptionPadding, 0, -kCaptionPadding, 0);
}

// Measures the caption as one unbroken line in the button's font against the padded contents
// width; a caption 90 pixels wide on a contents rectangle 80 wide (76 after padding) does not fit
// and is wrapped.
bool CaptionButton::CaptionFitsOneLine() const {
    return fontMetrics().horizontalAdvance(text()) <= CaptionRect().width();
}

void CaptionButton::paintEvent(QPaintEvent* event) {
    if (CaptionFitsOneLine()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The caption is cleared so that the style draws only the bevel and focus, not a second,
    // unwrapped caption over the wrapped one.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);  // bevel and focus, no caption
    QRect area = CaptionRect();
    if (isDown() || isChecked()) {
        // A pressed or checked button moves its caption by the style's own shift.
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    style()->drawItemText(&painter, area, Qt::AlignCenter | Qt::TextWordWrap, option.palette, isEnabled(), caption,
                          QPalette::ButtonText);
}

}  // namespace ui
