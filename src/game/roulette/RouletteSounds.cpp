#include "game/roulette/RouletteSounds.h"

#include "engine/audio/AudioDevice.h"
#include "engine/resources/Resources.h"
#include "game/states/IAudioSettingsReadOnly.h"

namespace game {

RouletteSounds::RouletteSounds(engine::AudioDevice& audio, engine::Resources& resources,
                               const IAudioSettingsReadOnly& settings)
    : audio(audio),
      settings(settings),
      start(resources.GetAudioClip("roulette_start")),
      tick(resources.GetAudioClip("roulette_tick")),
      stop(resources.GetAudioClip("roulette_stop")),
      win(resources.GetAudioClip("roulette_win")),
      jackpot(resources.GetAudioClip("roulette_jackpot")) {}

void RouletteSounds::PlaySpinStart() { Play(start, 0.6f); }

void RouletteSounds::PlaySlotTick() { Play(tick, 0.35f); }

void RouletteSounds::PlaySlotStop() { Play(stop, 0.8f); }

void RouletteSounds::PlayWin(bool big) { Play(big ? jackpot : win, 0.8f); }

void RouletteSounds::Play(const engine::AudioClip& clip, float volume) {
    if (settings.SoundsEnabled().Value()) audio.PlayEffect(clip, volume);
}

}  // namespace game
