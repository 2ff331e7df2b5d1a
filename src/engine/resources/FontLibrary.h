#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/resources/Font.h"

namespace engine {

// Opens fonts by family name and pixel size, once each. Families come from
// resources/Fonts/Fonts.json: {"fonts": {"Regular": ["Fonts/DejaVuSans.ttf", "/usr/share/..."]}},
// each a list of candidate files (relative to the resources folder, or absolute) of which the
// first that exists is used.
class FontLibrary final {
public:
    explicit FontLibrary(std::filesystem::path resourcesRoot);
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    // Throws ResourceError naming the family and the files tried.
    Font& Get(const std::string& family, int pixelSize);
    bool HasFamily(const std::string& family);
    // The file a family opens from.
    std::filesystem::path FileOf(const std::string& family);

private:
    void LoadFamilies();

    std::filesystem::path root;
    bool familiesLoaded = false;
    std::map<std::string, std::vector<std::string>> families;
    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> fonts;
};

}  // namespace engine
