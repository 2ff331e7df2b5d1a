#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

// Traces a collider outline from a picture's alpha: the boundary of its largest opaque part
// (4-connected pixels above the threshold), simplified to within `tolerance` pixels. Points are
// pixel-corner coordinates, y down; holes are ignored. Empty when nothing is opaque.
class SpriteOutline final {
public:
    static std::vector<Vector2> Trace(const std::uint8_t* alpha, int width, int height,
                                      std::uint8_t threshold = 64, float tolerance = 1.5f);
    // Ramer-Douglas-Peucker simplification of a closed polygon.
    static std::vector<Vector2> Simplify(const std::vector<Vector2>& polygon, float tolerance);
};

}  // namespace engine
