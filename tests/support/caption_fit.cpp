// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "tests/support/caption_fit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <limits>

#include "ui/caption_button.h"

namespace test_support {
namespace {

// Pixels kept clear between a button caption and the button's bevel.
constexpr int kButtonPadding = 2;

// A height no caption fills, so boundingRect wraps only by width and never stops the text at a
// bottom edge.
constexpr int kUnbounded = std::numeric_limits<int>::max() / 4;

// The siblings stacked above widget within its parent.
QList<const QWidget*> SiblingsAbove(const QWidget& widget) {
    QList<const QWidget*> above;
    const QObject* parent = widget.parent();
    if (!parent) {
        return above;
    }
    // children() lists siblings in stacking order, lowest first, so only those after widget are
    // painted over it.
    bool passed = false;
    for (const QObject* child : parent->children()) {
        if (child == &widget) {
            passed = true;
            continue;
        }
        const auto* sibling = qobject_cast<const QWidget*>(child);
        // Top-level windows and hidden siblings are not drawn inside the parent, so they cover
        // nothing.
        if (passed && sibling && !sibling->isWindow() && !sibling->isHidden()) {
            above.push_back(sibling);
        }
    }
    return above;
}

// Where a label's caption is laid out, in its parent's coordinates.
QRect LabelTextRect(const QLabel& label) {
    const QFontMetrics metrics(label.font());
    const QRect layout(0, 0, label.width(), kUnbounded);
    // Laid out as the label lays it out: its own alignment, wrapped at its width when word wrap is
    // on, from its top edge down; then moved by the label's position into parent coordinates.
    const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    return metrics.boundingRect(layout, flags, label.text()).translated(label.pos());
}

// The part of a sibling stacked above that hides what lies beneath: the
// whole widget, but of a label that fills no background only its caption.
QRect CoveringRect(const QWidget& sibling) {
    if (const auto* label = qobject_cast<const QLabel*>(&sibling); label && !label->autoFillBackground()) {
        // A blank caption covers nothing, and an empty QRect intersects no rectangle.
        return label->text().trimmed().isEmpty() ? QRect() : LabelTextRect(*label);
    }
    return sibling.geometry();
}

bool LabelFits(const QLabel& label) {
    const QList<const QWidget*> above = SiblingsAbove(label);
    for (const QWidget* sibling : above) {
        if (sibling->geometry().contains(label.geometry())) {
            return true;  // covered wholly: never seen
        }
    }
    if (label.text().trimmed().isEmpty()) {
        return true;
    }
    const QRect text = LabelTextRect(label);
    // The wrapped caption must stay inside the label itself: a caption 120 px wide in a label 100
    // px wide fails here.
    if (!label.geometry().contains(text)) {
        return false;
    }
    // It must also stay inside the parent, since the label itself may reach past its parent's
    // edge.
    if (const QWidget* parent = label.parentWidget(); parent && !parent->rect().contains(text)) {
        return false;
    }
    // What a control above may cover without cutting a letter: the line's
    // room above the capitals.
    const QFontMetrics metrics(label.font());
    // ink drops the top ascent minus capHeight pixels of the caption: with ascent 14 and capHeight
    // 10 its top 4 rows may be overlapped by a sibling above.
    const QRect ink = text.adjusted(0, qMax(0, metrics.ascent() - metrics.capHeight()), 0, 0);
    for (const QWidget* sibling : above) {
        if (CoveringRect(*sibling).intersects(ink)) {
            return false;
        }
    }
    return true;
}

bool ButtonFits(const QPushButton& button) {
    const QString caption = button.text();
    const QFontMetrics metrics(button.font());
    // A ui::CaptionButton reports its own caption area; a one-line caption is judged by height
    // alone, otherwise by wrapping at that area's width.
    if (const auto* wrapping = qobject_cast<const ui::CaptionButton*>(&button)) {
        const QRect area = wrapping->CaptionRect();
        if (wrapping->CaptionFitsOneLine()) {
            return metrics.height() <= area.height();
        }
        const QRect wrapped =
            metrics.boundingRect(QRect(0, 0, area.width(), kUnbounded), Qt::AlignHCenter | Qt::TextWordWrap, caption);
        return wrapped.width() <= area.width() && wrapped.height() <= area.height();
    }
    // A plain button's caption must stand on one line, so any line break fails it.
    if (caption.contains(QLatin1Char('\n'))) {
        return false;
    }
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = caption;
    // Measured as a button with no extra features, whatever the real button's, so the contents
    // rect depends only on its size, style and font.
    option.features = QStyleOptionButton::None;
    const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    // Padding is taken off both sides: contents 80 px wide leave 76 px for the caption's advance.
    return metrics.horizontalAdvance(caption) <= contents.width() - 2 * kButtonPadding &&
           metrics.height() <= contents.height();
}

}  // namespace

bool CaptionFits(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return LabelFits(*label);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        return ButtonFits(*button);
    }
    return true;
}

QStringList CaptionsThatDoNotFit(const QWidget& window) {
    QStringList misfits;
    // findChildren searches the whole tree under window, so nested labels and buttons are checked
    // too; separate windows among them are skipped.
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        if (child->isWindow() || CaptionFits(*child)) {
            continue;
        }
        QString caption;
        if (const auto* label = qobject_cast<const QLabel*>(child)) {
            caption = label->text();
        } else if (const auto* button = qobject_cast<const QPushButton*>(child)) {
            caption = button->text();
        }
        // A label named title with caption Hello, 40 by 16 px, gives: title "Hello" in 40x16 px.
        misfits.push_back(QStringLiteral("%1 \"%2\" in %3x%4 px")
                              .arg(child->objectName(), caption)
                              .arg(child->width())
                              .arg(child->height()));
    }
    return misfits;
}

}  // namespace test_support
