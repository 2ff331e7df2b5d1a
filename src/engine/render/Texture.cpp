#include "engine/render/Texture.h"

#include <SDL2/SDL.h>

namespace engine {

Texture::Texture(SDL_Texture* texture, int width, int height, bool opaque,
                 std::vector<std::uint32_t> pixels)
    : texture(texture), width(width), height(height), opaque(opaque), pixels(std::move(pixels)) {
    if (this->pixels.empty()) return;
    spans.resize(height);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = Row(y);
        int begin = 0;
        while (begin < width && (row[begin] >> 24) == 0) ++begin;
        int end = width;
        while (end > begin && (row[end - 1] >> 24) == 0) --end;
        int solidBegin = 0;
        int solidEnd = 0;
        for (int x = begin; x < end;) {
            if ((row[x] >> 24) != 0xFF) {
                ++x;
                continue;
            }
            const int runBegin = x;
            while (x < end && (row[x] >> 24) == 0xFF) ++x;
            if (x - runBegin > solidEnd - solidBegin) {
                solidBegin = runBegin;
                solidEnd = x;
            }
        }
        spans[y] = {static_cast<std::uint16_t>(begin), static_cast<std::uint16_t>(end),
                    static_cast<std::uint16_t>(solidBegin), static_cast<std::uint16_t>(solidEnd)};
    }
}

Texture::~Texture() {
    if (texture != nullptr) SDL_DestroyTexture(texture);
}

}  // namespace engine
