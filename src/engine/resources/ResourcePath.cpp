/*
 * Turns a requested resource name into a relative file path, throwing at the first rule the text
 * breaks.
 */
#include "engine/resources/ResourcePath.h"

#include <string>

#include "engine/resources/ResourceError.h"

namespace engine {

std::filesystem::path ResourcePath::Checked(std::string_view resourcePath,
                                            std::string_view extension) {
    const std::string path(resourcePath);
    auto refuse = [&](const char* why) {
        throw ResourceError(path, "Resource path \"" + path + "\" is not allowed: " + why);
    };
    // This check comes first because front() needs a non-empty string.
    if (path.empty()) refuse("it is empty");
    if (path.front() == '/') refuse("it must be relative to the resources folder");
    if (path.find('\\') != std::string::npos) refuse("use forward slashes");
    if (path.find('\0') != std::string::npos) refuse("it holds a zero character");
    std::size_t start = 0;
    // The <= gives one more round after a trailing slash, so "GUI/" yields an empty last part and
    // is refused, while "GUI/Loader" ends after two parts.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part(path.data() + start, end - start);
        if (part.empty() || part == "." || part == "..") refuse("empty, \".\" or \"..\" parts");
        start = end + 1;
    }
    return std::filesystem::path(path + std::string(extension));
}

}  // namespace engine
