// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QSize>

#include "page_drawing/page_fonts.h"

// The main window's three banners: plain shapes and words of our own on the
// window's calm blues. The main window shows only their top 49 px (and the
// left 297 px of the network banner), so everything lies there. size is the
// banner's size at 100 %; scale 2 draws the same banner at twice the pixels.
namespace pictures {

QImage TitleBanner(QSize size, int scale, const PageFonts& fonts);    // "VLAN  TO  SLOT / PORT"
QImage NetworkBanner(QSize size, int scale, const PageFonts& fonts);  // "DSLAM ACCESS NETWORK" and three linked nodes
QImage ShelfBanner(QSize size, int scale, const PageFonts& fonts);    // a DSLAM shelf of sixteen numbered cards

}  // namespace pictures
