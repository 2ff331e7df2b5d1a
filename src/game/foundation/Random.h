#pragma once

#include <cstdint>
#include <random>

namespace game {

// The one source of randomness of the game: every draw (spawn points, rewards, roulette,
// identifiers) goes through an instance handed in by the main component, so tests can seed it.
class Random final {
public:
    Random();  // seeded from the device
    explicit Random(std::uint64_t seed);

    void Seed(std::uint64_t seed);
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int NextInt(int minInclusive, int maxExclusive);
    // Uniform in [0, 1).
    float NextFloat();
    // Uniform in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    double NextDouble();

private:
    std::mt19937_64 engine;
};

}  // namespace game
