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
#include "tests/support/exif_orientation.h"
#include "tests/support/temporary_folder.h"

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
    void SetUp() override { root_ = folder_.Path(); }

    // The generator's exit status; environment: assignments put before it.
    int Run(const fs::path& output, const std::string& extra = {}, const std::string& environment = {}) const {
        const std::string command = environment + "QT_QPA_PLATFORM=offscreen '" + kGenerator.string() + "' '" +
                                    output.string() + "' --tables '" + kTables.string() + "' " + extra + " >'" +
                                    (root_ / "log").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // What the last run said.
    std::string Log() const {
        std::ifstream log(root_ / "log");
        return {std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
    }

    static void Write(const fs::path& file, const std::vector<unsigned char>& bytes) {
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    static std::set<std::string> FilesIn(const fs::path& dir) {
        std::set<std::string> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir))
            files.insert(entry.path().filename().string());
        return files;
    }

    const test_support::TemporaryFolder folder_;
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
    // A scan of another size and format, with no twice-sized twin: used as it
    // is, and its size reported beside the page's.
    const fs::path scan = root_ / "scan.png";
    const std::vector<unsigned char> png(std::begin(kTinyPng), std::end(kTinyPng));
    Write(scan, png);
    ASSERT_EQ(Run(root_ / "own", "--only form2.jpg,form9.jpg --override form2.jpg='" + scan.string() + "'"), 0);
    EXPECT_EQ(image_headers::ReadBytes(root_ / "own" / "form2.jpg"), png);
    EXPECT_EQ(FilesIn(root_ / "own"), (std::set<std::string>{"form2.jpg", "form9.jpg", "form9@2x.jpg"}));
    EXPECT_NE(Log().find(scan.string() + ": 4 x 3, where the page's picture is 598 x 659"), std::string::npos) << Log();

    // With a twin of its own, exactly twice its size, that is used too.
    const fs::path own = root_ / "own" / "form9.jpg";
    const fs::path ownTwin = root_ / "own" / "form9@2x.jpg";
    ASSERT_EQ(Run(root_ / "twin", "--only form9.jpg --override form9.jpg='" + own.string() +
                                      "' --override form9@2x.jpg='" + ownTwin.string() + "'"),
              0);
    EXPECT_EQ(FilesIn(root_ / "twin"), (std::set<std::string>{"form9.jpg", "form9@2x.jpg"}));
    EXPECT_EQ(image_headers::ReadBytes(root_ / "twin" / "form9@2x.jpg"), image_headers::ReadBytes(ownTwin));
    EXPECT_EQ(Log().find("where the page's picture"), std::string::npos) << Log();  // its own size: nothing to say
}

