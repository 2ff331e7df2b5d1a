#pragma once

namespace game {

// Tells the player that a creature won for a full field waits in its box and lands as soon as
// the field has room.
class IWaitingBoxNotice {
public:
    virtual ~IWaitingBoxNotice() = default;

    virtual void ShowBoxWaits() = 0;
};

}  // namespace game
