#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A resource that is missing or cannot be read; the message names the resource path and, for
// a broken file, the file and what is wrong in it.
class ResourceError final : public std::runtime_error {
public:
    ResourceError(std::string resourcePath, const std::string& message)
        : std::runtime_error(message), resourcePath(std::move(resourcePath)) {}

    const std::string& ResourcePath() const { return resourcePath; }

private:
    std::string resourcePath;
};

}  // namespace engine
