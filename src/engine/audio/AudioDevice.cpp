/*
 * Plays clips through SDL_mixer, with channel 0 kept for music and channels 1 to 15 for effects.
 * The constructor sets open only once the whole setup has succeeded, and the other methods check
 * it before touching the mixer. Volume and mute wishes are remembered apart from the channels, so
 * they hold without a device too.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {
constexpr int MusicChannel = 0;
constexpr int EffectGroup = 1;
}  // namespace

AudioDevice::AudioDevice(bool enabled) {
    if (!enabled) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        spdlog::warn("No sound: the audio system did not start ({})", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        spdlog::warn("No sound: no audio device could be opened ({})", Mix_GetError());
        // Undone here because the destructor skips its cleanup when open is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Uint16 format = 0;
    // Reads back what the device really uses, which may differ from the format asked for.
    Mix_QuerySpec(&sampleRate, &format, &outputChannels);
    Mix_AllocateChannels(EffectChannels + 1);
    Mix_ReserveChannels(1);
    Mix_GroupChannels(1, EffectChannels, EffectGroup);
    open = true;
}

AudioDevice::~AudioDevice() {
    if (!open) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int AudioDevice::ToMixerVolume(float volume) {
    // Out-of-range volumes are clamped: 0.5 gives 64 of 128, and 1.5 gives 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

int AudioDevice::PlayEffect(const AudioClip& clip, float volume, bool loop) {
    if (!open || clip.Chunk() == nullptr) return -1;
    int channel = Mix_GroupAvailable(EffectGroup);
    if (channel < 0) {
        channel = Mix_GroupOldest(EffectGroup);
        if (channel < 0) return -1;
        Mix_HaltChannel(channel);
    }
    // Set before playing, since the channel still has the volume of its previous sound.
    Mix_Volume(channel, effectsMuted ? 0 : ToMixerVolume(volume));
    return Mix_PlayChannel(channel, clip.Chunk(), loop ? -1 : 0);
}

void AudioDevice::StopChannel(int channel) {
    // Refuses the music channel and also -1, which the mixer would take as every channel.
    if (open && channel > MusicChannel) Mix_HaltChannel(channel);
}

bool AudioDevice::IsPlaying(int channel, const AudioClip& clip) const {
    if (!open || channel < 0 || clip.Chunk() == nullptr) return false;
    // The chunk is compared because the channel may since have been taken over by another clip.
    return Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == clip.Chunk();
}

void AudioDevice::SetChannelVolume(int channel, float volume) {
    if (open && channel > MusicChannel)
        Mix_Volume(channel, effectsMuted ? 0 : ToMixerVolume(volume));
}

void AudioDevice::SetEffectsMuted(bool muted) {
    // Unmuting changes only the flag; a channel is heard again after its next SetChannelVolume or
    // PlayEffect.
    effectsMuted = muted;
    if (open && muted) {
        for (int channel = 1; channel <= EffectChannels; ++channel) Mix_Volume(channel, 0);
    }
}

void AudioDevice::PlayMusic(const AudioClip& clip, float volume) {
    musicVolume = volume;
    music = &clip;
    if (!open || clip.Chunk() == nullptr) return;
    ApplyMusicVolume();
    Mix_PlayChannel(MusicChannel, clip.Chunk(), -1);
}

void AudioDevice::StopMusic() {
    music = nullptr;
    if (open) Mix_HaltChannel(MusicChannel);
}

bool AudioDevice::IsMusicPlaying() const {
    // Without a device the remembered clip answers, so callers see the same state as with sound.
    if (!open) return music != nullptr;
    return Mix_Playing(MusicChannel) != 0;
}

void AudioDevice::SetMusicVolume(float volume) {
    musicVolume = volume;
    ApplyMusicVolume();
}

void AudioDevice::SetMusicMuted(bool muted) {
    musicMuted = muted;
    ApplyMusicVolume();
}

void AudioDevice::ApplyMusicVolume() {
    // Muting leaves musicVolume alone, so unmuting brings back the last volume set.
    if (open) Mix_Volume(MusicChannel, musicMuted ? 0 : ToMixerVolume(musicVolume));
}

void AudioDevice::SetPaused(bool paused) {
    if (!open) return;
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

}  // namespace engine
