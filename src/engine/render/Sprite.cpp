/*
 * Converts a sprite's pixel region into local units around its pivot and answers alpha lookups.
 * The collider outline is traced from the same alpha on first request and kept.
 */
#include "engine/render/Sprite.h"

#include "engine/physics/SpriteOutline.h"

namespace engine {

// A density of zero or below becomes 100, since sizes and outlines divide by it.
Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, PixelRect region, Vector2 pivot,
               float pixelsPerUnit, Border border, std::vector<std::uint8_t> alpha)
    : name(std::move(name)),
      texture(std::move(texture)),
      region(region),
      pivot(pivot),
      pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f),
      border(border),
      alpha(std::move(alpha)) {}

Vector2 Sprite::Size() const {
    return {static_cast<float>(region.width) / pixelsPerUnit,
            static_cast<float>(region.height) / pixelsPerUnit};
}

Rect Sprite::LocalBounds() const {
    const Vector2 size = Size();
    // A 200x100 region at density 100 with pivot (0.5, 0) gives {-1, 0, 2, 1}.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::uint8_t Sprite::AlphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= region.width || y >= region.height) return 0;
    const std::size_t index = static_cast<std::size_t>(y) * region.width + x;
    // Pixels with no stored alpha count as opaque.
    return index < alpha.size() ? alpha[index] : 255;
}

const std::vector<Vector2>& Sprite::PhysicsShape() const {
    // Concurrent first callers wait here until the outline is complete; it never changes
    // afterwards.
    std::call_once(shapeTraced, [this] {
        std::vector<Vector2> pixels;
        // Trace gets only a pointer and dimensions, so the buffer must match them exactly.
        if (alpha.size() == static_cast<std::size_t>(region.width) * region.height) {
            pixels = SpriteOutline::Trace(alpha.data(), region.width, region.height);
        }
        if (pixels.size() < 3) {
            // Fully transparent or no alpha kept: the whole rectangle.
            const float w = static_cast<float>(region.width);
            const float h = static_cast<float>(region.height);
            pixels = {{0, 0}, {w, 0}, {w, h}, {0, h}};
        }
        physicsShape.reserve(pixels.size());
        const float w = static_cast<float>(region.width);
        const float h = static_cast<float>(region.height);
        for (const Vector2& p : pixels) {
            // Pixel y runs down and local y up, hence h - p.y: in a 100x50 region with a centred
            // pivot and density 100, pixel (0, 0) becomes (-0.5, 0.25).
            physicsShape.push_back(
                {(p.x - pivot.x * w) / pixelsPerUnit, ((h - p.y) - pivot.y * h) / pixelsPerUnit});
        }
    });
    return physicsShape;
}

}  // namespace engine
