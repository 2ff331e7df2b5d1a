#include "game/foundation/Random.h"

namespace game {

Random::Random() : engine(std::random_device{}()) {}

Random::Random(std::uint64_t seed) : engine(seed) {}

void Random::Seed(std::uint64_t seed) { engine.seed(seed); }

int Random::NextInt(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The standard distributions differ between libraries; this mapping is ours. Draws from the
    // incomplete top block of 2^64 are rejected so that every value is equally likely.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                          static_cast<std::int64_t>(minInclusive));
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw = engine();
    while (draw >= limit) draw = engine();
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(draw % span));
}

double Random::NextDouble() { return static_cast<double>(engine() >> 11) * 0x1.0p-53; }

float Random::NextFloat() {
    // Computed in double and narrowed so that the result is never rounded up to 1.
    const float value = static_cast<float>(NextDouble());
    return value < 1.0f ? value : 0.99999994f;
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return minInclusive + static_cast<float>(NextDouble()) * (maxInclusive - minInclusive);
}

}  // namespace game
