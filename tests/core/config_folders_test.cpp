// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "core/config_folders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"

namespace {

using core::XdgEnvironment;
using Paths = std::vector<std::filesystem::path>;

// Each case pairs an environment with the folder list ConfigFolders must return, and `what` names
// the case in a failure message. From the cases, the environment fields are, in order, the home
// folder, XDG_CONFIG_HOME, XDG_CONFIG_DIRS and XDG_CACHE_HOME.
struct FoldersCase {
    const char* what;
    XdgEnvironment environment;
    Paths folders;
};

class ConfigFoldersOf : public testing::TestWithParam<FoldersCase> {};

// The user's folder comes first: XDG_CONFIG_HOME, or home plus ".config" when that variable is
// unset. Then come the machine folders from XDG_CONFIG_DIRS in the order listed, or "/etc/xdg"
// when it gives none.
TEST_P(ConfigFoldersOf, TheUsersFolderThenTheMachinesInTurn) {
    EXPECT_EQ(core::ConfigFolders(GetParam().environment), GetParam().folders) << GetParam().what;
}

// Traced cases: "/a:/b/c" splits at colons into "/a" and "/b/c" and replaces "/etc/xdg". An empty
// value counts as unset. In "rel:/a::also/rel", the relative entries and the empty entry are
// dropped, leaving "/a", so "/etc/xdg" is not added. A relative home, or no home at all, gives no
// user folder.
INSTANTIATE_TEST_SUITE_P(
    Environments, ConfigFoldersOf,
    testing::Values(
        FoldersCase{"nothing set",
                    {"/home/noc", std::nullopt, std::nullopt, std::nullopt},
                    Paths{"/home/noc/.config", "/etc/xdg"}},
        FoldersCase{"both set", {"/home/noc", "/srv/conf", "/a:/b/c", std::nullopt}, Paths{"/srv/conf", "/a", "/b/c"}},
        FoldersCase{
            "empty values mean unset", {"/home/noc", "", "", std::nullopt}, Paths{"/home/noc/.config", "/etc/xdg"}},
        FoldersCase{"relative paths are ignored",
                    {"/home/noc", "conf", "rel:/a::also/rel", std::nullopt},
                    Paths{"/home/noc/.config", "/a"}},
        FoldersCase{"no home and no XDG_CONFIG_HOME", {std::nullopt, std::nullopt, "/a", std::nullopt}, Paths{"/a"}},
        FoldersCase{"a relative home", {"home", std::nullopt, std::nullopt, std::nullopt}, Paths{"/etc/xdg"}}));

// FindConfigFile returns the first folder, in ConfigFolders order, whose joined path holds the
// file, and nullopt when none does. The files are written from lowest to highest precedence, so
// each step shows the newly written file taking over from the one before.
TEST(FindConfigFile, TheUsersFileWinsOverTheMachinesAndTheFirstMachineFolderOverTheNext) {
    const test_support::TemporaryFolder root;
    const auto user = root.Path() / "user";
    const auto first = root.Path() / "first";
    const auto second = root.Path() / "second";
    // The home folder is unset, so the user folder comes only from XDG_CONFIG_HOME. The two
    // machine folders are joined with ':' as XDG_CONFIG_DIRS expects.
    const XdgEnvironment environment{std::nullopt, user.string(), first.string() + ":" + second.string(), std::nullopt};
    const std::string relative = "vlan-tools/network.csv";

    // No file has been written yet, so every folder is searched and nothing is found.
    EXPECT_EQ(core::FindConfigFile(relative, environment), std::nullopt);
    root.Write("second/vlan-tools/network.csv", "second");
    EXPECT_EQ(core::FindConfigFile(relative, environment), second / relative);
    root.Write("first/vlan-tools/network.csv", "first");
    EXPECT_EQ(core::FindConfigFile(relative, environment), first / relative);
    root.Write("user/vlan-tools/network.csv", "user");
    EXPECT_EQ(core::FindConfigFile(relative, environment), user / relative);
}

TEST(FindConfigFile, AFileThatCannotBeLookedAtIsFoundRatherThanPassedOver) {
    // A link to itself cannot be followed, as a folder shut to the user could
    // not be entered: reading it must say so, not use the machine's file.
    const test_support::TemporaryFolder root;
    root.Write("machine/vlan-tools/network.csv", "machine");
    const auto loop = root.Path() / "user/vlan-tools/network.csv";
    std::filesystem::create_directories(loop.parent_path());
    // The link names its own path, so resolving it can never reach a file. The expected result is
    // still this user path, not the machine file written above.
    std::filesystem::create_symlink(loop, loop);
    const XdgEnvironment environment{std::nullopt, (root.Path() / "user").string(), (root.Path() / "machine").string(),
                                     std::nullopt};
    EXPECT_EQ(core::FindConfigFile("vlan-tools/network.csv", environment), loop);

    // So is a link to a file that is gone.
    std::filesystem::remove(loop);
    // A dangling link exists as a directory entry even though its target does not, and it must
    // still win over the machine file.
    std::filesystem::create_symlink(root.Path() / "moved-away.csv", loop);
    EXPECT_EQ(core::FindConfigFile("vlan-tools/network.csv", environment), loop);
}

// An absolute XDG_CACHE_HOME is used as it stands. An empty one falls back to home plus ".cache".
// A relative one with no home gives nullopt.
TEST(CacheFolder, XdgCacheHomeElseDotCacheUnderHome) {
    EXPECT_EQ(core::CacheFolder({"/home/noc", std::nullopt, std::nullopt, "/var/cache/noc"}),
              std::filesystem::path("/var/cache/noc"));
    EXPECT_EQ(core::CacheFolder({"/home/noc", std::nullopt, std::nullopt, ""}),
              std::filesystem::path("/home/noc/.cache"));
    EXPECT_EQ(core::CacheFolder({std::nullopt, std::nullopt, std::nullopt, "relative"}), std::nullopt);
}

}  // namespace
