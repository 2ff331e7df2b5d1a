#pragma once

#include <stdexcept>
#include <string>

namespace game {

// A record kind that the code has no conversion or behaviour for.
class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& kind)
        : std::logic_error("Not implemented for type " + kind) {}
};

}  // namespace game
