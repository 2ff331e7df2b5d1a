/*
 * Holds a picture's geometry and solidity mask and derives from them the sprite's size, bounds and
 * collision outline in local units. Checked repairs the picture on construction and on
 * replacement, so the divisions by pixels per unit elsewhere need no guard of their own.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/physics/SpriteOutline.h"

namespace engine {

namespace {

Sprite::Picture Checked(Sprite::Picture picture) {
    if (picture.pixelsPerUnit <= 0) picture.pixelsPerUnit = 100.0f;
    if (picture.resolution <= 0) picture.resolution = 1.0f;
    // One bad dimension resets both to the region's size.
    if (picture.pixelSize.x <= 0 || picture.pixelSize.y <= 0) {
        picture.pixelSize = {static_cast<float>(picture.region.width),
                             static_cast<float>(picture.region.height)};
    }
    return picture;
}

}  // namespace

Sprite::Sprite(std::string name, Picture picture, Vector2 pivot)
    : name(std::move(name)), picture(Checked(std::move(picture))), pivot(pivot) {}

void Sprite::Replace(Picture replacement) { picture = Checked(std::move(replacement)); }

Vector2 Sprite::Size() const { return picture.pixelSize / picture.pixelsPerUnit; }

Rect Sprite::LocalBounds() const {
    const Vector2 size = Size();
    // The pivot is a fraction of the size: a 2 x 1 sprite with pivot (0.5, 0.5) spans -1 to 1
    // across and -0.5 to 0.5 up.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

bool Sprite::IsSolidAt(int x, int y) const {
    const PixelRect& region = picture.region;
    if (x < 0 || y < 0 || x >= region.width || y >= region.height) return false;
    const std::size_t index = static_cast<std::size_t>(y) * region.width + x;
    // The mask is stored row by row; a pixel it has no entry for counts as solid, so a picture
    // without a mask is solid throughout.
    return index < picture.solid.size() ? static_cast<bool>(picture.solid[index]) : true;
}

const std::vector<Vector2>& Sprite::PhysicsShape() const {
    // Traced on the first request and kept; concurrent first callers wait for the one tracing.
    std::call_once(shapeTraced, [this] {
        const PixelRect& region = picture.region;
        const std::vector<bool>& solid = picture.solid;
        std::vector<Vector2> pixels;
        if (solid.size() == static_cast<std::size_t>(region.width) * region.height) {
            // A vector of bool packs its bits and has no byte array to point at, hence the copy.
            const std::vector<std::uint8_t> alpha(solid.begin(), solid.end());  // 0 or 1
            pixels = SpriteOutline::Trace(alpha.data(), region.width, region.height, 0);
        }
        if (pixels.size() < 3) {
            // Fully transparent or no alpha kept: the whole rectangle.
            const float w = static_cast<float>(region.width);
            const float h = static_cast<float>(region.height);
            pixels = {{0, 0}, {w, 0}, {w, h}, {0, h}};
        }
        // Region pixels to drawn pixels (a strip's column widened), then to local units.
        const Vector2 drawn = picture.pixelSize;
        const float wider = drawn.x / static_cast<float>(std::max(region.width, 1));
        const float taller = drawn.y / static_cast<float>(std::max(region.height, 1));
        const float h = static_cast<float>(region.height);
        const float ppu = picture.pixelsPerUnit;
        physicsShape.reserve(pixels.size());
        for (const Vector2& p : pixels) {
            // Flips y, as region rows run down and local units up. A 1 x 10 region drawn 200 x 10
            // at 100 pixels per unit with a centred pivot puts its corner (1, 0) at (1, 0.05).
            physicsShape.push_back({(p.x * wider - pivot.x * drawn.x) / ppu,
                                    ((h - p.y) * taller - pivot.y * drawn.y) / ppu});
        }
    });
    return physicsShape;
}

}  // namespace engine
