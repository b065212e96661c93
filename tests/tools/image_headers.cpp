// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "image_headers.h"

#include <fstream>
#include <iterator>

namespace image_headers {
namespace {

using Bytes = std::vector<unsigned char>;

// Little-endian read: bytes 0x34 then 0x12 at `at` give 0x1234. The caller must ensure at + 1 is
// in range.
std::uint32_t Le16(const Bytes& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
// Little-endian 32-bit read. The top byte is widened before the shift so that a byte of 0x80 or
// more does not shift into the sign bit of an int.
std::uint32_t Le32(const Bytes& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
// Big-endian 16-bit read, the byte order JPEG segments use.
std::uint32_t Be16(const Bytes& b, std::size_t at) { return (b[at] << 8) | b[at + 1]; }

ImageFacts Bmp(const Bytes& b) {
    ImageFacts facts;
    facts.kind = Kind::Bmp;
    // 54 is the 14-byte file header plus a 40-byte info header. Every fixed offset read below lies
    // inside them.
    if (b.size() < 54) {
        facts.problem = "shorter than its headers";
        return facts;
    }
    const std::uint32_t fileSize = Le32(b, 2);
    const std::uint32_t pixelOffset = Le32(b, 10);
    const std::uint32_t infoSize = Le32(b, 14);
    facts.width = static_cast<std::int32_t>(Le32(b, 18));
    const auto height = static_cast<std::int32_t>(Le32(b, 22));
    // A negative BMP height marks rows stored top-down, so only its magnitude is kept.
    facts.height = height < 0 ? -height : height;
    facts.bitsPerPixel = static_cast<int>(Le16(b, 28));
    facts.compression = Le32(b, 30);
    const std::uint32_t used = Le32(b, 46);
    // Only palette formats get a colour count. A count of zero at offset 46 means the full
    // palette, for example 8 bits per pixel gives 256 colours.
    if (facts.bitsPerPixel <= 8) facts.paletteColours = used == 0 ? (1 << facts.bitsPerPixel) : static_cast<int>(used);

    // Rows pad to whole 32-bit words. For example, width 3 at 24 bits is (72 + 31) / 32 * 4 = 12
    // bytes.
    const std::uint64_t rowBytes = (static_cast<std::uint64_t>(facts.width) * facts.bitsPerPixel + 31) / 32 * 4;
    // The checks run in this order and only the first that fails is recorded. A later check can
    // therefore assume the earlier ones passed.
    if (fileSize != b.size())
        facts.problem = "bfSize differs from the file's size";
    else if (infoSize < 40)
        facts.problem = "info header shorter than BITMAPINFOHEADER";
    else if (Le16(b, 26) != 1)
        facts.problem = "planes is not 1";
    else if (pixelOffset < 14 + infoSize + 4u * static_cast<std::uint32_t>(facts.paletteColours))
        facts.problem = "pixels overlap the palette";
    else if (pixelOffset + rowBytes * facts.height > b.size())
        facts.problem = "pixel rows run past the end";
    return facts;
}

// Skips a run of GIF data sub-blocks; returns the offset after the terminator.
std::size_t SkipSubBlocks(const Bytes& b, std::size_t at) {
    while (at < b.size() && b[at] != 0) at += 1 + b[at];
    // Steps one past the zero-length terminator. If the data ends first, the result lies past the
    // end, and Gif's loop then stops with "no trailer".
    return at + 1;
}

ImageFacts Gif(const Bytes& b) {
    ImageFacts facts;
    facts.kind = Kind::Gif;
    if (b.size() < 13) {
        facts.problem = "shorter than its screen descriptor";
        return facts;
    }
    facts.width = static_cast<int>(Le16(b, 6));
    facts.height = static_cast<int>(Le16(b, 8));
    std::size_t at = 13;
    // Bit 7 of the packed byte flags a global colour table of 2^(n+1) three-byte entries. For
    // example, n = 7 gives 256 entries, or 768 bytes.
    if (b[10] & 0x80) at += 3u * (2u << (b[10] & 7));
    while (at < b.size()) {
        const unsigned char block = b[at];
        if (block == 0x3B) return facts;  // trailer
        // An extension skips its introducer and label bytes, then its sub-blocks.
        if (block == 0x21 && at + 1 < b.size()) {
            at = SkipSubBlocks(b, at + 2);
        } else if (block == 0x2C && at + 10 < b.size()) {
            // Each image descriptor counts as one frame.
            ++facts.frames;
            const unsigned char packed = b[at + 9];
            at += 10;
            if (packed & 0x80) at += 3u * (2u << (packed & 7));
            // The local colour table (if any) has been skipped, so `at` points at the LZW minimum
            // code size byte. The + 1 steps over it to the image data sub-blocks.
            at = SkipSubBlocks(b, at + 1);  // after the LZW minimum code size
        } else {
            facts.problem = "unknown block";
            return facts;
        }
    }
    facts.problem = "no trailer";
    return facts;
}

ImageFacts Jpeg(const Bytes& b) {
    ImageFacts facts;
    facts.kind = Kind::Jpeg;
    // Scanning starts after the two-byte start-of-image marker that ReadFacts already matched.
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF) {
            facts.problem = "marker expected";
            return facts;
        }
        const int marker = b[at + 1];
        // The segment length counts its own two bytes but not the FF and marker bytes. That is why
        // the next segment starts at at + 2 + length.
        const std::size_t length = Be16(b, at + 2);
        // Markers C0–CF carry frame headers except the three codes excluded here.
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame && at + 10 <= b.size()) {
            // A second frame is noted, and its values replace the first frame's.
            if (facts.startOfFrame != 0) facts.problem = "two frames";
            facts.startOfFrame = marker;
            // The frame header holds precision at +4, height at +5, width at +7, then the
            // component count and three bytes per component with the id first.
            facts.height = static_cast<int>(Be16(b, at + 5));
            facts.width = static_cast<int>(Be16(b, at + 7));
            facts.components = b[at + 9];
            for (int c = 0; c < facts.components && at + 10 + 3 * c < b.size(); ++c)
                facts.componentIds.push_back(b[at + 10 + 3 * static_cast<std::size_t>(c)]);
        }
        if (marker == 0xDA) break;  // start of scan: the headers are over
        at += 2 + length;
    }
    if (facts.startOfFrame == 0) facts.problem = "no start of frame";
    // This check runs last, so its message replaces any earlier problem.
    if (b.size() < 2 || b[b.size() - 2] != 0xFF || b[b.size() - 1] != 0xD9) facts.problem = "no end-of-image marker";
    return facts;
}

}  // namespace

std::vector<unsigned char> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened yields an empty vector. ReadFacts then reports no known
    // signature.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

ImageFacts ReadFacts(const std::vector<unsigned char>& b) {
    if (b.size() >= 2 && b[0] == 'B' && b[1] == 'M') return Bmp(b);
    if (b.size() >= 6 &&
        (std::string(b.begin(), b.begin() + 6) == "GIF87a" || std::string(b.begin(), b.begin() + 6) == "GIF89a"))
        return Gif(b);
    // The start-of-image marker must be followed by the FF of the next marker.
    if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return Jpeg(b);
    ImageFacts facts;
    facts.problem = "not a BMP, GIF or JPEG signature";
    return facts;
}

}  // namespace image_headers
