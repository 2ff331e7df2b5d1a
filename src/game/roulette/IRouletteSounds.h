#pragma once

namespace game {

// The sounds of the slot machine.
class IRouletteSounds {
public:
    virtual ~IRouletteSounds() = default;
    virtual void PlaySpinStart() = 0;
    virtual void PlaySlotTick() = 0;  // a symbol passes the pay line
    virtual void PlaySlotStop() = 0;  // a reel knocks to a stop
    virtual void PlayWin(bool big) = 0;
    virtual void PlayCoins() = 0;  // a prize in coins
};

}  // namespace game
