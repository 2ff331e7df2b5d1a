/*
 * Plays one clip on a channel of the app's audio device and remembers that channel so that volume,
 * mute and stop can reach it later. BindProperties fills in the settings, Start plays if asked to,
 * and OnDisable stops. A channel of -1 means that there is nothing to control.
 */
#include "engine/audio/SoundSource.h"

#include "engine/app/App.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/resources/Resources.h"
#include "engine/scene/PropertyBinder.h"

namespace engine {

void SoundSource::SetVolume(float newVolume) {
    volume = newVolume;
    // Muting sends 0 to the device but leaves the stored volume alone, so unmuting restores it.
    if (channel >= 0) GetApp().Audio().SetChannelVolume(channel, mute ? 0 : volume);
}

void SoundSource::SetMute(bool muted) {
    mute = muted;
    if (channel >= 0) GetApp().Audio().SetChannelVolume(channel, mute ? 0 : volume);
}

void SoundSource::Play() {
    Stop();
    if (clip == nullptr) return;
    playing = true;
    channel = GetApp().Audio().PlayEffect(*clip, mute ? 0 : volume, loop);
}

void SoundSource::Stop() {
    // The channel may have moved on to another sound since, so it is stopped only while it still
    // plays this clip.
    if (channel >= 0 && clip != nullptr && GetApp().Audio().IsPlaying(channel, *clip)) {
        GetApp().Audio().StopChannel(channel);
    }
    channel = -1;
    playing = false;
}

bool SoundSource::IsPlaying() const {
    if (!playing || clip == nullptr) return false;
    const AudioDevice& device = GetApp().Audio();
    if (!device.IsOpen()) return loop;  // without a device only a loop counts as still playing
    return channel >= 0 && device.IsPlaying(channel, *clip);
}

void SoundSource::BindProperties(PropertyBinder& binder) {
    std::string clipName;
    binder.Value("clip", clipName);
    if (!clipName.empty()) {
        try {
            clip = &binder.GetResources().GetAudioClip(clipName);
        } catch (const std::exception& error) {
            // A clip that fails to load is reported through the binder, and the remaining
            // properties are still bound.
            binder.Problem(binder.Describe("clip") + ": " + error.what());
        }
    }
    binder.Value("loop", loop);
    binder.Value("volume", volume);
    binder.Value("mute", mute);
    binder.Value("playOnStart", playOnStart);
}

void SoundSource::Start() {
    if (playOnStart) Play();
}

void SoundSource::OnDisable() { Stop(); }

}  // namespace engine
