// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "orvane/reference_pages.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

#include "orvane/picture_table.h"
#include "orvane/program_title.h"
#include "orvane/shown_area.h"
#include "ui/picture.h"
#include "ui/twips.h"

namespace orvane {
namespace {

// The slot of a page name; the names are fixed, so an unknown one is a
// programming error.
std::size_t SlotOf(std::string_view page) {
    const ui::WindowDefinition* const definition = FindReferencePage(page);
    if (definition == nullptr) {
        std::abort();
    }
    return static_cast<std::size_t>(definition - ReferencePageDefinitions().data());
}

// The picture of a resource path (":/orvane/form17.bmp").
const PictureDefinition* PictureAt(std::string_view path) {
    return path.starts_with(kPictureFolder) ? FindPicture(path.substr(kPictureFolder.size())) : nullptr;
}

// Where the page shows its picture: its largest box, or for a picture behind
// the window the area the pages are laid out for.
QRect PicturePlace(const ui::WindowDefinition& page) {
    const ClientArea client = PageClientArea();
    QRect place = page.backgroundPicture.empty() ? QRect() : QRect(0, 0, client.width, client.height);
    for (const ui::ControlDefinition& control : page.controls) {
        const QRect box = ui::PixelRect(control.rect);
        if (control.kind == ui::ControlKind::PictureBox &&
            qint64(box.width()) * box.height() > qint64(place.width()) * place.height())
            place = box;
    }
    return place;
}

// Why the operator's table or picture is not shown, where it would be, in
// type a reader can read and copy.
void ShowRefusal(ui::Window& window, const ui::WindowDefinition& page, const QString& refusal) {
    auto* label =
        new QLabel(refusal + QStringLiteral("\n\nMend the file, then close this page and open it again."), &window);
    label->setObjectName(QStringLiteral("Refusal"));
    label->setAccessibleName(QStringLiteral("Why the page's own table or picture is not shown"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    label->setMargin(16);
    QFont font = label->font();
    font.setPixelSize(16);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, QColor(0x1A, 0x1A, 0x1A));
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    // No wider than the screen, so that its lines wrap where they can be read.
    QRect place = PicturePlace(page);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        place.setWidth(std::min(place.width(), screen->availableGeometry().width() - place.left()));
    label->setGeometry(place);
    label->raise();
}

}  // namespace

std::unique_ptr<ui::Window> BuildPageWindow(const ui::WindowDefinition& page, OwnPages& ownPages) {
    const auto refusal = std::make_shared<QString>();
    const auto own = [&ownPages, refusal](std::string_view path, qreal ratio) -> std::optional<ui::ScreenPicture> {
        const PictureDefinition* picture = PictureAt(path);
        if (picture == nullptr) return std::nullopt;
        OwnPicture shown = ownPages.Open(*picture, ui::NearerRenderingScale(ratio));
        switch (shown.kind) {
        case OwnPicture::Kind::BuiltIn: return std::nullopt;
        case OwnPicture::Kind::Own: return ui::ScreenPicture{shown.designSize, std::move(shown.image)};
        case OwnPicture::Kind::Refused: *refusal = shown.refusal; return ui::ScreenPicture{};
        }
        return std::nullopt;
    };
    auto window = std::make_unique<ui::Window>(page, QString::fromLatin1(kProgramTitle), own);
    if (!refusal->isEmpty()) ShowRefusal(*window, page, *refusal);
    return window;
}

ReferencePage::ReferencePage(const ui::WindowDefinition& definition, OwnPages& ownPages)
    : definition_(definition), ownPages_(ownPages) {}

// A page still open when its object goes (the end of a run) closes with it.
ReferencePage::~ReferencePage() { delete window_.data(); }

void ReferencePage::Show() {
    if (!OpenWindow()) {
        // A window the user closed may still await its deferred deletion; it
        // is gone for good, so the page gets a fresh one.
        window_ = BuildPageWindow(definition_, ownPages_).release();
        window_->setAttribute(Qt::WA_DeleteOnClose);
    }
    window_->ShowAndActivate();
}

ui::Window* ReferencePage::OpenWindow() const { return window_ && window_->isVisible() ? window_.data() : nullptr; }

ReferencePageRegistry::ReferencePageRegistry() : slots_(ReferencePageDefinitions().size()) {}
ReferencePageRegistry::~ReferencePageRegistry() = default;

void ReferencePageRegistry::ShowReferencePage(std::string_view page) {
    const std::size_t index = SlotOf(page);
    std::unique_ptr<ReferencePage>& slot = slots_[index];
    if (!slot) {
        slot = std::make_unique<ReferencePage>(ReferencePageDefinitions()[index], ownPages_);
    }
    slot->Show();
}

bool ReferencePageRegistry::IsCreated(std::string_view page) const { return slots_[SlotOf(page)] != nullptr; }

ui::Window* ReferencePageRegistry::OpenWindow(std::string_view page) const {
    const std::unique_ptr<ReferencePage>& slot = slots_[SlotOf(page)];
    return slot ? slot->OpenWindow() : nullptr;
}

}  // namespace orvane
