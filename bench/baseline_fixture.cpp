// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// The baseline the programs' start-up and memory are measured against: a
// plain Qt program that builds a window with the same controls and pictures
// as orvane's (default) or tandrel's (--tandrel) main window, by hand, and
// shows it the same way: orvane's maximised, tandrel's at its size, centred.
#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>
#include <QWindow>

#include <cstring>
#include <span>

#include "bench/fixture_tables.h"

namespace {

// Reads a colour packed as 0x00BBGGRR: the low byte is red, the next green, the third blue, and
// the top byte is ignored. For example, 0x00FFC0C0 gives red 0xC0, green 0xC0 and blue 0xFF.
QColor FromBgr(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

void SetBackground(QWidget& widget, unsigned bgr, QPalette::ColorRole role, bool fill) {
    // A colour of 0 means "keep the toolkit's default", so the palette and the auto-fill setting
    // stay as they were. As a result, pure black cannot be asked for.
    if (bgr == 0) return;
    QPalette palette = widget.palette();
    palette.setColor(role, FromBgr(bgr));
    widget.setPalette(palette);
    // Only frames and labels pass fill as true and get their Window role painted behind them; line
    // edits and buttons draw their Base or Button role themselves.
    widget.setAutoFillBackground(fill);
}

// Builds in two passes. The first pass creates every frame on the window and records it by name,
// so the second pass can put any control into its frame, wherever that control's row sits in the
// table.
void Build(QWidget& window, std::span<const bench::FixtureControl> controls, const QFont& bold) {
    QMap<QString, QWidget*> frames;
    for (const bench::FixtureControl& c : controls) {
        if (c.kind != bench::Kind::Frame) continue;
        auto* frame = new QFrame(&window);
        frame->setFrameShape(QFrame::Box);
        frame->setFrameShadow(QFrame::Sunken);
        frame->setGeometry(c.x, c.y, c.width, c.height);
        SetBackground(*frame, c.back, QPalette::Window, true);
        // Lowering sends the frame below the siblings made so far; controls created after it stack
        // above it anyway.
        frame->lower();
        // Frames are keyed by their own name. A second frame with the same name replaces the first
        // in the map, so controls then land in the later one.
        frames.insert(QString::fromLatin1(c.frame), frame);
    }
    QWidget* firstFocus = nullptr;
    for (const bench::FixtureControl& c : controls) {
        // If a control names a frame that no row created, value() falls back to the window itself,
        // and the control's x and y then count from the window's corner.
        QWidget* parent = c.frame ? frames.value(QString::fromLatin1(c.frame), &window) : &window;
        const QString text = QString::fromLatin1(c.text);
        QWidget* widget = nullptr;
        switch (c.kind) {
        // Frames were already made and placed in the first pass, so this skips the geometry and
        // font steps below.
        case bench::Kind::Frame: continue;
        case bench::Kind::Label: {
            auto* label = new QLabel(text, parent);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            SetBackground(*label, c.back, QPalette::Window, true);
            // Lowered so that its filled background does not cover other controls that overlap its
            // rectangle.
            label->lower();
            widget = label;
            break;
        }
        case bench::Kind::TextBox: {
            auto* box = new QLineEdit(text, parent);
            SetBackground(*box, c.back, QPalette::Base, false);
            // Only the first line edit in table order is remembered for focus; in orvane's table
            // that is the box at (128, 40).
            if (!firstFocus) firstFocus = box;
            widget = box;
            break;
        }
        case bench::Kind::Button: {
            auto* button = new QPushButton(text, parent);
            SetBackground(*button, c.back, QPalette::Button, false);
            widget = button;
            break;
        }
        case bench::Kind::Picture: {
            auto* picture = new QLabel(parent);
            picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            picture->setPixmap(QPixmap(QString::fromLatin1(c.picture)));
            widget = picture;
            break;
        }
        }
        // Every control takes its exact rectangle from the table, with no layout, so resizing or
        // maximising the window leaves the controls where they are.
        widget->setGeometry(c.x, c.y, c.width, c.height);
        // Rows marked bold get the 13-pixel bold font made in main; all other controls inherit the
        // 11-pixel application font.
        if (c.bold) widget->setFont(bold);
    }
    // Focus is set only after every control exists.
    if (firstFocus) firstFocus->setFocus();
}

}  // namespace

int main(int argc, char** argv) {
    // Only the first argument is checked; no argument, or any other argument, builds orvane's
    // window.
    const bool tandrel = argc > 1 && std::strcmp(argv[1], "--tandrel") == 0;
    QApplication application(argc, argv);
    // The style and the application font are set before any widget is created, so every control
    // picks them up.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont regular(QStringLiteral("Liberation Sans"));
    regular.setPixelSize(11);
    QApplication::setFont(regular);
    QFont bold = regular;
    bold.setPixelSize(13);
    bold.setBold(true);

    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, FromBgr(0x00FFC0C0));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    if (tandrel) {
        Build(window, bench::kTandrelControls, bold);
        window.setWindowTitle(QStringLiteral("TANDREL"));
        // The 692 by 505 rectangle is centred on the primary screen's available area. For example,
        // with 1920 by 1040 available, the centre (959, 519) puts the top-left corner at (614,
        // 267).
        QRect client(0, 0, 692, 505);
        client.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
        window.setGeometry(client);
        window.show();
    } else {
        Build(window, bench::kOrvaneControls, bold);
        window.setWindowTitle(QStringLiteral(" "));
        // This size is the one the window returns to when it is un-maximised; showMaximized then
        // fills the screen.
        window.resize(1016, 591);
        window.showMaximized();
    }
    return QApplication::exec();
}
