#pragma once

#include <cstdint>
#include <vector>

struct SDL_Texture;

namespace engine {

// A texture owned by the graphics device's renderer; frees it on destruction. An opaque one
// (every pixel fully opaque) is copied without blending when drawn at full alpha. Headless, it
// also keeps its pixels (32-bit ARGB, straight alpha) and the visible and opaque spans of each row,
// so the painter can blend it into the off-screen target itself, faster than the generic blitter.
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

private:
    SDL_Texture* texture;
    int width;
    int height;
    bool opaque;
    std::vector<std::uint32_t> pixels;
    std::vector<Span> spans;
};

}  // namespace engine
