// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <vector>

namespace test_support {

// The JPEG's bytes with an EXIF block saying which way up the camera was held
// (6: the picture is to be turned a quarter clockwise), as a phone writes it,
// right after the start-of-image marker.
inline std::vector<unsigned char> WithExifOrientation(std::vector<unsigned char> jpeg, unsigned char orientation) {
    const std::vector<unsigned char> exif = {
        0xFF, 0xE1, 0x00, 0x22, 'E',  'x',  'i',  'f',  0x00, 0x00,                     // APP1, 34 bytes
        'M',  'M',  0x00, 0x2A, 0x00, 0x00, 0x00, 0x08,                                 // big-endian TIFF, IFD at 8
        0x00, 0x01,                                                                     // one entry
        0x01, 0x12, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, orientation, 0x00, 0x00,  // Orientation
        0x00, 0x00, 0x00, 0x00};                                                        // no next IFD
    jpeg.insert(jpeg.begin() + 2, exif.begin(), exif.end());
    return jpeg;
}

}  // namespace test_support
