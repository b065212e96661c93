// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "orvane/own_page_files.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "ui/window_definition.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

// The files of a folder named `stem` in any format ("form9" for form9.jpg,
// form9.png ...), in name order: whatever lies under such a name, so that a
// link to a photo that is gone, or a folder, is refused rather than passed
// over in silence.
std::vector<fs::path> FilesNamed(const fs::path& folder, std::string_view stem) {
    std::vector<fs::path> found;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path& path = entry->path();
        if (path.stem() == stem && path.has_extension()) found.push_back(path);
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::string Listed(const std::vector<fs::path>& paths) {
    std::string list;
    for (const fs::path& path : paths) list += (list.empty() ? "" : ", ") + path.string();
    return list;
}

}  // namespace

OwnPageFiles FindOwnPageFiles(const PictureDefinition& picture, const core::XdgEnvironment& environment) {
    OwnPageFiles files;
    const std::vector<fs::path> folders = core::ConfigFolders(environment);
    const std::string stem = fs::path(picture.file).stem().string();
    const std::string twinStem = fs::path(ui::TwiceSizedName(picture.file)).stem().string();

    // The most personal folder that holds a picture of the name, or its twin.
    std::size_t pictureFolder = folders.size();
    for (std::size_t i = 0; i < folders.size() && pictureFolder == folders.size(); ++i) {
        const fs::path below = folders[i] / kOwnPicturesFolder;
        const std::vector<fs::path> pictures = FilesNamed(below, stem);
        const std::vector<fs::path> twins = FilesNamed(below, twinStem);
        if (pictures.empty() && twins.empty()) continue;
        pictureFolder = i;
        for (const std::vector<fs::path>* found : {&pictures, &twins}) {
            if (found->size() > 1 && files.refusal.empty())
                files.refusal = below.string() + " holds more than one picture for " +
                                (found == &pictures ? std::string(picture.file) : ui::TwiceSizedName(picture.file)) +
                                ": " + Listed(*found);
        }
        if (!pictures.empty()) files.picture = pictures.front();
        if (!twins.empty()) files.twin = twins.front();
    }

    if (picture.table.empty()) return files;
    const std::optional<fs::path> table =
        core::FindConfigFile(std::string(kOwnTablesFolder) + "/" + std::string(picture.table), environment);
    if (!table) return files;
    const auto tableFolder = std::find_if(folders.begin(), folders.end(), [&](const fs::path& folder) {
        return folder / kOwnTablesFolder / picture.table == *table;
    });
    if (static_cast<std::size_t>(tableFolder - folders.begin()) < pictureFolder) {
        files = OwnPageFiles();
        files.table = table;
    }
    return files;
}

}  // namespace orvane
