#include "game/foundation/Random.h"

namespace game {

Random::Random() : engine(std::random_device{}()) {}

Random::Random(std::uint64_t seed) : engine(seed) {}

void Random::Seed(std::uint64_t seed) { engine.seed(seed); }

int Random::NextInt(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine);
}

double Random::NextDouble() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine); }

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
