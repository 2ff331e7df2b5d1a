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
// nine-slice borders for stretched panels, and which of its pixels are solid (one bit each),
// kept to trace a collider outline.
// A sprite made for a larger output has more pixels and as many more pixels per unit, so it
// keeps its size in the world and in layouts.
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

    // What a sprite shows, made at some resolution.
    struct Picture {
        std::shared_ptr<Texture> texture;
        PixelRect region;  // of the texture
        // The drawn size in the picture's own pixels: the region's, or wider for a strip of one
        // column stretched sideways (a gradient); zero for the region's.
        Vector2 pixelSize;
        float pixelsPerUnit = 100.0f;
        float resolution = 1.0f;  // picture pixels per authored pixel
        Border border;
        // Pixels whose alpha is above SolidAlpha, region width * height, row by row from the top.
        std::vector<bool> solid;
    };

    // The alpha above which a pixel belongs to the collider outline.
    static constexpr std::uint8_t SolidAlpha = 64;

    Sprite(std::string name, Picture picture, Vector2 pivot);

    // The same sprite made again (at another resolution): its size in the world stays.
    void Replace(Picture picture);

    const std::string& Name() const { return name; }
    const Texture& GetTexture() const { return *picture.texture; }
    const PixelRect& Region() const { return picture.region; }
    Vector2 Pivot() const { return pivot; }
    float PixelsPerUnit() const { return picture.pixelsPerUnit; }
    const Border& GetBorder() const { return picture.border; }
    // Size in world units at scale 1.
    Vector2 Size() const;
    // Size in the pixels it was authored in (a UI image's own size).
    Vector2 AuthoredSize() const { return picture.pixelSize / picture.resolution; }
    // The sprite's rectangle in its own units, the pivot at the origin.
    Rect LocalBounds() const;
    // Whether pixel (x, y) is solid (alpha above SolidAlpha), y counted from the top of the
    // region; outside the region none is, and without a mask all are.
    bool IsSolidAt(int x, int y) const;
    // The outline of the largest opaque part, in local units, traced once and then shared.
    const std::vector<Vector2>& PhysicsShape() const;

private:
    std::string name;
    Picture picture;
    Vector2 pivot;
    mutable std::once_flag shapeTraced;
    mutable std::vector<Vector2> physicsShape;
};

}  // namespace engine
