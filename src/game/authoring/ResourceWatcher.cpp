/*
 * Finds changed .json files by comparing two scans of a folder tree. Each scan maps a relative
 * path to a time and size, and the latest scan becomes the baseline for the next call.
 */
#include "game/authoring/ResourceWatcher.h"

namespace game {

// `root` is declared before `known`, so it is already set when Scan reads it here.
ResourceWatcher::ResourceWatcher(std::filesystem::path folder)
    : root(std::move(folder)), known(Scan()) {}

std::map<std::string, ResourceWatcher::Stamp> ResourceWatcher::Scan() const {
    std::map<std::string, Stamp> stamps;
    std::error_code error;
    for (auto entry = std::filesystem::recursive_directory_iterator(root, error);
         !error && entry != std::filesystem::recursive_directory_iterator();
         entry.increment(error)) {
        if (!entry->is_regular_file(error) || entry->path().extension() != ".json") continue;
        const auto time = entry->last_write_time(error);
        const auto size = entry->file_size(error);
        // The increment that follows resets `error`, so one vanished file does not end the scan.
        if (error) continue;  // gone while looked at: the next scan sees it removed
        // Generic form uses "/" on every platform, which LiveReload's folder prefixes rely on.
        stamps[std::filesystem::relative(entry->path(), root).generic_string()] = {time, size};
    }
    return stamps;
}

// Added and changed paths come first, then removed ones, each group sorted: from {a, b} to {b
// edited, c} gives b, c, a.
std::vector<std::string> ResourceWatcher::Changes() {
    std::map<std::string, Stamp> now = Scan();
    std::vector<std::string> changed;
    for (const auto& [path, stamp] : now) {
        const auto before = known.find(path);
        if (before == known.end() || !(before->second == stamp)) changed.push_back(path);
    }
    for (const auto& [path, stamp] : known)
        if (!now.contains(path)) changed.push_back(path);
    known = std::move(now);
    return changed;
}

}  // namespace game
