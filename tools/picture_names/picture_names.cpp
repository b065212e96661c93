// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// Prints each of orvane's pictures and its twice-sized twin, a line each
// ("form11.jpg form11@2x.jpg"), for the build: it compiles and runs this when
// configuring, so that the picture table and the twin's name each keep their
// one home in the C++ sources (orvane/CMakeLists.txt).
#include <cstdio>
#include <string>

#include "orvane/picture_table.h"
#include "ui/window_definition.h"

int main() {
    for (const orvane::PictureDefinition& picture : orvane::PictureDefinitions()) {
        const std::string line = std::string(picture.file) + " " + ui::TwiceSizedName(picture.file) + "\n";
        std::fputs(line.c_str(), stdout);
    }
    return 0;
}
