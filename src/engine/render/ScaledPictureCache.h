#pragma once

#include <SDL2/SDL_rect.h>

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>

namespace engine {

class Texture;

// Copies of pictures stretched to the sizes they are drawn at, filtered once the way the
// renderer filters, so that the painter blends them at their own size instead of scaling every
// frame. Copies are kept per texture, region and size within a byte budget, the least recently
// drawn dropped first, and dropped too once unused for a while; a size asked only once (a picture
// growing in a tween) is made for that drawing and not kept.
class ScaledPictureCache final {
public:
    static constexpr std::size_t DefaultByteBudget = std::size_t{32} << 20;
    // Frames a kept copy stays without being drawn.
    static constexpr std::uint64_t UnusedFrames = 600;

    explicit ScaledPictureCache(std::size_t byteBudget = DefaultByteBudget);
    ScaledPictureCache(const ScaledPictureCache&) = delete;
    ScaledPictureCache& operator=(const ScaledPictureCache&) = delete;
    ~ScaledPictureCache();

    // The region of `texture` stretched to width x height; valid until the next call. Null when
    // the texture keeps no pixels or the sizes are empty.
    const Texture* Scaled(const Texture& texture, const SDL_Rect& from, int width, int height);
    // Counts a frame and drops the copies not drawn for UnusedFrames.
    void EndFrame();
    // The bytes of pixels the kept copies hold.
    std::size_t Bytes() const { return bytes; }

private:
    struct Key {
        std::uint64_t texture;
        int x, y, w, h, width, height;
        auto operator<=>(const Key&) const = default;
    };
    struct Copy {
        std::unique_ptr<Texture> texture;
        std::uint64_t lastDrawn;
    };

    static std::unique_ptr<Texture> Make(const Texture& texture, const SDL_Rect& from, int width,
                                         int height);
    void Drop(std::map<Key, Copy>::iterator copy);

    std::size_t byteBudget;
    std::size_t bytes = 0;
    std::uint64_t frame = 0;
    std::map<Key, Copy> copies;
    std::set<Key> askedOnce;             // sizes asked once lately
    std::unique_ptr<Texture> transient;  // the copy of a size asked once
};

}  // namespace engine
