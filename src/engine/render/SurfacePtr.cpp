/*
 * Creates and converts SDL surfaces in one pixel format, SDL_PIXELFORMAT_RGBA32, turning SDL's
 * null results into exceptions so that callers get a non-null, owned surface.
 */
#include "engine/render/SurfacePtr.h"

#include <stdexcept>
#include <string>

namespace engine {

SurfacePtr CreateRgbaSurface(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        throw std::runtime_error("Cannot create a " + std::to_string(width) + "x" +
                                 std::to_string(height) + " surface: " + SDL_GetError());
    }
    return SurfacePtr(surface);
}

SurfacePtr ConvertToRgba(SDL_Surface& surface) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (converted == nullptr) {
        throw std::runtime_error(std::string("Cannot convert a surface: ") + SDL_GetError());
    }
    // The result is a separate surface; the one passed in stays with its owner.
    return SurfacePtr(converted);
}

}  // namespace engine
