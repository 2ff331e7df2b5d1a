#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace game {

// Notices which authored files changed under a resources folder: the data file, the language
// files, the window and level templates (every .json below it). It compares modification
// times and sizes when asked, so it needs no system watch service and runs the same everywhere.
class ResourceWatcher final {
public:
    explicit ResourceWatcher(std::filesystem::path root);

    // The files (relative paths, such as "GUI/MarketWindow.json") added, changed or removed
    // since the last call (or since it was made), in order.
    std::vector<std::string> Changes();

private:
    struct Stamp {
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    std::map<std::string, Stamp> Scan() const;

    std::filesystem::path root;
    std::map<std::string, Stamp> known;
};

}  // namespace game
