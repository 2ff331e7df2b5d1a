/*
 * Maps each purpose in the game to its clip and applies the two audio switches. The clips are
 * looked up once, at construction; the switches are read then too and followed through
 * subscriptions. Music goes straight to the device, while effects pass through PlaySound to the
 * audio player, which returns the source playing them.
 */
#include "game/services/AudioManager.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundSource.h"
#include "engine/resources/Resources.h"
#include "game/data/IAudioData.h"
#include "game/services/AudioPlayer.h"
#include "game/states/IAudioSettingsReadOnly.h"

namespace game {

AudioManager::Clips AudioManager::LoadClips(const IAudioData& data, engine::Resources& resources) {
    const auto clip = [&](const std::string& name) -> const engine::AudioClip& {
        return resources.GetAudioClip(name);
    };
    // These fill Clips by position and share one type, so a swapped pair would compile and play
    // the wrong sound: keep this order equal to the member order. Clips holds references, so the
    // clips must stay alive as long as this manager uses them.
    return Clips{clip(data.Music()),
                 clip(data.EggCrack()),
                 clip(data.CreaturesMerge()),
                 clip(data.WindowShow()),
                 clip(data.Buying()),
                 clip(data.ChestSlotsLoop()),
                 clip(data.RouletteSlotsLoop()),
                 clip(data.RouletteSlotStop()),
                 clip(data.RouletteCoinsReward()),
                 clip(data.ButtonClick()),
                 clip(data.Reward()),
                 clip(data.NewEra())};
}

AudioManager::AudioManager(const IAudioData& audioData, engine::Resources& resources,
                           engine::AudioDevice& audioDevice,
                           const IAudioSettingsReadOnly& audioSettings, AudioPlayer& audioPlayer)
    : clips(LoadClips(audioData, resources)),
      audioDevice(audioDevice),
      audioPlayer(audioPlayer),
      enableMusic(audioSettings.MusicEnabled().Value()),
      enableSound(audioSettings.SoundsEnabled().Value()) {
    musicChanged =
        audioSettings.MusicEnabled().SubscribeOnValueChanged([this](const bool& enabled) {
            enableMusic = enabled;
            // The constructor parameter of the same name hides the member, and the lambda captures
            // only this, hence the explicit this->.
            this->audioDevice.SetMusicMuted(!enableMusic);
        });
    soundsChanged = audioSettings.SoundsEnabled().SubscribeOnValueChanged(
        [this](const bool& enabled) { enableSound = enabled; });
}

void AudioManager::PlayMusic() {
    // Muting comes before playback so that nothing is heard when music is off. The track starts
    // either way, so the switch only has to unmute it later.
    audioDevice.SetMusicMuted(!enableMusic);
    audioDevice.PlayMusic(clips.music);
}

engine::SoundSource& AudioManager::PlaySound(const engine::AudioClip& clip, bool loop) {
    // With sounds off the clip is still started, muted, so callers get a source in either case.
    return audioPlayer.PlayAudio(clip, loop, !enableSound);
}

void AudioManager::PlayEggCrack() { PlaySound(clips.eggCrack, false); }
void AudioManager::PlayCreaturesMerge() { PlaySound(clips.creaturesMerge, false); }
void AudioManager::PlayWindowShow() { PlaySound(clips.windowShow, false); }
void AudioManager::PlayBuying() { PlaySound(clips.buying, false); }
engine::SoundSource& AudioManager::StartChestSlotsLoop() {
    return PlaySound(clips.chestSlotsLoop, true);
}
engine::SoundSource& AudioManager::StartRouletteSlotsLoop() {
    return PlaySound(clips.rouletteSlotsLoop, true);
}
void AudioManager::PlayRouletteSlotStop() { PlaySound(clips.rouletteSlotStop, false); }
void AudioManager::PlayRouletteCoinsReward() { PlaySound(clips.rouletteCoinsReward, false); }
void AudioManager::PlayButtonClick() { PlaySound(clips.buttonClick, false); }
void AudioManager::PlayUnitAction() { PlaySound(clips.reward, false); }
void AudioManager::PlayNewEra() { PlaySound(clips.newEra, false); }

}  // namespace game
