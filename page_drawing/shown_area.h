// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

namespace pictures {

// The part of a picture its page shows, in pixels at 100 %: a table drawn on
// the picture must lie wholly inside it. The page tables say what it is; the
// drawing is given it.
struct ShownArea {
    int width = 0;   // from the picture's left edge
    int height = 0;  // from its top edge
    // Pixel rows from the top kept blank: a small box on the same page shows
    // the picture's top-left corner over the picture itself, and blank paper
    // under and inside that box hides the repeat.
    int blankTop = 0;
};

}  // namespace pictures
