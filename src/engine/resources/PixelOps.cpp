/*
 * Crops and rescales pictures in memory, one pixel at a time. Both operations start from
 * ConvertToRgba, so the byte access below can count on four bytes per pixel with alpha last.
 * Resize spreads the picture into a float buffer of premultiplied colours, gathers a weighted sum
 * for each target pixel, and turns it back into straight bytes on storing. Trim copies bytes as
 * they are. Nothing is kept between calls.
 */
#include "engine/resources/PixelOps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

namespace {

// With colour already multiplied by alpha, a transparent pixel adds nothing to a weighted sum.
// Full red at alpha 0.5 is held as r 0.5, a 0.5.
struct Premultiplied {
    float r, g, b, a;
};

// Source rows are reached through pitch because SDL may pad them; the result is packed, with pixel
// (x, y) at y * w + x.
std::vector<Premultiplied> ToPremultiplied(SDL_Surface& surface) {
    std::vector<Premultiplied> pixels(static_cast<std::size_t>(surface.w) * surface.h);
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < surface.w; ++x) {
            const std::uint8_t* p = row + x * 4;
            const float a = p[3] / 255.0f;
            pixels[static_cast<std::size_t>(y) * surface.w + x] = {
                p[0] / 255.0f * a, p[1] / 255.0f * a, p[2] / 255.0f * a, a};
        }
    }
    return pixels;
}

// Divides by alpha to return to straight colour: r 0.25 with a 0.5 is stored as red 128, alpha
// 128.
void Store(SDL_Surface& surface, int x, int y, Premultiplied value) {
    auto* p = static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch + x * 4;
    const float a = std::clamp(value.a, 0.0f, 1.0f);
    auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    // Dividing by an alpha this close to zero would give meaningless colours, so the pixel becomes
    // fully clear.
    if (a <= 1e-6f) {
        p[0] = p[1] = p[2] = p[3] = 0;
        return;
    }
    p[0] = byte(value.r / a);
    p[1] = byte(value.g / a);
    p[2] = byte(value.b / a);
    p[3] = byte(a);
}

// One axis of an area-averaging resample: the source span [start, end) of a target cell.
void Span(int target, int targetSize, int sourceSize, float& start, float& end) {
    // Shrinking 10 pixels to 4 gives a scale of 2.5: target 0 covers 0 to 2.5 and target 1 covers
    // 2.5 to 5, so they share source pixel 2 half and half.
    const float scale = static_cast<float>(sourceSize) / static_cast<float>(targetSize);
    start = target * scale;
    end = (target + 1) * scale;
}

}  // namespace

SurfacePtr PixelOps::Trim(SDL_Surface& surface) {
    SurfacePtr rgba = ConvertToRgba(surface);
    // The box starts inside out, so the first visible pixel sets all four bounds, and maxX still
    // at -1 means none was found.
    int minX = rgba->w, minY = rgba->h, maxX = -1, maxY = -1;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) {
        SurfacePtr empty = CreateRgbaSurface(1, 1);
        SDL_FillRect(empty.get(), nullptr, 0);
        return empty;
    }
    // Both bounds are inclusive, hence the + 1: columns 3 to 7 make a width of 5.
    SurfacePtr trimmed = CreateRgbaSurface(maxX - minX + 1, maxY - minY + 1);
    for (int y = 0; y < trimmed->h; ++y) {
        const auto* from =
            static_cast<const std::uint8_t*>(rgba->pixels) + (y + minY) * rgba->pitch + minX * 4;
        auto* to = static_cast<std::uint8_t*>(trimmed->pixels) + y * trimmed->pitch;
        std::copy(from, from + trimmed->w * 4, to);
    }
    return trimmed;
}

