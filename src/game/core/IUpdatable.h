#pragma once

namespace game {

// Something the main component steps once per frame, in the order it was added, while the game
// is not loading (the in-game clock, advertisements, offers, missions).
class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void UpdateProcess() = 0;
};

}  // namespace game
