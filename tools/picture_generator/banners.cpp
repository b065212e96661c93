// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "banners.h"

#include <QPainter>
#include <QPointF>

#include "page_drawing/canvas.h"
#include "picture_colours.h"

namespace pictures {
namespace {

// Every banner keeps its words and its sky stripe inside this height. The stripe starts at row 49
// − 6 = 43 and is 3 rows tall, so it covers rows 43 to 45, and each caption box ends at row 43,
// just above it.
constexpr int kShownHeight = 49;

// The whole image is filled first, so any pixel a banner doesn't paint keeps this background
// colour.
QImage Blank(QSize size, int scale, QRgb colour) {
    QImage image = Canvas(size, scale);
    image.fill(colour);
    return image;
}

}  // namespace

QImage TitleBanner(QSize size, int scale, const PageFonts& fonts) {
    QImage image = Blank(size, scale, colours::kSteel);
    QPainter painter(&image);
    painter.fillRect(QRect(0, kShownHeight - 6, size.width(), 3), colours::kSky);
    fonts.Draw(painter, QRect(0, 0, size.width(), kShownHeight - 6), Qt::AlignCenter,
               QStringLiteral("VLAN  TO  SLOT / PORT"), {24, true}, colours::kWhite);
    return image;
}

QImage NetworkBanner(QSize size, int scale, const PageFonts& fonts) {
    constexpr int kShownWidth = 297;
    QImage image = Blank(size, scale, colours::kNavy);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(QRect(0, kShownHeight - 6, size.width(), 3), colours::kSky);
    // The caption box starts 12 px in and ends at the shown width of 297, so the words are laid
    // out only in the visible part.
    fonts.Draw(painter, QRect(12, 0, kShownWidth - 12, kShownHeight - 6), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("DSLAM ACCESS NETWORK"), {16, true}, colours::kWhite);

    // Three nodes on a line, at the right of the part the window shows.
    const QPointF nodes[] = {{kShownWidth - 44.0, 24.5}, {kShownWidth - 29.0, 15.5}, {kShownWidth - 14.0, 24.5}};
    // The two lines are drawn with this pen before the nodes, which are then filled with no pen,
    // so the white discs sit on top of the line ends.
    painter.setPen(QPen(QColor::fromRgb(colours::kSky), 2.0));
    painter.drawLine(nodes[0], nodes[1]);
    painter.drawLine(nodes[1], nodes[2]);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(colours::kWhite));
    // Each node has radius 4.5 and is centred at y 15.5 or 24.5, so the nodes span roughly y 11 to
    // 29, well above the stripe at 43.
    for (const QPointF& node : nodes) painter.drawEllipse(node, 4.5, 4.5);
    return image;
}

QImage ShelfBanner(QSize size, int scale, const PageFonts& fonts) {
    constexpr int kCards = 16;
    constexpr int kGap = 4;
    QImage image = Blank(size, scale, colours::kWindow);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);

    // The chassis has a fixed width, from x 6 to x 698, whatever size.width() is. Its height
    // leaves 4 px above and below.
    const QRect chassis(6, 4, 692, size.height() - 8);
    painter.fillRect(chassis, colours::kChassis);
    const int inner = chassis.width() - 2 * kGap;
    for (int card = 0; card < kCards; ++card) {
        // Each edge comes from card × inner / kCards, so rounding spreads over the cards rather
        // than piling up at the end. With inner = 684, card 1 spans 10 + 42 = 52 to 10 + 85 − 4 =
        // 91, and card 16 ends at 690.
        const int left = chassis.left() + kGap + card * inner / kCards;
        const int right = chassis.left() + kGap + (card + 1) * inner / kCards - kGap;
        const QRect face(left, chassis.top() + 4, right - left, chassis.height() - 8);
        painter.fillRect(face, colours::kCard);
        fonts.Draw(painter, QRect(face.left(), face.top() + 1, face.width(), 13), Qt::AlignCenter,
                   QString::number(card + 1), {10, true}, colours::kWhite);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgb(colours::kLed));
        painter.drawEllipse(QPointF(face.left() + 9.5, face.top() + 20.5), 2.5, 2.5);
        // QRect::right() is left + width − 1, so a centre at right − 8.5 mirrors left + 9.5.
        painter.drawEllipse(QPointF(face.right() - 8.5, face.top() + 20.5), 2.5, 2.5);
        // Port rows: short bars, two columns of four.
        for (int port = 0; port < 4; ++port) {
            // The four port rows sit at offsets 26, 31, 36 and 41 from the card top. Each is 3 px
            // tall and each column is half the face width less 7.
            const int y = face.top() + 26 + port * 5;
            painter.fillRect(QRect(face.left() + 5, y, face.width() / 2 - 7, 3), colours::kSky);
            painter.fillRect(QRect(face.left() + face.width() / 2 + 2, y, face.width() / 2 - 7, 3), colours::kSky);
        }
    }
    return image;
}

}  // namespace pictures
