/*
 * Keeps a clip's sound either as samples, at hand or still in a future, or as a mixer chunk loaded
 * from a file. Both Samples() and Chunk() go through Arrive, which collects the future and wraps
 * the samples in a chunk, so asking for the duration or peak can block too.
 */
#include "engine/audio/AudioClip.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cstdlib>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate,
                     int channels, bool loop)
    : name(std::move(name)),
      samples(std::move(samples)),
      sampleRate(sampleRate),
      channels(channels),
      loop(loop) {
    Arrive();
}

AudioClip::AudioClip(std::string name, std::future<std::vector<std::int16_t>> samples,
                     int sampleRate, int channels, bool loop)
    : name(std::move(name)),
      pending(std::move(samples)),
      sampleRate(sampleRate),
      channels(channels),
      loop(loop) {}

void AudioClip::Arrive() const {
    // get() leaves the future invalid, even when it throws, so this runs once.
    if (pending.valid()) samples = pending.get();
    // With no device open the chunk stays null, and each later ask tries again.
    if (chunk == nullptr && !samples.empty() && Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) {
        // The chunk reads the samples in place; they live as long as the clip.
        chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()),
                                  static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
    }
}

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk, int sampleRate, int channels)
    : name(std::move(name)), sampleRate(sampleRate), channels(channels), chunk(chunk) {
    // A file clip's samples stay empty, so this length is what its duration comes from.
    if (chunk != nullptr) fileBytes = chunk->alen;
}

// A chunk made over samples doesn't own them: freeing it leaves the vector to free its own memory
// afterwards.
AudioClip::~AudioClip() {
    // A synthesis still running on a worker ends first (the future of std::async waits for it);
    // one never asked is never run.
    if (chunk != nullptr) Mix_FreeChunk(chunk);
}

double AudioClip::DurationSeconds() const {
    if (sampleRate <= 0 || channels <= 0) return 0;
    const std::vector<std::int16_t>& made = Samples();
    // In stereo, 176400 bytes / (2 * 2) gives 44100 frames, one second at 44100 Hz.
    const double frames = made.empty()
                              ? static_cast<double>(fileBytes) / (sizeof(std::int16_t) * channels)
                              : static_cast<double>(made.size()) / channels;
    return frames / sampleRate;
}

// Gives 0 for a file clip, which has no samples here.
float AudioClip::Peak() const {
    int peak = 0;
    for (std::int16_t sample : Samples()) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return static_cast<float>(peak) / 32767.0f;
}

}  // namespace engine
