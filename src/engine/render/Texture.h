#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// A texture owned by the graphics device's renderer; frees it on destruction. An opaque one
// (every pixel fully opaque) is copied without blending when drawn at full alpha. Drawn in
// software (headless, or in the browser), it also keeps its pixels (32-bit, straight alpha, in the
// target's byte order) and the visible and opaque spans of each row, so the painter can blend it
// into the target itself, faster than the generic blitter; the renderer's own copy is then made
// only if the renderer is ever asked to draw it (turned or mirrored), so a picture is held once.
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

    // Pixels the painter blends, given to `renderer` (in `format`) only when it first draws them.
    Texture(SDL_Renderer* renderer, std::uint32_t format, int width, int height, bool opaque,
            std::vector<std::uint32_t> pixels);

    // The renderer's texture, made on first ask for one of pixels; null when none can be.
    SDL_Texture* Get() const;
    int Width() const { return width; }
    int Height() const { return height; }
    bool IsOpaque() const { return opaque; }
    bool HasPixels() const { return !pixels.empty(); }
    const std::uint32_t* Row(int y) const {
        return pixels.data() + static_cast<std::size_t>(y) * width;
    }
    Span VisibleSpan(int y) const { return spans[y]; }
    // A number no other texture of this run has, to key copies made of it.
    std::uint64_t Id() const { return id; }
    // The picture looks the same turned by any angle (a disc, a round glow): a square quad of it
    // is drawn upright.
    bool IsRoundSymmetric() const { return roundSymmetric; }
    void SetRoundSymmetric(bool symmetric) { roundSymmetric = symmetric; }
    // Whether every row of the region is one texel repeated, and whether every row equals the
    // region's first; worked out once per region.
    struct Flatness {
        bool rows = false;
        bool columns = false;
    };
    Flatness FlatnessOf(int x, int y, int w, int h) const;

private:
    struct KnownFlatness {
        int x, y, w, h;
        Flatness flatness;
    };

    std::uint64_t id;
    mutable SDL_Texture* texture;
    SDL_Renderer* renderer = nullptr;  // who makes `texture` on first ask, for pixels only
    std::uint32_t format = 0;          // of the pixels
    int width;
    int height;
    bool opaque;
    bool roundSymmetric = false;
    std::vector<std::uint32_t> pixels;
    std::vector<Span> spans;
    mutable std::vector<KnownFlatness> flatness;  // regions drawn stretched so far
};

}  // namespace engine
