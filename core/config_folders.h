// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where the operator's own files are looked for, as the XDG Base Directory
// rules place them: the user's folder first, then the machine's, so that a
// user's copy wins over the one IT placed for everyone.
namespace core {

// The environment variables the lookup reads, unset ones as nullopt.
struct XdgEnvironment {
    std::optional<std::string> home;        // HOME
    std::optional<std::string> configHome;  // XDG_CONFIG_HOME
    std::optional<std::string> configDirs;  // XDG_CONFIG_DIRS
    std::optional<std::string> cacheHome;   // XDG_CACHE_HOME

    // This process's environment.
    static XdgEnvironment OfProcess();
};

// The configuration folders, most personal first: $XDG_CONFIG_HOME (~/.config
// when unset or empty), then each of $XDG_CONFIG_DIRS (/etc/xdg when unset or
// empty). Relative paths are ignored, as the rules ask.
std::vector<std::filesystem::path> ConfigFolders(const XdgEnvironment& environment);

// The first file `relative` ("vlan-tools/network.csv") under the
// configuration folders, or nullopt when there is none. A name that is there
// counts, whatever it is: a link that leads nowhere, a folder or a FIFO is
// found, and refused by whoever reads it, never passed over.
std::optional<std::filesystem::path> FindConfigFile(std::string_view relative, const XdgEnvironment& environment);

// Every such file, the first one first.
std::vector<std::filesystem::path> FindConfigFiles(std::string_view relative, const XdgEnvironment& environment);

// The user's cache folder: $XDG_CACHE_HOME, or ~/.cache; nullopt when neither
// can be known.
std::optional<std::filesystem::path> CacheFolder(const XdgEnvironment& environment);

}  // namespace core
