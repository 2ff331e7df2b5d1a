#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

// A sound ready to play: 16-bit interleaved samples at the device's rate and channel count, and
// the mixer's chunk over them when a device is open (none in runs without audio, where playing
// does nothing but the samples still exist).
class AudioClip final {
public:
    AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate, int channels,
              bool loop);
    // A clip over a chunk loaded from a file (the chunk is owned).
    AudioClip(std::string name, Mix_Chunk* chunk, int sampleRate, int channels);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    const std::string& Name() const { return name; }
    Mix_Chunk* Chunk() const { return chunk; }
    const std::vector<std::int16_t>& Samples() const { return samples; }
    int SampleRate() const { return sampleRate; }
    int Channels() const { return channels; }
    double DurationSeconds() const;
    // Authored as a loop (music); SoundSource and music play it repeating.
    bool IsLoop() const { return loop; }
    // Largest absolute sample, 0..1.
    float Peak() const;

private:
    std::string name;
    std::vector<std::int16_t> samples;
    int sampleRate;
    int channels;
    bool loop = false;
    Mix_Chunk* chunk = nullptr;
    std::uint32_t fileBytes = 0;  // length of a file clip's chunk
};

}  // namespace engine
