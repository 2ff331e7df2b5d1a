/*
 * Stretches regions of textures to requested sizes and hands back the result, so that a repeated
 * request costs a lookup instead of another filtering. A request first searches the kept copies; a
 * miss is filtered anew, then either held in the single transient slot or, once its key has been
 * asked before, moved into the kept map. The frame counter, advanced by EndFrame, stamps each use,
 * and those stamps decide both eviction under the byte budget and expiry.
 */
#include "engine/render/ScaledPictureCache.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/render/SurfacePtr.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

std::size_t BytesOf(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

}  // namespace

ScaledPictureCache::ScaledPictureCache(std::size_t byteBudget) : byteBudget(byteBudget) {}

ScaledPictureCache::~ScaledPictureCache() = default;

const Texture* ScaledPictureCache::Scaled(const Texture& texture, const SDL_Rect& from, int width,
                                          int height) {
    // Particles growing ask many sizes a frame: the sizes asked once are remembered long
    // enough that a size in steady use is still known when it is asked again.
    constexpr std::size_t MostAskedOnce = 1024;
    if (!texture.HasPixels() || from.w <= 0 || from.h <= 0 || width <= 0 || height <= 0)
        return nullptr;
    const Key key{texture.Id(), from.x, from.y, from.w, from.h, width, height};
    if (const auto kept = copies.find(key); kept != copies.end()) {
        kept->second.lastDrawn = frame;
        return kept->second.texture.get();
    }
    std::unique_ptr<Texture> copy = Make(texture, from, width, height);
    if (!copy) return nullptr;
    const auto asked = askedOnce.find(key);
    // A copy larger than the whole budget stays transient however often it is asked, since
    // evicting everything else could not make room for it. Replacing the transient frees the
    // previous one, which ends the life of the pointer returned for it.
    if (asked == askedOnce.end() || BytesOf(width, height) > byteBudget) {
        if (askedOnce.size() == MostAskedOnce) askedOnce.clear();
        askedOnce.insert(key);
        transient = std::move(copy);
        return transient.get();
    }
    askedOnce.erase(asked);
    // With the default budget of 32 MiB, eight 1024 x 1024 copies of 4 MiB fit exactly; a ninth
    // drops the one with the oldest stamp.
    while (!copies.empty() && bytes + BytesOf(width, height) > byteBudget) {
        Drop(std::min_element(copies.begin(), copies.end(), [](const auto& a, const auto& b) {
            return a.second.lastDrawn < b.second.lastDrawn;
        }));
    }
    bytes += BytesOf(width, height);
    return copies.emplace(key, Copy{std::move(copy), frame}).first->second.texture.get();
}

void ScaledPictureCache::EndFrame() {
    ++frame;
    for (auto copy = copies.begin(); copy != copies.end();) {
        // Dropping erases the map entry and invalidates its iterator, so the successor is taken
        // first.
        const auto next = std::next(copy);
        if (frame - copy->second.lastDrawn > UnusedFrames) Drop(copy);
        copy = next;
    }
}

void ScaledPictureCache::Drop(std::map<Key, Copy>::iterator copy) {
    // Must mirror the amount added on insertion, or the budget check drifts.
    bytes -= BytesOf(copy->first.width, copy->first.height);
    copies.erase(copy);
}

std::unique_ptr<Texture> ScaledPictureCache::Make(const Texture& texture, const SDL_Rect& from,
                                                  int width, int height) {
    // Read as ARGB whatever the byte order: the filter treats every channel alike.
    SurfacePtr source(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(texture.Row(0)), texture.Width(), texture.Height(), 32,
        texture.Width() * 4, SDL_PIXELFORMAT_ARGB8888));
    SurfacePtr result(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Rect region = from;
    if (!source || !result ||
        SDL_SoftStretchLinear(source.get(), &region, result.get(), nullptr) != 0) {
        return nullptr;
    }
    std::vector<std::uint32_t> copied;
    copied.reserve(static_cast<std::size_t>(width) * height);
    bool allOpaque = true;
    for (int row = 0; row < height; ++row) {
        // Rows are stepped by the surface's pitch, which may exceed width * 4, and packed tightly
        // for the new texture.
        const auto* texels = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(result->pixels) + row * result->pitch);
        allOpaque = allOpaque && std::all_of(texels, texels + width,
                                             [](std::uint32_t t) { return (t >> 24) == 0xFF; });
        copied.insert(copied.end(), texels, texels + width);
    }
    return std::make_unique<Texture>(nullptr, width, height, allOpaque, std::move(copied));
}

}  // namespace engine
