/*
 * Looks both clips up once at construction and plays them through one gate that reads the sound
 * setting at each call.
 */
#include "game/services/UiSoundPlayer.h"

#include "engine/audio/AudioDevice.h"
#include "engine/resources/Resources.h"
#include "game/states/IAudioSettingsReadOnly.h"

namespace game {

// The clips are kept by reference, so they must outlive this player.
UiSoundPlayer::UiSoundPlayer(engine::AudioDevice& audio, engine::Resources& resources,
                             const IAudioSettingsReadOnly& settings)
    : audio(audio),
      settings(settings),
      click(resources.GetAudioClip("click")),
      windowShow(resources.GetAudioClip("whoosh")) {}

void UiSoundPlayer::PlayButtonClick() { Play(click); }

void UiSoundPlayer::PlayWindowShow() { Play(windowShow); }

// Switching sounds off holds back the next sound.
void UiSoundPlayer::Play(const engine::AudioClip& clip) {
    if (settings.SoundsEnabled().Value()) audio.PlayEffect(clip, 0.6f);
}

}  // namespace game
