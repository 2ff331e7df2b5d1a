#pragma once

#include "game/roulette/IRouletteSounds.h"

namespace engine {
class AudioClip;
class AudioDevice;
class Resources;
}  // namespace engine

namespace game {

class IAudioSettingsReadOnly;

// Plays the slot machine's synthesised clips ("Sounds/Roulette") while the player has sounds
// on.
class RouletteSounds final : public IRouletteSounds {
public:
    RouletteSounds(engine::AudioDevice& audio, engine::Resources& resources,
                   const IAudioSettingsReadOnly& settings);

    void PlaySpinStart() override;
    void PlaySlotTick() override;
    void PlaySlotStop() override;
    void PlayWin(bool big) override;

private:
    void Play(const engine::AudioClip& clip, float volume);

    engine::AudioDevice& audio;
    const IAudioSettingsReadOnly& settings;
    const engine::AudioClip& start;
    const engine::AudioClip& tick;
    const engine::AudioClip& stop;
    const engine::AudioClip& win;
    const engine::AudioClip& jackpot;
};

}  // namespace game
