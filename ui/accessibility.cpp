// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <algorithm>
#include <limits>
#include <optional>

#include "ui/picture.h"

namespace ui {
namespace {

// simplified() trims both ends and turns every run of whitespace into one space, so "ENTER VLAN
// OR" reads "ENTER VLAN OR".
QString Spoken(std::string_view text) {
    // "ENTER VLAN  OR" and "     SLOT/PORT" are spaced for the eye, not the ear.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).simplified();
}

int Bottom(const TwipRect& r) { return r.top + r.height; }
int Right(const TwipRect& r) { return r.left + r.width; }
// Rounds down: top 100 and height 45 give 122.
int MiddleY(const TwipRect& r) { return r.top + r.height / 2; }

// Half-open ranges: 0 to 10 and 10 to 20 only touch and do not overlap.
bool Overlap(int aStart, int aEnd, int bStart, int bEnd) { return aStart < bEnd && bStart < aEnd; }

// A label stands beside a box when its middle lies within the box's height
// and it starts left of the box; the distance is from the label's right edge.
std::optional<int> BesideDistance(const TwipRect& label, const TwipRect& box) {
    const int middle = MiddleY(label);
    if (label.left >= box.left || middle < box.top || middle >= Bottom(box)) {
        return std::nullopt;
    }
    // A label whose right edge runs past the box's left edge is clamped to distance 0, the nearest
    // possible.
    return std::max(0, box.left - Right(label));
}

// A label stands above a box when they share some width and the label's
// middle lies above the box's top edge.
std::optional<int> AboveDistance(const TwipRect& label, const TwipRect& box) {
    // A label whose middle is at or below the box's top is not above it; the distance runs from
    // the label's middle to the box's top.
    if (!Overlap(label.left, Right(label), box.left, Right(box)) || MiddleY(label) >= box.top) {
        return std::nullopt;
    }
    return box.top - MiddleY(label);
}

// Only labels in the box's own frame with something left to speak count; strict < keeps the
// earliest label in the table on a tie, and no match gives an empty string.
QString NearestLabel(const ControlDefinition& box, std::span<const ControlDefinition> controls,
                     std::optional<int> (*distance)(const TwipRect&, const TwipRect&)) {
    const ControlDefinition* nearest = nullptr;
    int best = std::numeric_limits<int>::max();
    for (const ControlDefinition& label : controls) {
        if (label.kind != ControlKind::Label || label.frame != box.frame || Spoken(label.text).isEmpty()) {
            continue;
        }
        if (const std::optional<int> d = distance(label.rect, box.rect); d && *d < best) {
            best = *d;
            nearest = &label;
        }
    }
    return nearest ? Spoken(nearest->text) : QString();
}

// Qt asks this factory for every object; nullptr for anything but a PictureBox widget leaves Qt's
// usual interfaces in place.
QAccessibleInterface* PictureBoxAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("ui::PictureBox") && object && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    return nullptr;
}

}  // namespace

QString AccessibleNameOf(const ControlDefinition& control, std::span<const ControlDefinition> controls) {
    // A name given in the table wins over any caption or nearby label.
    if (!control.accessibleName.empty()) {
        return Spoken(control.accessibleName);
    }
    switch (control.kind) {
    case ControlKind::TextBox: {
        const QString beside = NearestLabel(control, controls, BesideDistance);
        // A label above is used only when none stands beside the box.
        return beside.isEmpty() ? NearestLabel(control, controls, AboveDistance) : beside;
    }
    case ControlKind::Button:
    case ControlKind::Label:
    case ControlKind::Frame: return Spoken(control.text);
    case ControlKind::PictureBox: break;
    }
    return {};
}

void ApplyAccessibleName(QWidget& widget, const ControlDefinition& control,
                         std::span<const ControlDefinition> controls) {
    const QString name = AccessibleNameOf(control, controls);
    // An empty name is not set, so the widget keeps Qt's own.
    if (!name.isEmpty()) {
        widget.setAccessibleName(name);
    }
    if (control.kind == ControlKind::PictureBox) {
        // The static_cast relies on a PictureBox control having been built as a PictureBox.
        const ScreenPicture& picture = static_cast<const PictureBox&>(widget).Picture();
        widget.setAccessibleDescription(picture.IsNull() ? QStringLiteral("Picture, not available")
                                                         : QStringLiteral("Picture, %1 by %2 pixels")
                                                               .arg(picture.designSize.width())
                                                               .arg(picture.designSize.height()));
    }
}

void InstallAccessibleRoles() {
    // The static is initialised once, so the factory is installed only on the first call, however
    // many windows are built.
    static const bool installed = [] {
        QAccessible::installFactory(PictureBoxAccessible);
        return true;
    }();
    (void)installed;
}

}  // namespace ui
