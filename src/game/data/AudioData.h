/*
 * Holds one string for each game sound and serves them through the IAudioData interface. The whole
 * set is handed over at construction, and there are no setters. The getters return references into
 * the stored set, so a caller must not keep one longer than this object lives.
 */
#pragma once

#include <string>

#include "game/data/IAudioData.h"

namespace game {

// The authored sound set.
class AudioData final : public IAudioData {
public:
    // The twelve clips in the order of IAudioData.
    struct Clips {
        // All fields have the same type, so an initialiser with two values swapped still compiles
        // and merely gives the wrong sounds. A field inserted in the middle shifts the positional
        // values after it.
        std::string Music, EggCrack, CreaturesMerge, WindowShow, Buying, ChestSlotsLoop,
            RouletteSlotsLoop, RouletteSlotStop, RouletteCoinsReward, ButtonClick, Reward, NewEra;
    };

    explicit AudioData(Clips clips) : clips(std::move(clips)) {}

    const std::string& Music() const override { return clips.Music; }
    const std::string& EggCrack() const override { return clips.EggCrack; }
    const std::string& CreaturesMerge() const override { return clips.CreaturesMerge; }
    const std::string& WindowShow() const override { return clips.WindowShow; }
    const std::string& Buying() const override { return clips.Buying; }
    const std::string& ChestSlotsLoop() const override { return clips.ChestSlotsLoop; }
    const std::string& RouletteSlotsLoop() const override { return clips.RouletteSlotsLoop; }
    const std::string& RouletteSlotStop() const override { return clips.RouletteSlotStop; }
    const std::string& RouletteCoinsReward() const override { return clips.RouletteCoinsReward; }
    const std::string& ButtonClick() const override { return clips.ButtonClick; }
    const std::string& Reward() const override { return clips.Reward; }
    const std::string& NewEra() const override { return clips.NewEra; }

private:
    Clips clips;
};

}  // namespace game