SurfacePtr PixelOps::Resize(SDL_Surface& surface, int width, int height) {
    // A size of zero or less becomes 1, which also keeps the scale divisions below from dividing
    // by zero.
    width = std::max(1, width);
    height = std::max(1, height);
    SurfacePtr rgba = ConvertToRgba(surface);
    const int sw = rgba->w;
    const int sh = rgba->h;
    const std::vector<Premultiplied> source = ToPremultiplied(*rgba);
    SurfacePtr result = CreateRgbaSurface(width, height);
    // Coordinates outside the picture are pulled back to its border, so the edge pixels repeat.
    auto at = [&](int x, int y) -> const Premultiplied& {
        return source[static_cast<std::size_t>(std::clamp(y, 0, sh - 1)) * sw +
                      std::clamp(x, 0, sw - 1)];
    };
    // One shrinking axis is enough to send the whole picture through the averaging branch;
    // bilinear runs when neither axis shrinks.
    const bool shrinkX = width < sw;
    const bool shrinkY = height < sh;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Premultiplied sum{0, 0, 0, 0};
            if (shrinkX || shrinkY) {
                float x0, x1, y0, y1;
                if (shrinkX) {
                    Span(x, width, sw, x0, x1);
                } else {
                    // A window one source pixel wide makes the overlap weights equal to linear
                    // interpolation. Growing 2 pixels to 4, target 1 gets 0.25 to 1.25: pixel 0
                    // weighs 0.75 and pixel 1 weighs 0.25.
                    x0 = (x + 0.5f) * sw / width - 0.5f;
                    x1 = x0 + 1;
                }
                if (shrinkY) {
                    Span(y, height, sh, y0, y1);
                } else {
                    y0 = (y + 0.5f) * sh / height - 0.5f;
                    y1 = y0 + 1;
                }
                float weightSum = 0;
                // The window can start below zero, at -0.25 for the first target in a doubling;
                // floor gives -1 there, where a plain cast would give 0 and lose that share.
                for (int sy = static_cast<int>(std::floor(y0));
                     sy < static_cast<int>(std::ceil(y1)); ++sy) {
                    const float wy = std::min(y1, sy + 1.0f) - std::max(y0, static_cast<float>(sy));
                    if (wy <= 0) continue;
                    for (int sx = static_cast<int>(std::floor(x0));
                         sx < static_cast<int>(std::ceil(x1)); ++sx) {
                        const float wx =
                            std::min(x1, sx + 1.0f) - std::max(x0, static_cast<float>(sx));
                        if (wx <= 0) continue;
                        const Premultiplied& p = at(sx, sy);
                        const float w = wx * wy;
                        sum.r += p.r * w;
                        sum.g += p.g * w;
                        sum.b += p.b * w;
                        sum.a += p.a * w;
                        weightSum += w;
                    }
                }
                // Dividing by the gathered weight turns the sum into an average, whatever the
                // window's size.
                if (weightSum > 0) {
                    sum = {sum.r / weightSum, sum.g / weightSum, sum.b / weightSum,
                           sum.a / weightSum};
                }
            } else {
                // The half-pixel shifts line up pixel centres rather than corners, so at equal
                // sizes fx comes out as x.
                const float fx = (x + 0.5f) * sw / width - 0.5f;
                const float fy = (y + 0.5f) * sh / height - 0.5f;
                const int ix = static_cast<int>(std::floor(fx));
                const int iy = static_cast<int>(std::floor(fy));
                const float tx = fx - ix;
                const float ty = fy - iy;
                const Premultiplied& p00 = at(ix, iy);
                const Premultiplied& p10 = at(ix + 1, iy);
                const Premultiplied& p01 = at(ix, iy + 1);
                const Premultiplied& p11 = at(ix + 1, iy + 1);
                auto mix = [&](float a, float b, float c, float d) {
                    return (a * (1 - tx) + b * tx) * (1 - ty) + (c * (1 - tx) + d * tx) * ty;
                };
                sum = {mix(p00.r, p10.r, p01.r, p11.r), mix(p00.g, p10.g, p01.g, p11.g),
                       mix(p00.b, p10.b, p01.b, p11.b), mix(p00.a, p10.a, p01.a, p11.a)};
            }
            Store(*result, x, y, sum);
        }
    }
    return result;
}

}  // namespace engine
