#pragma once

#include <stdexcept>
#include <string>

namespace game {

// A table of records was given two records under the same id or key.
class DuplicateKeyError : public std::invalid_argument {
public:
    DuplicateKeyError(const std::string& what, std::string key)
        : std::invalid_argument(what), key(std::move(key)) {}

    const std::string& Key() const { return key; }

private:
    std::string key;
};

}  // namespace game
