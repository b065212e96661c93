// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "core/config_folders.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace core {
namespace {

std::optional<std::string> Variable(const char* name) {
    const char* const value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// A variable's absolute path, or nullopt when it is unset, empty or relative.
std::optional<std::filesystem::path> AbsoluteFolder(const std::optional<std::string>& value) {
    if (!value || value->empty()) return std::nullopt;
    std::filesystem::path folder(*value);
    return folder.is_absolute() ? std::optional(folder) : std::nullopt;
}

// $NAME when it is an absolute folder, else $HOME/fallback.
std::optional<std::filesystem::path> UserFolder(const std::optional<std::string>& value,
                                                const XdgEnvironment& environment, std::string_view fallback) {
    if (const auto folder = AbsoluteFolder(value)) return folder;
    if (const auto home = AbsoluteFolder(environment.home)) return *home / fallback;
    return std::nullopt;
}

}  // namespace

XdgEnvironment XdgEnvironment::OfProcess() {
    return {Variable("HOME"), Variable("XDG_CONFIG_HOME"), Variable("XDG_CONFIG_DIRS"), Variable("XDG_CACHE_HOME")};
}

std::vector<std::filesystem::path> ConfigFolders(const XdgEnvironment& environment) {
    std::vector<std::filesystem::path> folders;
    if (auto user = UserFolder(environment.configHome, environment, ".config")) folders.push_back(std::move(*user));
    const std::string dirs =
        environment.configDirs && !environment.configDirs->empty() ? *environment.configDirs : "/etc/xdg";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        if (auto folder = AbsoluteFolder(dirs.substr(start, end - start))) folders.push_back(std::move(*folder));
        start = end + 1;
    }
    return folders;
}

std::optional<std::filesystem::path> FindConfigFile(std::string_view relative, const XdgEnvironment& environment) {
    std::vector<std::filesystem::path> files = FindConfigFiles(relative, environment);
    if (files.empty()) return std::nullopt;
    return std::move(files.front());
}

std::vector<std::filesystem::path> FindConfigFiles(std::string_view relative, const XdgEnvironment& environment) {
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::path& folder : ConfigFolders(environment)) {
        std::filesystem::path candidate = folder / relative;
        std::error_code error;
        // A file that cannot even be looked at, or a link to one that is gone,
        // is still found, so that reading it says why, rather than a folder
        // further down being used in silence.
        const bool exists = std::filesystem::exists(candidate, error);
        std::error_code linkError;
        const bool link = !exists && std::filesystem::is_symlink(candidate, linkError);
        if (exists || link ||
            (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory))
            files.push_back(std::move(candidate));
    }
    return files;
}

std::optional<std::filesystem::path> CacheFolder(const XdgEnvironment& environment) {
    return UserFolder(environment.cacheHome, environment, ".cache");
}

}  // namespace core
