// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// Every file of fuzz/corpus/<target>/ and fuzz/regressions/<target>/ run
// through its fuzz target's checks: a seed or an input that once failed must
// keep passing in the ordinary build.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/faults.h"
#include "core/notices.h"
#include "fuzz/checks.h"
#include "fuzz/targets.h"

namespace {

namespace fs = std::filesystem;

// Comes from the FUZZ_DIRECTORY macro, which must be defined when this file is compiled.
const fs::path kFuzzDirectory = FUZZ_DIRECTORY;

// Reads the whole file in binary mode, so no line endings are translated. A file that cannot be
// opened gives an empty string, not an error.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A missing folder gives an empty list, and subfolders are skipped. Sorting makes the replay
// order, and so the order of failures, the same on every file system.
std::vector<fs::path> FilesOf(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// One failure per file, naming the file and what broke.
void Replay(const fuzz::Target& target, const fs::path& file) {
    // Every failure reported while this file runs carries its path.
    SCOPED_TRACE(file.string());
    try {
        target.run(ReadBytes(file));
    } catch (const fuzz::CheckFailure& failure) {
        // Failures are recorded with ADD_FAILURE rather than stopping the test, so the remaining
        // files still run.
        ADD_FAILURE() << "property broken: " << failure.what();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "unexpected exception: " << e.what();
    }
}

class ReplayTest : public testing::TestWithParam<fuzz::Target> {};

TEST_P(ReplayTest, SeedsAndRegressionsPass) {
    const fuzz::Target& target = GetParam();
    const std::vector<fs::path> seeds = FilesOf(kFuzzDirectory / "corpus" / std::string(target.name));
    // An empty corpus fails the test, but EXPECT lets the regressions still run. A missing
    // regressions folder is allowed.
    EXPECT_FALSE(seeds.empty()) << "no seed corpus for " << target.name;
    for (const auto& file : seeds) Replay(target, file);
    for (const auto& file : FilesOf(kFuzzDirectory / "regressions" / std::string(target.name))) Replay(target, file);
}

// One test per target, named after the target, so each target's name must be a valid test name.
INSTANTIATE_TEST_SUITE_P(Targets, ReplayTest, testing::ValuesIn(fuzz::Targets().begin(), fuzz::Targets().end()),
                         [](const testing::TestParamInfo<fuzz::Target>& info) { return std::string(info.param.name); });

// A folder named after no target would never be replayed.
TEST(ReplayFolders, EveryFolderNamesATarget) {
    for (const char* kind : {"corpus", "regressions"}) {
        const fs::path root = kFuzzDirectory / kind;
        // A kind with no folder at all is skipped, not reported.
        if (!fs::is_directory(root)) continue;
        for (const auto& entry : fs::directory_iterator(root)) {
            if (entry.is_directory()) {
                // Only subfolders are checked; stray files directly under the root are ignored.
                EXPECT_NE(fuzz::FindTarget(entry.path().filename().string()), nullptr) << entry.path();
            }
        }
    }
}

// The checks themselves must catch what they are there to catch.
TEST(ReplayChecks, BrokenPropertiesAreReported) {
    // Each call pairs a number with a text form and must throw when that form is not the accepted
    // one. For example, 1e100 passes only as 1E+100, not as 1E+0100.
    EXPECT_THROW(fuzz::CheckNumberTextForm(-0.0, "-0"), fuzz::CheckFailure);
    EXPECT_THROW(fuzz::CheckNumberTextForm(1e15, "1000000000000000"), fuzz::CheckFailure);
    EXPECT_THROW(fuzz::CheckNumberTextForm(0.00001, "0.00001"), fuzz::CheckFailure);
    EXPECT_THROW(fuzz::CheckNumberTextForm(1.0 / 3, "0.3333333333333333"), fuzz::CheckFailure);
    EXPECT_THROW(fuzz::CheckNumberTextForm(1.5, "1,5"), fuzz::CheckFailure);
    EXPECT_THROW(fuzz::CheckNumberTextForm(1e100, "1E+0100"), fuzz::CheckFailure);
    EXPECT_NO_THROW(fuzz::CheckNumberTextForm(1e100, "1E+100"));
    EXPECT_NO_THROW(fuzz::CheckNumberTextForm(0.000012345, "1.2345E-05"));

    // The recorder accepts the notice constant but throws on different text, so a notice whose
    // wording drifts is caught.
    fuzz::RecordingNotice notice;
    EXPECT_NO_THROW(notice(core::kInvalidInnerVlanNotice));
    EXPECT_THROW(notice("Please enter the Valid Inner VLAN"), fuzz::CheckFailure);
}

}  // namespace
