#pragma once

#include <cstdint>
#include <random>

namespace game {

// The one source of randomness of the game: every draw (spawn points, rewards, roulette,
// identifiers) goes through an instance handed in by the main component, so tests can seed it.
// A seed gives the same sequence on every platform and standard library. Not copyable: a copy
// would silently repeat the draws of the original.
class Random final {
public:
    Random();  // seeded from the device
    explicit Random(std::uint64_t seed);
    Random(const Random&) = delete;
    Random& operator=(const Random&) = delete;

    void Seed(std::uint64_t seed);
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int NextInt(int minInclusive, int maxExclusive);
    // Uniform in [0, 1).
    float NextFloat();
    // Uniform in [minInclusive, maxInclusive]; minInclusive when the range is empty.
    float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1), with 53 random bits.
    double NextDouble();

private:
    std::mt19937_64 engine;
};

}  // namespace game
