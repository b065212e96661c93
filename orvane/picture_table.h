// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <span>
#include <string_view>

// Every picture orvane shows: its file, the format it is stored in and its
// pixel size at 100 %. The build renders each one into exactly this (and once
// more at twice the size); the window and page tables name them by file.
namespace orvane {

enum class PictureFormat {
    Bmp24,  // uncompressed BMP, 24 bits a pixel
    Bmp8,   // uncompressed BMP, 8 bits a pixel with a palette of more than 16 colours
    Jpeg,   // baseline colour JPEG
    Gif,    // a single frame
};

struct PictureDefinition {
    std::string_view file;  // "form11.jpg"
    PictureFormat format;
    int width;
    int height;
    // The CSV table the picture is drawn from ("form11.csv", a sample in
    // orvane/pages/ unless an operator keeps their own); empty for the
    // pictures drawn otherwise (the banners and the DSLAM lists).
    std::string_view table = {};
};

// The folder of the compiled-in pictures: ":/orvane/form11.jpg".
inline constexpr std::string_view kPictureFolder = ":/orvane/";

std::span<const PictureDefinition> PictureDefinitions();

// The picture of that file name; nullptr for any other.
const PictureDefinition* FindPicture(std::string_view file);

// The picture drawn from the table of that name ("form17.csv"); nullptr when
// no picture is.
const PictureDefinition* FindPictureDrawnFrom(std::string_view table);

}  // namespace orvane
