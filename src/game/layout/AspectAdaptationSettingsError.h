#pragma once

#include <stdexcept>
#include <string>

namespace game {

// The layout settings file cannot be read. what() reads "<file>: <JSON pointer>: <reason>".
class AspectAdaptationSettingsError final : public std::runtime_error {
public:
    AspectAdaptationSettingsError(std::string file, std::string pointer, std::string reason)
        : std::runtime_error(file + ": " + (pointer.empty() ? "/" : pointer) + ": " + reason),
          file(std::move(file)),
          pointer(std::move(pointer)) {}

    const std::string& File() const { return file; }
    const std::string& Pointer() const { return pointer; }

private:
    std::string file;
    std::string pointer;
};

}  // namespace game
