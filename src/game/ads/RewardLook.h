#pragma once

#include <string>

namespace game {

// How a reward is shown in a reward window: the name of its sprite and its text.
struct RewardLook {
    std::string sprite;
    std::string text;

    friend bool operator==(const RewardLook&, const RewardLook&) = default;
};

}  // namespace game
