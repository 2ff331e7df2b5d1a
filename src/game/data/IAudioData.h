#pragma once

#include <string>

namespace game {

// The game's sound set, one clip (a sound resource path) per purpose.
class IAudioData {
public:
    virtual ~IAudioData() = default;

    virtual const std::string& Music() const = 0;           // loops from start-up
    virtual const std::string& EggCrack() const = 0;        // an egg is tapped open
    virtual const std::string& CreaturesMerge() const = 0;  // two creatures merge
    virtual const std::string& WindowShow() const = 0;      // a dialog window opens
    virtual const std::string& Buying() const = 0;  // an upgrade, creature or booster is bought
    virtual const std::string& ChestSlotsLoop() const = 0;     // loops while the chest strip spins
    virtual const std::string& RouletteSlotsLoop() const = 0;  // loops while the reels spin
    virtual const std::string& RouletteSlotStop() const = 0;   // a reel stops
    virtual const std::string& RouletteCoinsReward() const = 0;  // the roulette pays soft currency
    virtual const std::string& ButtonClick() const = 0;          // any window button
    virtual const std::string& Reward() const = 0;               // a creature's idle action
    virtual const std::string& NewEra() const = 0;               // the new-era window opens
};

}  // namespace game
