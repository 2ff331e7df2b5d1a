#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Checks resource paths as the game asks for them ("GUI/LoaderWindow"): relative, with forward
// slashes, no empty, "." or ".." parts, so that no path reaches outside the resources folder.
class ResourcePath final {
public:
    // The relative file path with the extension appended; throws ResourceError when unsafe.
    static std::filesystem::path Checked(std::string_view resourcePath, std::string_view extension);
};

}  // namespace engine
