/*
 * Plain functions on point lists, where the last point joins back to the first. The circle test
 * builds on the other two: containment first, then the distance to each edge.
 */
#include "engine/physics/Geometry2D.h"

#include <algorithm>

namespace engine {

bool Geometry2D::PolygonContains(const std::vector<Vector2>& polygon, Vector2 point) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vector2 a = polygon[i];
        const Vector2 b = polygon[j];
        // Counts edges crossed by a ray towards +x. The uneven comparison counts a shared vertex
        // once and skips level edges, so the division below is never by zero. For a square from
        // (0, 0) to (2, 2) and point (1, 1), only the edge at x = 2 toggles.
        if ((a.y > point.y) != (b.y > point.y)) {
            const float crossX = (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x;
            if (point.x < crossX) inside = !inside;
        }
    }
    return inside;
}

float Geometry2D::DistanceToSegment(Vector2 point, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float lengthSquared = ab.SqrLength();
    // A segment this short has no usable direction, and dividing by its length could blow up.
    if (lengthSquared <= 1e-12f) return Vector2::Distance(point, a);
    const float t = std::clamp(Vector2::Dot(point - a, ab) / lengthSquared, 0.0f, 1.0f);
    return Vector2::Distance(point, a + ab * t);
}

bool Geometry2D::PolygonOverlapsCircle(const std::vector<Vector2>& polygon, Vector2 center,
                                       float radius) {
    if (polygon.size() < 3) return false;
    // A small circle deep inside touches no edge, so the edge loop alone would miss it.
    if (PolygonContains(polygon, center)) return true;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        if (DistanceToSegment(center, polygon[j], polygon[i]) <= radius) return true;
    }
    return false;
}

}  // namespace engine
