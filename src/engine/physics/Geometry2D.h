#pragma once

#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

// Plane geometry for the collider queries.
class Geometry2D final {
public:
    // Even-odd rule, so concave outlines work; points on an edge may go either way.
    static bool PolygonContains(const std::vector<Vector2>& polygon, Vector2 point);
    static float DistanceToSegment(Vector2 point, Vector2 a, Vector2 b);
    // Whether a circle touches the polygon's area (inside or within radius of an edge).
    static bool PolygonOverlapsCircle(const std::vector<Vector2>& polygon, Vector2 center,
                                      float radius);
};

}  // namespace engine
