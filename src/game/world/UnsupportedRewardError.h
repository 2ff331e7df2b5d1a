#pragma once

#include <stdexcept>
#include <string>

namespace game {

// A reward or possible reward of a kind that the game has no conversion or application for.
class UnsupportedRewardError : public std::logic_error {
public:
    explicit UnsupportedRewardError(const std::string& kind)
        : std::logic_error("Not implemented for type " + kind) {}
};

}  // namespace game
