#pragma once

#include <SDL2/SDL.h>

#include <memory>

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// An owned SDL surface.
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A new 32-bit surface with straight alpha (bytes R, G, B, A in memory); throws on failure.
SurfacePtr CreateRgbaSurface(int width, int height);
// The surface converted to that format (a copy); throws on failure.
SurfacePtr ConvertToRgba(SDL_Surface& surface);

}  // namespace engine
