#pragma once

namespace game {

// Whether the player has rated the game.
class IRateUsStateProvider {
public:
    virtual ~IRateUsStateProvider() = default;
    virtual bool Rated() const = 0;
    virtual void SetRated(bool rated) = 0;
};

}  // namespace game
