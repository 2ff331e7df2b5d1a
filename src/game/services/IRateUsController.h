#pragma once

namespace game {

// Asks the player for a rating when the game reaches one of its rating moments.
class IRateUsController {
public:
    virtual ~IRateUsController() = default;
    virtual void StartRate() = 0;
};

}  // namespace game
