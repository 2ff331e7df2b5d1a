#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

class Collider;

// The enabled colliders of a scene and the queries on them. A collider takes part while it is
// enabled and its node active. Layer masks select node layers (bit n for layer n).
class PhysicsWorld final {
public:
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr std::uint32_t DefaultLayer = 1u;

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    const std::vector<Collider*>& Colliders() const { return colliders; }

    // Every collider containing the point, in the order they were enabled.
    std::vector<Collider*> OverlapPoint(Vector2 point, std::uint32_t layerMask = AllLayers) const;
    // Fills `results` with at most its size of the colliders touching the circle, nearest first
    // (by the distance from the centre to each collider's centre, ties in enabling order), and
    // returns how many it wrote.
    int OverlapCircle(Vector2 center, float radius, std::span<Collider*> results,
                      std::uint32_t layerMask = AllLayers) const;

private:
    static bool InMask(const Collider& collider, std::uint32_t layerMask);

    std::vector<Collider*> colliders;
};

}  // namespace engine
