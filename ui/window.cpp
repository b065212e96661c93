// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "ui/window.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <QtDebug>

#include "ui/builder.h"
#include "ui/colours.h"
#include "ui/fault_boundary.h"
#include "ui/fonts.h"
#include "ui/line_edit_fields.h"
#include "ui/message_notice.h"
#include "ui/picture.h"
#include "ui/twips.h"

namespace ui {
namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

// Members are initialised in declaration order, and the order here is needed: pictures before
// background and controls, which decode through it; controls before fields, which takes its text
// boxes; programTitle before notice.
struct Window::Parts {
    Parts(Window& window, const WindowDefinition& definition, QString title, PictureSupplier supplier)
        : programTitle(std::move(title)),
          clientSize(TwipsToPixels(definition.clientWidth), TwipsToPixels(definition.clientHeight)),
          startPosition(definition.startPosition),
          state(definition.state),
          emptyCaption(definition.caption.empty()),
          pictures(window.devicePixelRatioF(), std::move(supplier)),
          background(definition.backgroundPicture.empty() ? ScreenPicture()
                                                          : pictures.Picture(definition.backgroundPicture)),
          controls(BuildControls(definition, window, pictures)),
          fields(controls.textBoxes),
          notice(&window, programTitle) {}

    const QString programTitle;
    const QSize clientSize;
    const StartPosition startPosition;
    const WindowState state;
    const bool emptyCaption;
    WindowPictures pictures;  // decoded here, once each, for the screen the window opens on
    const ScreenPicture background;
    BuiltControls controls;
    LineEditFields fields;
    MessageBoxNotice notice;
    bool shownOnce = false;
    bool handlerRunning = false;
};

// The font, palette and filled background are set on the window before Parts builds the controls
// as its children.
Window::Window(const WindowDefinition& definition, QString programTitle, PictureSupplier supplier) : QWidget(nullptr) {
    setObjectName(Text(definition.name));
    setWindowTitle(Text(definition.caption));
    // A window without a caption is read out by the program's name.
    setAccessibleName(Text(definition.caption).simplified().isEmpty() ? programTitle : Text(definition.caption));
    setAccessibleDescription(Text(definition.accessibleDescription));
    setFont(ControlFont(FontStyle::Default));
    QPalette palette = this->palette();
    // The colour may be a desktop colour number: 0x8000000F takes the palette's Button colour.
    palette.setColor(QPalette::Window, DefinitionColour(definition.backColour, palette));
    setPalette(palette);
    // The Window colour is filled before paintEvent draws any background picture over it.
    setAutoFillBackground(true);
    parts_ = std::make_unique<Parts>(*this, definition, std::move(programTitle), std::move(supplier));
    resize(parts_->clientSize);
    // Focus is given here and again on the first show, as the focus chain is only complete once
    // all controls exist.
    if (parts_->controls.firstFocus) {
        parts_->controls.firstFocus->setFocus(Qt::OtherFocusReason);
    }
}

Window::~Window() = default;

core::FormFields& Window::Fields() { return parts_->fields; }

core::ShowNotice& Window::Notice() { return parts_->notice; }

// Unlike the other lookups, an unknown name gives null without a warning.
QWidget* Window::Control(std::string_view name) const {
    const auto found = parts_->controls.all.find(name);
    return found == parts_->controls.all.end() ? nullptr : found->second;
}

void Window::SetFrameVisible(std::string_view frame, bool visible) {
    const auto found = parts_->controls.frames.find(frame);
    if (found == parts_->controls.frames.end()) {
        qWarning("the window has no frame %.*s", static_cast<int>(frame.size()), frame.data());
        return;
    }
    found->second->setVisible(visible);
}

bool Window::IsFrameVisible(std::string_view frame) const {
    const auto found = parts_->controls.frames.find(frame);
    // isHidden, not isVisible: a frame counts as shown when it was not hidden itself, even while
    // the window is closed.
    return found != parts_->controls.frames.end() && !found->second->isHidden();
}

void Window::OnClick(std::string_view button, std::function<void()> handler) {
    const auto found = parts_->controls.buttons.find(button);
    if (found == parts_->controls.buttons.end()) {
        qWarning("the window has no button %.*s", static_cast<int>(button.size()), button.data());
        return;
    }
    // The connection's context is the window, so the handler is dropped with it.
    connect(found->second, &QPushButton::clicked, this, [this, handler = std::move(handler)] {
        // One handler at a time: a click that reaches the window while a
        // handler waits in a notice is not run.
        if (parts_->handlerRunning) {
            return;
        }
        // RunGuarded lets no fault out, so the flag is always cleared afterwards.
        parts_->handlerRunning = true;
        RunGuarded(this, parts_->programTitle, handler);
        parts_->handlerRunning = false;
    });
}

void Window::ShowAndActivate() {
    if (isVisible()) {
        // Minimised windows are restored: bringing one to the front means
        // the user can see it.
        if (windowState() & Qt::WindowMinimized) {
            // Only the minimised bit is cleared, so a maximised window stays maximised.
            setWindowState(windowState() & ~Qt::WindowMinimized);
        }
        raise();
        activateWindow();
        return;
    }
    // The restored geometry comes first, so that restoring a maximised
    // window gives the designed client size at the designed position.
    setWindowState(Qt::WindowNoState);
    resize(parts_->clientSize);
    // The client rectangle, not the frame, is centred on the primary screen's free area; without a
    // primary screen the window keeps its position.
    if (parts_->startPosition == StartPosition::CentreScreen) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect available = screen->availableGeometry();
            QRect client(QPoint(0, 0), parts_->clientSize);
            client.moveCenter(available.center());
            setGeometry(client);
        }
    }
    if (parts_->emptyCaption) {
        // On X11 Qt fills an empty title with the application name; a lone
        // blank keeps the title bar empty.
        create();
        if (QWindow* handle = windowHandle()) {
            handle->setTitle(QStringLiteral(" "));
        }
    }
    if (parts_->state == WindowState::Maximised) {
        showMaximized();
    } else {
        show();
    }
    // Only the first show sets the focus; a window shown again keeps the control the user left it
    // on.
    if (!parts_->shownOnce && parts_->controls.firstFocus) {
        parts_->controls.firstFocus->setFocus(Qt::OtherFocusReason);
    }
    parts_->shownOnce = true;
    raise();
    activateWindow();
}

void Window::paintEvent(QPaintEvent*) {
    // Without a background picture the filled Window colour is all there is.
    if (parts_->background.IsNull()) {
        return;
    }
    QPainter painter(this);
    // The clip makes DrawPicture expand only the window's area when the picture is a palette
    // picture larger than the window.
    painter.setClipRect(rect());
    DrawPicture(painter, parts_->background);
}

}  // namespace ui
