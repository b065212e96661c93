// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// Runs the picture generator itself: the same bytes on every run, every file
// and its twin in the agreed format, --only for a quick subset, and an
// operator's own pictures put in place or refused with the reason.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "expected_assets.h"
#include "image_headers.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGenerator = PICTURE_GENERATOR;
const fs::path kTables = ORVANE_TABLES_DIR;

// A 4 x 3 PNG: a picture in a format the page table never uses.
constexpr unsigned char kTinyPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x03, 0x08, 0x02, 0x00, 0x00, 0x00, 0x3b, 0x96, 0x39, 0x91, 0x00,
    0x00, 0x00, 0x18, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x60, 0x60, 0x60, 0xb0, 0xb1, 0xb1, 0xa9,
    0xa8, 0xa8, 0xd8, 0xb2, 0x65, 0x0b, 0x03, 0x4e, 0x0e, 0x00, 0xd7, 0x4f, 0x0c, 0xa9, 0x07, 0xe5, 0x69,
    0x5e, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

class GeneratorRun : public testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("picture_generator_test_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    // The generator's exit status.
    int Run(const fs::path& output, const std::string& extra = {}) const {
        const std::string command = "QT_QPA_PLATFORM=offscreen '" + kGenerator.string() + "' '" + output.string() +
                                    "' --tables '" + kTables.string() + "' " + extra + " >'" +
                                    (root_ / "log").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static std::set<std::string> FilesIn(const fs::path& dir) {
        std::set<std::string> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir))
            files.insert(entry.path().filename().string());
        return files;
    }

    fs::path root_;
};

TEST_F(GeneratorRun, TwoRunsWriteTheSameBytesInTheAgreedFormats) {
    ASSERT_EQ(Run(root_ / "first"), 0);
    ASSERT_EQ(Run(root_ / "second"), 0);
    std::set<std::string> agreed;
    for (const expected_assets::ExpectedAsset& single : expected_assets::ExpectedAssets()) {
        const expected_assets::TwiceSized twin = expected_assets::TwiceSizedOf(single);
        for (const auto& [file, asset] : {std::pair{std::string(single.file), single}, {twin.file, twin.asset}}) {
            agreed.insert(file);
            const auto first = image_headers::ReadBytes(root_ / "first" / file);
            const auto second = image_headers::ReadBytes(root_ / "second" / file);
            ASSERT_FALSE(first.empty()) << file;
            EXPECT_TRUE(first == second) << file << " differs between runs";
            const auto mismatches = expected_assets::Mismatches(image_headers::ReadFacts(first), asset);
            EXPECT_TRUE(mismatches.empty()) << file << ": " << (mismatches.empty() ? "" : mismatches.front());
        }
    }
    EXPECT_EQ(FilesIn(root_ / "first"), agreed);
}

TEST_F(GeneratorRun, OnlyWritesTheNamedFiles) {
    ASSERT_EQ(Run(root_ / "some", "--only form6.bmp,picture1.gif"), 0);
    EXPECT_EQ(FilesIn(root_ / "some"),
              (std::set<std::string>{"form6.bmp", "form6@2x.bmp", "picture1.gif", "picture1@2x.gif"}));
}

TEST_F(GeneratorRun, RefusesAnUnknownPictureName) {
    EXPECT_NE(Run(root_ / "none", "--only form1.bmp"), 0);
    EXPECT_FALSE(fs::exists(root_ / "none" / "form1.bmp"));
}

TEST_F(GeneratorRun, AnOperatorsPictureTakesThePlaceOfTheRenderedOne) {
    // A scan of another size and format, with no twice-sized twin.
    const fs::path scan = root_ / "scan.png";
    const std::vector<unsigned char> png(std::begin(kTinyPng), std::end(kTinyPng));
    std::ofstream(scan, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    ASSERT_EQ(Run(root_ / "own", "--only form2.jpg,form9.jpg --override form2.jpg='" + scan.string() + "'"), 0);
    EXPECT_EQ(image_headers::ReadBytes(root_ / "own" / "form2.jpg"), png);
    EXPECT_EQ(FilesIn(root_ / "own"), (std::set<std::string>{"form2.jpg", "form9.jpg", "form9@2x.jpg"}));

    // With a twin of its own, that is used too.
    ASSERT_EQ(Run(root_ / "twin", "--only form2.jpg --override form2.jpg='" + scan.string() +
                                      "' --override form2@2x.jpg='" + scan.string() + "'"),
              0);
    EXPECT_EQ(FilesIn(root_ / "twin"), (std::set<std::string>{"form2.jpg", "form2@2x.jpg"}));
}

TEST_F(GeneratorRun, APictureThatCannotBeDecodedStopsTheRunWithItsNameAndWhy) {
    const fs::path broken = root_ / "broken.jpg";
    std::ofstream(broken) << "not a picture at all";
    EXPECT_NE(Run(root_ / "refused", "--override form11.jpg='" + broken.string() + "'"), 0);
    std::ifstream log(root_ / "log");
    const std::string said{std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
    EXPECT_NE(said.find(broken.string() + ": cannot be decoded"), std::string::npos) << said;
}

TEST_F(GeneratorRun, AMissingTableStopsTheRunNamingIt) {
    const fs::path tables = root_ / "tables";
    fs::create_directories(tables);
    const std::string command = "QT_QPA_PLATFORM=offscreen '" + kGenerator.string() + "' '" + (root_ / "out").string() +
                                "' --tables '" + tables.string() + "' --only form8.bmp >'" + (root_ / "log").string() +
                                "' 2>&1";
    EXPECT_NE(std::system(command.c_str()), 0);
    std::ifstream log(root_ / "log");
    const std::string said{std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
    EXPECT_NE(said.find((tables / "form8.csv").string()), std::string::npos) << said;
}

}  // namespace
