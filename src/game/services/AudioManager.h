#pragma once

#include "engine/core/Subscription.h"
#include "game/services/IAudioManager.h"

namespace engine {
class AudioClip;
class AudioDevice;
class Resources;
class SoundSource;
}  // namespace engine

namespace game {

class AudioPlayer;
class IAudioData;
class IAudioSettingsReadOnly;

// The game's music and sound effects, one authored clip per purpose. The music runs from
// start-up to the end on the device's own music channel (so a burst of effects can never take
// its place) and is muted and unmuted in place as the music switch changes; effects play
// through the audio player, each muted when sounds are off at the moment it starts (a loop
// already playing keeps its state until its owner stops it).
class AudioManager final : public IAudioManager {
public:
    // Throws ResourceError naming a clip that the sounds lack.
    AudioManager(const IAudioData& audioData, engine::Resources& resources,
                 engine::AudioDevice& audioDevice, const IAudioSettingsReadOnly& audioSettings,
                 AudioPlayer& audioPlayer);

    void PlayMusic();
    void PlayEggCrack();
    void PlayCreaturesMerge();
    void PlayWindowShow() override;
    void PlayBuying() override;
    // The playing loop; the caller stops it when the spin ends.
    engine::SoundSource& StartChestSlotsLoop();
    engine::SoundSource& StartRouletteSlotsLoop();
    void PlayRouletteSlotStop();
    void PlayRouletteCoinsReward();
    void PlayButtonClick() override;
    void PlayUnitAction();
    void PlayNewEra();
    engine::SoundSource& PlaySound(const engine::AudioClip& clip, bool loop);

private:
    struct Clips {
        const engine::AudioClip &music, &eggCrack, &creaturesMerge, &windowShow, &buying,
            &chestSlotsLoop, &rouletteSlotsLoop, &rouletteSlotStop, &rouletteCoinsReward,
            &buttonClick, &reward, &newEra;
    };
    static Clips LoadClips(const IAudioData& audioData, engine::Resources& resources);

    Clips clips;
    engine::AudioDevice& audioDevice;
    AudioPlayer& audioPlayer;
    bool enableMusic;
    bool enableSound;
    engine::Subscription musicChanged;
    engine::Subscription soundsChanged;
};

}  // namespace game
