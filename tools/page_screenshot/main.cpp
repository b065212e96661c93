// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// page_screenshot PAGE OUTPUT.png
//
// Writes what one of orvane's reference pages ("Form17") shows, as a
// maximised page shows it on the screen the pages are laid out for, to a PNG:
// for the README and for checking an operator's tables by eye. The page shows
// the operator's own table or picture as orvane would (~/.config/vlan-tools/,
// /etc/xdg/vlan-tools/). Set QT_SCALE_FACTOR=2 for a 200 % screen; no display
// is needed.
#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <memory>

#include "orvane/own_pages.h"
#include "orvane/page_definitions.h"
#include "orvane/reference_pages.h"
#include "orvane/shown_area.h"
#include "ui/window.h"

// orvane's pictures, compiled into its library.
static void LoadOrvaneAssets() { Q_INIT_RESOURCE(assets); }

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    LoadOrvaneAssets();
    const QStringList arguments = QApplication::arguments();
    const ui::WindowDefinition* page =
        arguments.size() == 3 ? orvane::FindReferencePage(arguments[1].toStdString()) : nullptr;
    if (page == nullptr) {
        std::fputs("usage: page_screenshot PAGE OUTPUT.png (PAGE: Form2 ... Form19)\n", stderr);
        return 2;
    }
    orvane::OwnPages ownPages;
    const std::unique_ptr<ui::Window> window = orvane::BuildPageWindow(*page, ownPages);
    const orvane::ClientArea client = orvane::PageClientArea();
    window->resize(client.width, client.height);
    window->show();
    const QPixmap shot = window->grab();
    if (!shot.save(arguments[2], "PNG")) {
        std::fprintf(stderr, "page_screenshot: cannot write %s\n", qUtf8Printable(arguments[2]));
        return 1;
    }
    return 0;
}
