#pragma once

#include "game/services/IAudioManager.h"

namespace engine {
class AudioClip;
class AudioDevice;
class Resources;
}  // namespace engine

namespace game {

class IAudioSettingsReadOnly;

// Plays the window framework's two sounds, a click for buttons and a whoosh for a dialog
// opening, from the authored effect clips, while the player has sounds on.
class UiSoundPlayer final : public IAudioManager {
public:
    UiSoundPlayer(engine::AudioDevice& audio, engine::Resources& resources,
                  const IAudioSettingsReadOnly& settings);

    void PlayButtonClick() override;
    void PlayWindowShow() override;

private:
    void Play(const engine::AudioClip& clip);

    engine::AudioDevice& audio;
    const IAudioSettingsReadOnly& settings;
    const engine::AudioClip& click;
    const engine::AudioClip& windowShow;
};

}  // namespace game
