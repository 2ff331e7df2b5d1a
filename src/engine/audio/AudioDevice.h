#pragma once

namespace engine {

class AudioClip;

// The sound output on SDL_mixer: one music channel and a pool of effect channels; when every
// effect channel is busy, the one playing longest is taken over. When no device can be opened
// (or audio is off), everything here does nothing and says so once in the log. Headless runs
// use SDL's dummy driver.
class AudioDevice final {
public:
    static constexpr int EffectChannels = 15;

    explicit AudioDevice(bool enabled);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    bool IsOpen() const { return open; }
    int SampleRate() const { return sampleRate; }
    int OutputChannels() const { return outputChannels; }

    // The channel it plays on, or -1 when it cannot play.
    int PlayEffect(const AudioClip& clip, float volume = 1, bool loop = false);
    void StopChannel(int channel);
    // Whether the channel still plays this clip.
    bool IsPlaying(int channel, const AudioClip& clip) const;
    void SetChannelVolume(int channel, float volume);
    void SetEffectsMuted(bool muted);
    bool EffectsMuted() const { return effectsMuted; }

    void PlayMusic(const AudioClip& clip, float volume = 1);
    void StopMusic();
    bool IsMusicPlaying() const;
    void SetMusicVolume(float volume);
    void SetMusicMuted(bool muted);
    bool MusicMuted() const { return musicMuted; }

    // Holds every channel while the application is in the background.
    void SetPaused(bool paused);

private:
    static int ToMixerVolume(float volume);
    void ApplyMusicVolume();

    bool open = false;
    int sampleRate = 44100;
    int outputChannels = 2;
    bool effectsMuted = false;
    bool musicMuted = false;
    float musicVolume = 1;
    const AudioClip* music = nullptr;
};

}  // namespace engine
