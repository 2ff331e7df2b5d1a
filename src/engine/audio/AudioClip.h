#pragma once

#include <cstdint>
#include <future>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

// A sound ready to play: 16-bit interleaved samples at the device's rate and channel count, and
// the mixer's chunk over them when a device is open (none in runs without audio, where playing
// does nothing). Samples may still be on their way (synthesised on a worker, or on first ask):
// they are waited for when first asked.
class AudioClip final {
public:
    AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate, int channels,
              bool loop);
    // A clip whose samples come later; the future's error, if any, is thrown by the first ask.
    AudioClip(std::string name, std::future<std::vector<std::int16_t>> samples, int sampleRate,
              int channels, bool loop);
    // A clip over a chunk loaded from a file (the chunk is owned).
    AudioClip(std::string name, Mix_Chunk* chunk, int sampleRate, int channels);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    const std::string& Name() const { return name; }
    Mix_Chunk* Chunk() const {
        Arrive();
        return chunk;
    }
    const std::vector<std::int16_t>& Samples() const {
        Arrive();
        return samples;
    }
    // Whether the samples are here (made or not needed yet).
    bool HasSamples() const { return !pending.valid(); }
    int SampleRate() const { return sampleRate; }
    int Channels() const { return channels; }
    double DurationSeconds() const;
    // Authored as a loop (music); SoundSource and music play it repeating.
    bool IsLoop() const { return loop; }
    // Largest absolute sample, 0..1.
    float Peak() const;

private:
    // Takes the samples still on their way and makes the mixer's chunk over them.
    void Arrive() const;

    std::string name;
    mutable std::future<std::vector<std::int16_t>> pending;
    mutable std::vector<std::int16_t> samples;
    int sampleRate;
    int channels;
    bool loop = false;
    mutable Mix_Chunk* chunk = nullptr;
    std::uint32_t fileBytes = 0;  // length of a file clip's chunk
};

}  // namespace engine
