#pragma once

#include "engine/scene/Component.h"

namespace engine {

class AudioClip;

// Plays one clip as an effect on the app's audio device: play, stop, loop, volume, mute, and
// whether it still plays. Stops when disabled or destroyed.
class SoundSource final : public Component {
public:
    const AudioClip* Clip() const { return clip; }
    void SetClip(const AudioClip* newClip) { clip = newClip; }
    bool Loop() const { return loop; }
    void SetLoop(bool enabled) { loop = enabled; }
    float Volume() const { return volume; }
    void SetVolume(float newVolume);
    bool Mute() const { return mute; }
    void SetMute(bool muted);

    void Play();
    void Stop();
    bool IsPlaying() const;

    void BindProperties(PropertyBinder& binder) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    const AudioClip* clip = nullptr;
    bool loop = false;
    bool playOnStart = false;
    bool mute = false;
    float volume = 1;
    int channel = -1;
    bool playing = false;  // asked to play and not stopped (also without a device)
};

}  // namespace engine
