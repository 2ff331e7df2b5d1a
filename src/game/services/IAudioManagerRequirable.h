#pragma once

namespace game {

class IAudioManager;

// A control that plays sounds of its own; its window hands it the audio manager.
class IAudioManagerRequirable {
public:
    virtual ~IAudioManagerRequirable() = default;
    virtual void SetAudioManager(IAudioManager* audioManager) = 0;
};

}  // namespace game
