#pragma once

#include "engine/render/SurfacePtr.h"

namespace engine {

// Pixel work on straight-alpha RGBA surfaces (SDL_PIXELFORMAT_RGBA32) for building sprites.
class PixelOps final {
public:
    // The smallest sub-rectangle holding every pixel with alpha above zero (a copy); a 1x1
    // transparent surface when nothing is visible.
    static SurfacePtr Trim(SDL_Surface& surface);
    // Resampled to the new size: area-averaged when shrinking, bilinear when growing, in
    // premultiplied alpha so that edges do not darken.
    static SurfacePtr Resize(SDL_Surface& surface, int width, int height);
};

}  // namespace engine
