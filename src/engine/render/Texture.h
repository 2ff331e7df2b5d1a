#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Texture;

namespace engine {

// A texture owned by the graphics device's renderer; frees it on destruction. An opaque one
// (every pixel fully opaque) is copied without blending when drawn at full alpha. Drawn in
// software (headless, or in the browser), it also keeps its pixels (32-bit, straight alpha, in the
// target's byte order) and the visible and opaque spans of each row, so the painter can blend it
// into the target itself, faster than the generic blitter.
class Texture final {
public:
    struct Span {
        std::uint16_t begin = 0;  // first pixel with alpha above zero
        std::uint16_t end = 0;    // one past the last
        // The longest run of fully opaque pixels in the row (empty when there is none): copied
        // rather than blended when drawn at full alpha.
        std::uint16_t solidBegin = 0;
        std::uint16_t solidEnd = 0;
    };

    Texture(SDL_Texture* texture, int width, int height, bool opaque = false,
            std::vector<std::uint32_t> pixels = {});
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    SDL_Texture* Get() const { return texture; }
    int Width() const { return width; }
    int Height() const { return height; }
    bool IsOpaque() const { return opaque; }
    bool HasPixels() const { return !pixels.empty(); }
    const std::uint32_t* Row(int y) const {
        return pixels.data() + static_cast<std::size_t>(y) * width;
    }
    Span VisibleSpan(int y) const { return spans[y]; }
    // Drawn in software: the region (x, y, w, h) stretched to width x height with the same
    // smooth filtering as the renderer, so that a picture shown at another size than it was
    // made is blended like any other. Kept for the sizes asked more than once, valid until the
    // next call otherwise; null when this texture keeps no pixels or the copy would be too
    // large.
    const Texture* Stretched(int x, int y, int w, int h, int width, int height) const;

private:
    struct StretchKey {
        int x, y, w, h, width, height;
        bool operator==(const StretchKey&) const = default;
    };
    struct StretchedCopy {
        StretchKey key;
        std::unique_ptr<Texture> texture;
    };

    SDL_Texture* texture;
    int width;
    int height;
    bool opaque;
    std::vector<std::uint32_t> pixels;
    std::vector<Span> spans;
    mutable std::vector<StretchedCopy> stretched;  // the most recently made last
    mutable std::vector<StretchKey> askedOnce;     // sizes asked once, the latest last
    mutable int stretchedPixels = 0;               // in all the stretched copies
    mutable std::unique_ptr<Texture> transient;    // the last copy of a size asked once
};

}  // namespace engine
