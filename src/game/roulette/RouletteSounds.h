#pragma once

#include "game/roulette/IRouletteSounds.h"

namespace engine {
class AudioClip;
class Resources;
}  // namespace engine

namespace game {

class AudioManager;

// The slot machine's sounds through the game's audio manager (so the sound switch holds): the
// authored reel stop and coins, and the machine's own synthesised start, tick and win jingles
// ("Sounds/Roulette"). The ticks of the symbols passing the pay line take the place of a
// looping reel rattle.
class RouletteSounds final : public IRouletteSounds {
public:
    // Throws ResourceError naming a clip that the sounds lack.
    RouletteSounds(AudioManager& audioManager, engine::Resources& resources);

    void PlaySpinStart() override;
    void PlaySlotTick() override;
    void PlaySlotStop() override;
    void PlayWin(bool big) override;
    void PlayCoins() override;

private:
    AudioManager& audioManager;
    const engine::AudioClip& start;
    const engine::AudioClip& tick;
    const engine::AudioClip& win;
    const engine::AudioClip& jackpot;
};

}  // namespace game
