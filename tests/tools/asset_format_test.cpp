// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// The pictures the build rendered have exactly the agreed format, size and
// depth, and their twice-sized twins the same format at twice the size, read
// from their own header bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>

#include "expected_assets.h"
#include "image_headers.h"

namespace {

namespace fs = std::filesystem;
using expected_assets::ExpectedAsset;
using image_headers::ImageFacts;

}  // namespace

namespace expected_assets {
// GoogleTest finds this printer by argument-dependent lookup in ExpectedAsset's own namespace,
// which is why it sits there; it names a failing parameter by its file alone.
void PrintTo(const ExpectedAsset& asset, std::ostream* out) { *out << asset.file; }
}  // namespace expected_assets

namespace {

// Set by the build at compile time; all tests here read from this one folder.
const fs::path kPicturesDir = ORVANE_PICTURES_DIR;

// Puts each text on its own line indented by two spaces; an empty list gives an empty string, so a
// passing check adds nothing.
std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) joined += "\n  " + text;
    return joined;
}

class RenderedPicture : public testing::TestWithParam<ExpectedAsset> {};

TEST_P(RenderedPicture, HeaderHasTheAgreedFormatSizeAndDepth) {
    const fs::path file = kPicturesDir / GetParam().file;
    // ASSERT, not EXPECT: a missing file ends the test here, so its absence is the one failure
    // reported instead of a run of header mismatches.
    ASSERT_TRUE(fs::exists(file)) << file;
    const ImageFacts facts = image_headers::ReadFacts(image_headers::ReadBytes(file));
    const auto mismatches = expected_assets::Mismatches(facts, GetParam());
    EXPECT_TRUE(mismatches.empty()) << file << Joined(mismatches);
}

TEST_P(RenderedPicture, TwinHasTheSameFormatAtTwiceTheSize) {
    // The twin's expectation is derived from this picture's, so the agreed list names each twin
    // only implicitly.
    const expected_assets::TwiceSized twice = expected_assets::TwiceSizedOf(GetParam());
    const fs::path file = kPicturesDir / twice.file;
    ASSERT_TRUE(fs::exists(file)) << file;
    const ImageFacts facts = image_headers::ReadFacts(image_headers::ReadBytes(file));
    const auto mismatches = expected_assets::Mismatches(facts, twice.asset);
    EXPECT_TRUE(mismatches.empty()) << file << Joined(mismatches);
}

std::string TestName(const testing::TestParamInfo<ExpectedAsset>& info) {
    std::string name = info.param.file;
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(OrvanePictures, RenderedPicture, testing::ValuesIn(expected_assets::ExpectedAssets()),
                         TestName);

TEST(OrvanePicturesFolder, HoldsNoPictureOutsideTheAgreedList) {
    std::set<std::string> agreed;
    for (const ExpectedAsset& asset : expected_assets::ExpectedAssets()) {
        agreed.insert(asset.file);
        agreed.insert(expected_assets::TwiceSizedOf(asset).file);
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(kPicturesDir)) {
        const std::string extension = entry.path().extension().string();
        // Only the four picture extensions are judged, so other files in the folder never fail
        // this test.
        if (extension != ".bmp" && extension != ".gif" && extension != ".jpg" && extension != ".jpeg") continue;
        EXPECT_TRUE(agreed.count(entry.path().filename().string())) << "unlisted picture " << entry.path();
    }
}

// The checker itself: the faults it exists to catch are reported.
std::vector<unsigned char> BmpHeaders(int width, int height, int bits, std::uint32_t compression,
                                      std::uint32_t colours) {
    // Each BMP row is padded to a multiple of 4 bytes: 960 pixels at 8 bits give (7680 + 31) / 32
    // * 4 = 960 bytes, and 959 pixels round up to the same 960.
    const std::uint32_t row = (static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(bits) + 31) / 32 * 4;
    // biClrUsed 0 means a full palette of 2^bits entries.
    const std::uint32_t entries = colours == 0 ? (1u << bits) : colours;
    // Pixels start after the 14-byte file header, the 40-byte info header and 4 bytes per palette
    // entry: 176 colours put them at 54 + 704 = 758.
    const std::uint32_t offset = 54 + 4 * entries;
    const std::uint32_t size = offset + row * static_cast<std::uint32_t>(height);
    std::vector<unsigned char> b(size, 0);
    // Writes value little-endian, lowest byte first, starting at offset at.
    auto put = [&b](std::size_t at, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(value >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put(2, size, 4);
    put(10, offset, 4);
    put(14, 40, 4);
    put(18, static_cast<std::uint32_t>(width), 4);
    put(22, static_cast<std::uint32_t>(height), 4);
    put(26, 1, 2);
    put(28, static_cast<std::uint32_t>(bits), 2);
    put(30, compression, 4);
    put(46, colours, 4);
    return b;
}

TEST(AssetHeaderCheck, ReportsEachWayAnEightBitBitmapCanGoWrong) {
    const ExpectedAsset form6{"form6.bmp", image_headers::Kind::Bmp, 960, 720, 8};
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        bool acceptable;
    };
    // The first two cases must pass; each other case changes one thing: compression 1 trips the
    // nonzero check, width 959 the size check, and the 4-bit and 16-colour files the depth and
    // more-than-16 palette checks.
    const Case cases[] = {
        {"8 bits, 176 colours", BmpHeaders(960, 720, 8, 0, 176), true},
        {"8 bits, full 256 palette", BmpHeaders(960, 720, 8, 0, 0), true},
        {"dropped to 4 bits", BmpHeaders(960, 720, 4, 0, 16), false},
        {"8 bits, only 16 colours", BmpHeaders(960, 720, 8, 0, 16), false},
        {"run-length compressed", BmpHeaders(960, 720, 8, 1, 176), false},
        {"one pixel short", BmpHeaders(959, 720, 8, 0, 176), false},
    };
    for (const Case& c : cases) {
        const auto mismatches = expected_assets::Mismatches(image_headers::ReadFacts(c.bytes), form6);
        // Comparing both ways also catches a checker that flags an acceptable file, not only one
        // that misses a bad one.
        EXPECT_EQ(mismatches.empty(), c.acceptable) << c.what << Joined(mismatches);
    }
    std::vector<unsigned char> truncated = BmpHeaders(960, 720, 8, 0, 176);
    // The header stays whole, so size, depth and palette still match; the expectation rests on
    // ReadFacts reporting the shortfall as a problem, which Mismatches lists under header:.
    truncated.resize(truncated.size() / 2);
    EXPECT_FALSE(expected_assets::Mismatches(image_headers::ReadFacts(truncated), form6).empty());
}

}  // namespace