// What would show a wrong or damaged page stops the run, naming the file and why.
TEST_F(GeneratorRun, AnOperatorsPictureThatWouldShowWrongIsRefused) {
    ASSERT_EQ(Run(root_ / "rendered", "--only form2.jpg,form9.jpg"), 0);
    const fs::path jpeg = root_ / "rendered" / "form9.jpg";
    const fs::path twin = root_ / "rendered" / "form9@2x.jpg";
    const fs::path otherTwin = root_ / "rendered" / "form2@2x.jpg";
    const std::vector<unsigned char> whole = image_headers::ReadBytes(jpeg);
    const fs::path cut = root_ / "cut.jpg";  // a copy that stopped half way
    Write(cut, {whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2)});
    const fs::path endless = root_ / "endless.jpg";  // all but its end marker, which decoders forgive
    Write(endless, {whole.begin(), whole.end() - 2});
    const fs::path words = root_ / "words.jpg";
    Write(words, {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'});

    struct Case {
        std::string overrides;
        std::string said;
    };
    const Case cases[] = {
        {"--override form9.jpg='" + words.string() + "'", words.string() + ": cannot be decoded"},
        {"--override form9.jpg='" + cut.string() + "'", cut.string() + ": does not decode whole"},
        {"--override form9.jpg='" + endless.string() + "'",
         endless.string() + ": does not decode whole: the JPEG stops before its end marker"},
        {"--override form9@2x.jpg='" + twin.string() + "'",
         twin.string() + ": a twice-sized picture needs its picture at 100 % beside it (form9.*, any format)"},
        {"--override form9.jpg='" + jpeg.string() + "' --override form9@2x.jpg='" + otherTwin.string() + "'",
         otherTwin.string() + ": 1196 x 1318, where twice " + jpeg.string() +
             " is 1196 x 1480; a twice-sized picture is exactly twice its picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overrides);
        EXPECT_EQ(Run(root_ / "refused", "--only form9.jpg " + c.overrides), 1);
        EXPECT_NE(Log().find("picture_generator: " + c.said), std::string::npos) << Log();
    }
}

// A phone photo records which way up it was taken; the page shows it that way.
TEST_F(GeneratorRun, AnOperatorsPhotoIsTakenTheWayUpItsCameraRecorded) {
    ASSERT_EQ(Run(root_ / "rendered", "--only form9.jpg"), 0);
    std::vector<unsigned char> photo = image_headers::ReadBytes(root_ / "rendered" / "form9.jpg");
    photo = test_support::WithExifOrientation(std::move(photo), 6);  // a quarter clockwise
    const fs::path turned = root_ / "turned.jpg";
    Write(turned, photo);
    ASSERT_EQ(Run(root_ / "own", "--only form9.jpg --override form9.jpg='" + turned.string() + "'"), 0) << Log();
    EXPECT_NE(Log().find(turned.string() + ": 740 x 598, where the page's picture is 598 x 740"), std::string::npos)
        << Log();
}

// Each table's first two rows as the run took them, one line a page: a table
// that lacks its title or headings row shows there.
TEST_F(GeneratorRun, EachTablesTitleAndHeadingsAreSaid) {
    ASSERT_EQ(Run(root_ / "out", "--only form8.bmp,form3.bmp"), 0);
    EXPECT_NE(Log().find((kTables / "form8.csv").string() +
                         ": title \"OFFICERS MOBILE  J-M\", headings \"No.\", \"NAME\", \"DESIGNATION\", \"OFFICE\", "
                         "\"MOBILE\"\n"),
              std::string::npos)
        << Log();
}

// The machine's own font settings (here a user's fontconfig turning
// antialiasing off and hinting full on) do not reach the pictures.
TEST_F(GeneratorRun, ThePicturesDoNotDependOnTheMachinesFontSettings) {
    const fs::path config = root_ / "config" / "fontconfig";
    fs::create_directories(config);
    std::ofstream(config / "fonts.conf") << R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>false</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintfull</const></edit>
  </match>
</fontconfig>
)";
    ASSERT_EQ(Run(root_ / "plain", "--only form17.bmp,form2.jpg"), 0);
    ASSERT_EQ(Run(root_ / "configured", "--only form17.bmp,form2.jpg",
                  "XDG_CONFIG_HOME='" + (root_ / "config").string() + "' HOME='" + root_.string() + "' "),
              0);
    for (const char* file : {"form17.bmp", "form2.jpg"}) {
        EXPECT_TRUE(image_headers::ReadBytes(root_ / "plain" / file) ==
                    image_headers::ReadBytes(root_ / "configured" / file))
            << file;
    }
}

// PICTURE_FONT_DIR is where the font files come from, even where the same
// family is installed on the machine: there the bold face stands in for the
// regular one too, and every text comes out bold.
TEST_F(GeneratorRun, TheFontFolderGivenIsTheOneUsed) {
    const fs::path installed = "/usr/share/fonts/truetype/liberation2";
    if (!fs::exists(installed / "LiberationSans-Bold.ttf")) GTEST_SKIP() << "Liberation Sans is not installed";
    const fs::path fonts = root_ / "fonts";
    fs::create_directories(fonts);
    fs::copy_file(installed / "LiberationSans-Bold.ttf", fonts / "LiberationSans-Regular.ttf");
    fs::copy_file(installed / "LiberationSans-Bold.ttf", fonts / "LiberationSans-Bold.ttf");
    ASSERT_EQ(Run(root_ / "plain", "--only form17.bmp"), 0);
    ASSERT_EQ(Run(root_ / "bold", "--only form17.bmp", "PICTURE_FONT_DIR='" + fonts.string() + "' "), 0) << Log();
    EXPECT_FALSE(image_headers::ReadBytes(root_ / "plain" / "form17.bmp") ==
                 image_headers::ReadBytes(root_ / "bold" / "form17.bmp"));
}

// An operator's table is read where it is, and named so in what the run says.
TEST_F(GeneratorRun, AnOperatorsTableIsReadWhereItIsAndNamedSo) {
    const fs::path own = root_ / "form8.csv";
    std::ofstream(own, std::ios::binary) << "OWN J-M\r\nNo.,NAME\r\n1,Ravi\r\n";
    ASSERT_EQ(Run(root_ / "out", "--only form8.bmp --table form8.csv='" + own.string() + "'"), 0) << Log();
    EXPECT_NE(Log().find(own.string() + ": title \"OWN J-M\", headings \"No.\", \"NAME\"\n"), std::string::npos)
        << Log();

    std::ofstream(own, std::ios::binary) << "OWN J-M\r\nNo.,NAME\r\n1,Ravi\r\n2,\"Rao, S.\r\n3,Mani\r\n";
    EXPECT_EQ(Run(root_ / "out", "--only form8.bmp --table form8.csv='" + own.string() + "'"), 1);
    EXPECT_NE(Log().find("picture_generator: " + own.string() + ":4: "), std::string::npos) << Log();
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
