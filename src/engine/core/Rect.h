/*
 * Holds a rectangle as corner plus size, and works out the far edges and the center on demand. The
 * factories convert other descriptions to that form, and a size is kept as given, even when
 * negative.
 */
#pragma once

#include <algorithm>

#include "engine/core/Vector2.h"

namespace engine {

// An axis-aligned rectangle given by its lower-left corner and its size (y grows upwards).
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height)
        : x(x), y(y), width(width), height(height) {}

    // The corners are not sorted: min (4, 0) with max (1, 2) gives width -3, and such a rectangle
    // contains no point.
    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
    // Center (5, 5) with size (4, 2) gives the corner (3, 4).
    static constexpr Rect FromCenter(Vector2 center, Vector2 size) {
        return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
    }

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }

    // Edges included.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    // Touching counts: x ranges 0..10 and 10..20 overlap if the y ranges meet too.
    constexpr bool Overlaps(const Rect& o) const {
        return x <= o.x + o.width && o.x <= x + width && y <= o.y + o.height && o.y <= y + height;
    }
    // The smallest rectangle holding both.
    static constexpr Rect Union(const Rect& a, const Rect& b) {
        // A rectangle of size zero still counts as a point: the default one joined with {5, 5, 1,
        // 1} gives {0, 0, 6, 6}.
        return FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                          {std::max(a.XMax(), b.XMax()), std::max(a.YMax(), b.YMax())});
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
