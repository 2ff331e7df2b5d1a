#pragma once

#include <string>

namespace game {

// Where a good rating leads and how many stars make one.
struct RateUsWindowModel {
    std::string AppUrl;
    int MinStarsOpenUrl = 0;
};

}  // namespace game
