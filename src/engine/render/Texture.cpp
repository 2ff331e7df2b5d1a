/*
 * Holds a picture as a ready SDL texture, as 32-bit pixels, or as both. Construction scans the
 * pixels once and stores each row's spans; the SDL copy of pixels and the flatness of regions are
 * worked out when first asked for and then kept. Get and FlatnessOf are const yet fill those
 * mutable fields without a lock, so calls on one texture must not overlap across threads.
 */
#include "engine/render/Texture.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
// Counted up before use, so the first id is 1 and 0 can stand for no texture.
std::atomic<std::uint64_t> textureCount{0};
}  // namespace

Texture::Texture(SDL_Texture* texture, int width, int height, bool opaque,
                 std::vector<std::uint32_t> pixels)
    : id(++textureCount),
      texture(texture),
      width(width),
      height(height),
      opaque(opaque),
      pixels(std::move(pixels)) {
    // The parameter of the same name has been moved from, so the member is tested. Without pixels
    // spans stays empty, and VisibleSpan has no row to return.
    if (this->pixels.empty()) return;
    spans.resize(height);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = Row(y);
        // Alphas 0, 255, 128, 255, 255, 0 give begin 1, end 5 and the solid run 3 to 5. In a fully
        // transparent row begin and end both reach the width.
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
            // Strictly longer, so the leftmost of equal runs is kept.
            if (x - runBegin > solidEnd - solidBegin) {
                solidBegin = runBegin;
                solidEnd = x;
            }
        }
        spans[y] = {static_cast<std::uint16_t>(begin), static_cast<std::uint16_t>(end),
                    static_cast<std::uint16_t>(solidBegin), static_cast<std::uint16_t>(solidEnd)};
    }
}

Texture::Texture(SDL_Renderer* renderer, std::uint32_t format, int width, int height, bool opaque,
                 std::vector<std::uint32_t> pixels)
    : Texture(nullptr, width, height, opaque, std::move(pixels)) {
    this->renderer = renderer;
    this->format = format;
}

SDL_Texture* Texture::Get() const {
    if (texture != nullptr || renderer == nullptr || pixels.empty()) return texture;
    texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, width, height);
    // The field stays null after a failure, so the next call tries again.
    if (texture == nullptr) return nullptr;
    // Rows lie without padding at 4 bytes a pixel: a width of 100 gives a pitch of 400.
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

Texture::Flatness Texture::FlatnessOf(int x, int y, int w, int h) const {
    for (const KnownFlatness& known : flatness) {
        if (known.x == x && known.y == y && known.w == w && known.h == h) return known.flatness;
    }
    Flatness result;
    // Without pixels, or for an empty region, both answers stay false.
    if (!pixels.empty() && w > 0 && h > 0) {
        result.rows = true;
        for (int row = y; row < y + h && result.rows; ++row) {
            const std::uint32_t* texels = Row(row) + x;
            result.rows = std::all_of(texels + 1, texels + w,
                                      [&](std::uint32_t t) { return t == texels[0]; });
        }
        // A region one row high has nothing to compare and counts as equal columns.
        const std::uint32_t* first = Row(y) + x;
        result.columns = true;
        for (int row = y + 1; row < y + h && result.columns; ++row)
            result.columns = std::equal(first, first + w, Row(row) + x);
    }
    // A picture is drawn as a handful of regions (the nine slices of a panel), so the list stays
    // short; a caller asking ever new regions only keeps the latest.
    constexpr std::size_t MostKnown = 16;
    if (flatness.size() == MostKnown) flatness.erase(flatness.begin());
    flatness.push_back({x, y, w, h, result});
    return result;
}

Texture::~Texture() {
    // SDL_DestroyRenderer also frees the textures made with it, so this object has to go before
    // its renderer.
    if (texture != nullptr) SDL_DestroyTexture(texture);
}

}  // namespace engine
