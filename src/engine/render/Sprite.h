#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

class Texture;

// A picture to draw: a region of a texture with a pivot (its origin, as fractions of its size
// from the lower-left corner), a pixels-per-unit density that gives its size in the world,
// nine-slice borders for stretched panels, and its alpha, kept to trace a collider outline.
class Sprite final {
public:
    struct PixelRect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    // Unstretched margins in pixels for sliced drawing.
    struct Border {
        int left = 0;
        int bottom = 0;
        int right = 0;
        int top = 0;
        bool IsEmpty() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    };

    Sprite(std::string name, std::shared_ptr<Texture> texture, PixelRect region, Vector2 pivot,
           float pixelsPerUnit, Border border, std::vector<std::uint8_t> alpha);

    const std::string& Name() const { return name; }
    const Texture& GetTexture() const { return *texture; }
    const PixelRect& Region() const { return region; }
    Vector2 Pivot() const { return pivot; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    const Border& GetBorder() const { return border; }
    // Size in world units at scale 1.
    Vector2 Size() const;
    // The sprite's rectangle in its own units, the pivot at the origin.
    Rect LocalBounds() const;
    // Alpha (0..255) of pixel (x, y), y counted from the top of the region.
    std::uint8_t AlphaAt(int x, int y) const;
    // The outline of the largest opaque part, in local units, traced once and then shared.
    const std::vector<Vector2>& PhysicsShape() const;

private:
    std::string name;
    std::shared_ptr<Texture> texture;
    PixelRect region;
    Vector2 pivot;
    float pixelsPerUnit;
    Border border;
    std::vector<std::uint8_t> alpha;  // region width * height, row by row from the top
    mutable std::once_flag shapeTraced;
    mutable std::vector<Vector2> physicsShape;
};

}  // namespace engine
