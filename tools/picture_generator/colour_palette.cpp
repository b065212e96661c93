// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "colour_palette.h"

namespace pictures {
namespace {

// Moves step / (steps + 1) of the way from `from` to `to`, so steps = 3 gives quarter, half and
// three-quarter points. From 0 to 255 the first step is 255 × 1 / 4 = 63, truncated.
int Mix(int from, int to, int step, int steps) { return from + (to - from) * step / (steps + 1); }

}  // namespace

// The result holds n + n(n−1)/2 × steps entries; 4 bases with 3 steps give 4 + 6 × 3 = 22.
QList<QRgb> BlendPalette(std::span<const QRgb> bases, int steps) {
    QList<QRgb> palette(bases.begin(), bases.end());
    for (std::size_t a = 0; a < bases.size(); ++a) {
        for (std::size_t b = a + 1; b < bases.size(); ++b) {
            for (int step = 1; step <= steps; ++step) {
                palette.push_back(qRgb(Mix(qRed(bases[a]), qRed(bases[b]), step, steps),
                                       Mix(qGreen(bases[a]), qGreen(bases[b]), step, steps),
                                       Mix(qBlue(bases[a]), qBlue(bases[b]), step, steps)));
            }
        }
    }
    return palette;
}

QImage ToIndexed(const QImage& picture, const QList<QRgb>& palette) {
    return picture.convertToFormat(QImage::Format_Indexed8, palette,
                                   Qt::ThresholdDither | Qt::AvoidDither | Qt::ColorOnly);
}

}  // namespace pictures
