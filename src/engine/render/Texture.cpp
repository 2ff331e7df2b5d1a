/*
 * Holds a picture for drawing, with the spans of its rows found once at construction, and makes
 * resized copies on request. Stretched looks for a kept copy first and otherwise filters a new
 * one. A size asked a second time is kept within a pixel budget, while a first request goes to a
 * single replaceable slot. These lists are mutable, so the const call changes state.
 */
#include "engine/render/Texture.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/render/SurfacePtr.h"

namespace engine {

Texture::Texture(SDL_Texture* texture, int width, int height, bool opaque,
                 std::vector<std::uint32_t> pixels)
    : texture(texture), width(width), height(height), opaque(opaque), pixels(std::move(pixels)) {
    // The parameter was moved from, so the member has to be tested.
    if (this->pixels.empty()) return;
    spans.resize(height);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = Row(y);
        // Alphas 00, 80, FF, FF, 00 give begin 1, end 4 and a solid run from 2 to 4. A fully
        // transparent row gives begin == end.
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
            // Strictly longer, so the first of equal runs wins.
            if (x - runBegin > solidEnd - solidBegin) {
                solidBegin = runBegin;
                solidEnd = x;
            }
        }
        spans[y] = {static_cast<std::uint16_t>(begin), static_cast<std::uint16_t>(end),
                    static_cast<std::uint16_t>(solidBegin), static_cast<std::uint16_t>(solidEnd)};
    }
}

const Texture* Texture::Stretched(int x, int y, int w, int h, int toWidth, int toHeight) const {
    // Copies of small pictures in the sizes they are shown at, at most MostPixels in all: a
    // picture stretched over a large area is better left to the renderer.
    constexpr int MostPixels = 256 * 256;
    constexpr std::size_t MostAsked = 32;
    if (pixels.empty() || w <= 0 || h <= 0 || toWidth <= 0 || toHeight <= 0 ||
        toWidth * toHeight > MostPixels) {
        return nullptr;
    }
    const StretchKey key{x, y, w, h, toWidth, toHeight};
    for (const StretchedCopy& copy : stretched) {
        if (copy.key == key) return copy.texture.get();
    }
    // Read as ARGB whatever the byte order: the filter treats every channel alike.
    SurfacePtr source(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()),
                                                         width, height, 32, width * 4,
                                                         SDL_PIXELFORMAT_ARGB8888));
    SurfacePtr result(
        SDL_CreateRGBSurfaceWithFormat(0, toWidth, toHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    // The source surface borrows this texture's pixels without copying, and freeing it leaves them
    // alone.
    SDL_Rect region{x, y, w, h};
    if (!source || !result ||
        SDL_SoftStretchLinear(source.get(), &region, result.get(), nullptr) != 0) {
        return nullptr;
    }
    std::vector<std::uint32_t> copied;
    copied.reserve(static_cast<std::size_t>(toWidth) * toHeight);
    bool allOpaque = true;
    for (int row = 0; row < toHeight; ++row) {
        // Rows may be padded, so they are found through pitch and packed tightly for Row.
        const auto* texels = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(result->pixels) + row * result->pitch);
        allOpaque = allOpaque && std::all_of(texels, texels + toWidth,
                                             [](std::uint32_t t) { return (t >> 24) == 0xFF; });
        copied.insert(copied.end(), texels, texels + toWidth);
    }
    // A copy has pixels but no SDL texture, which the destructor allows for.
    auto copy = std::make_unique<Texture>(nullptr, toWidth, toHeight, allOpaque, std::move(copied));
    // A size asked once (as by a particle growing) is not kept: it would push out sizes in use.
    const auto asked = std::find(askedOnce.begin(), askedOnce.end(), key);
    if (asked == askedOnce.end()) {
        if (askedOnce.size() == MostAsked) askedOnce.erase(askedOnce.begin());
        askedOnce.push_back(key);
        transient = std::move(copy);
        return transient.get();
    }
    // Second request: the copy joins the kept list, where later calls find it without filtering.
    askedOnce.erase(asked);
    // Drops the copies made longest ago until the new one fits: with 60000 pixels kept, a 100 x
    // 100 copy would pass 65536 and forces out at least one. The size check above ensures that it
    // fits an empty list.
    while (!stretched.empty() && stretchedPixels + toWidth * toHeight > MostPixels) {
        stretchedPixels -= stretched.front().key.width * stretched.front().key.height;
        stretched.erase(stretched.begin());
    }
    stretchedPixels += toWidth * toHeight;
    stretched.push_back({key, std::move(copy)});
    return stretched.back().texture.get();
}

Texture::~Texture() {
    if (texture != nullptr) SDL_DestroyTexture(texture);
}

}  // namespace engine
