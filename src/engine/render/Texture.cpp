#include "engine/render/Texture.h"

#include <SDL2/SDL.h>

namespace engine {

Texture::Texture(SDL_Texture* texture, int width, int height, bool opaque)
    : texture(texture), width(width), height(height), opaque(opaque) {}

Texture::~Texture() {
    if (texture != nullptr) SDL_DestroyTexture(texture);
}

}  // namespace engine
