#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace platform {

// Appends one JSON object per line to a file, each stamped with the UTC time ("time") it was
// written and flushed at once, so a crash loses no line. The file is made on the first line.
class JsonLinesFile final {
public:
    explicit JsonLinesFile(std::filesystem::path path) : path(std::move(path)) {}

    void Append(nlohmann::json line);
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    std::ofstream output;
};

}  // namespace platform
