/*
 * Paints each shape into a new surface of its own, pixel by pixel, and keeps nothing between
 * calls. Edged shapes measure a signed distance from the pixel's centre to the outline, negative
 * inside, turn it into coverage, and blend fill and outline by that coverage. Gradients and glows
 * take their colour or alpha straight from the position. All of them end in one writer that stores
 * straight, not premultiplied, RGBA bytes. Sizes are not checked here, so callers must pass
 * positive ones.
 */
#include "engine/resources/ShapePainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// There is no bounds check, so x and y must lie inside the surface. Rows are stepped by pitch,
// which may be wider than four bytes per pixel. Clamping before rounding keeps an overshooting
// colour from wrapping round in the byte: 1.2 becomes 255, and 0.5 becomes 128.
void Put(SDL_Surface& surface, int x, int y, float r, float g, float b, float a) {
    auto* p = static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch + x * 4;
    auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    p[0] = byte(r);
    p[1] = byte(g);
    p[2] = byte(b);
    p[3] = byte(a);
}

// Signed distance from p to a rounded rectangle of half size (hx, hy) centred at the origin.
float RoundedBoxDistance(float px, float py, float hx, float hy, float radius) {
    // Taking absolute values folds the four corners into one, and q is measured from the centre of
    // that corner's arc. With a half size of 10, a radius of 4 and p = (9, 0), q is (3, -6), so
    // the result is 3 + 0 - 4 = -1: one pixel inside.
    const float qx = std::fabs(px) - hx + radius;
    const float qy = std::fabs(py) - hy + radius;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    // Below zero only when both q are negative, deep in the middle, where the nearer straight side
    // decides the distance.
    const float inside = std::min(std::max(qx, qy), 0.0f);
    return outside + inside - radius;
}

// A ramp one pixel wide, centred on the edge: distance -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// Fill over outline: `inner` and `outer` coverages, colours straight, result straight.
void PutLayered(SDL_Surface& surface, int x, int y, Color fill, float inner, Color outline,
                float outer) {
    // The outline gets only the coverage the fill leaves. With both colours opaque, inner 0.25 and
    // outer 1, the pixel is a quarter fill and three quarters outline with alpha 1, so no
    // background shows through between them.
    const float fillAlpha = fill.a * inner;
    const float outlineAlpha = outline.a * std::max(outer - inner, 0.0f);
    const float alpha = fillAlpha + outlineAlpha;
    // The colours below are divided by alpha to make them straight again, which an empty pixel
    // would turn into a division by zero.
    if (alpha <= 1e-6f) {
        Put(surface, x, y, 0, 0, 0, 0);
        return;
    }
    Put(surface, x, y, (fill.r * fillAlpha + outline.r * outlineAlpha) / alpha,
        (fill.g * fillAlpha + outline.g * outlineAlpha) / alpha,
        (fill.b * fillAlpha + outline.b * outlineAlpha) / alpha, alpha);
}

}  // namespace

SurfacePtr ShapePainter::Gradient(int width, int height,
                                  const std::vector<std::pair<float, Color>>& stops) {
    SurfacePtr surface = CreateRgbaSurface(width, height);
    for (int y = 0; y < height; ++y) {
        // The first row gets 0 and the last exactly 1, so both end colours appear in full. A
        // single row takes position 0.
        const float t = height > 1 ? static_cast<float>(y) / static_cast<float>(height - 1) : 0.0f;
        Color color = stops.front().second;
        for (std::size_t i = 1; i < stops.size(); ++i) {
            // Picks the first stop at or after t, so stops must be in ascending order. The last
            // segment also takes rows past its end, where the clamp holds the final colour. With
            // stops at 0, 0.5 and 1, t = 0.75 falls in the second segment at local 0.5.
            if (t <= stops[i].first || i + 1 == stops.size()) {
                const float span = stops[i].first - stops[i - 1].first;
                const float local =
                    span > 0 ? std::clamp((t - stops[i - 1].first) / span, 0.0f, 1.0f) : 1.0f;
                color = Color::Lerp(stops[i - 1].second, stops[i].second, local);
                break;
            }
        }
        // One colour per row: paint the first pixel, copy it along the row.
        Put(*surface, 0, y, color.r, color.g, color.b, color.a);
        // Copies whole four-byte pixels, so the channel order does not matter. With a width of 1
        // the range is empty.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                     y * surface->pitch);
        std::fill(row + 1, row + width, row[0]);
    }
    return surface;
}

SurfacePtr ShapePainter::RoundedPanel(int width, int height, float radius, Color fill,
                                      Color fillBottom, Color outline, float outlineWidth) {
    SurfacePtr surface = CreateRgbaSurface(width, height);
    const float hx = width * 0.5f;
    const float hy = height * 0.5f;
    // Corner arcs may not meet past the middle of the shorter side: a 20 by 10 panel asked for
    // radius 8 gets 5, which makes its ends half circles.
    radius = std::clamp(radius, 0.0f, std::min(hx, hy));
    // Shrinking the radius along with the box gives both arcs the same centre, so the outline is
    // equally thick round the corners. An outline wider than the radius leaves square inner
    // corners.
    const float innerRadius = std::max(radius - outlineWidth, 0.0f);
    for (int y = 0; y < height; ++y) {
        const float t = height > 1 ? static_cast<float>(y) / static_cast<float>(height - 1) : 0.0f;
        const Color rowFill = Color::Lerp(fill, fillBottom, t);
        for (int x = 0; x < width; ++x) {
            const float px = x + 0.5f - hx;
            const float py = y + 0.5f - hy;
            const float outer = Coverage(RoundedBoxDistance(px, py, hx, hy, radius));
            // Equal coverages leave the outline no share, so its colour has no effect when the
            // width is 0.
            float inner = outer;
            if (outlineWidth > 0) {
                inner = Coverage(
                    RoundedBoxDistance(px, py, hx - outlineWidth, hy - outlineWidth, innerRadius));
            }
            PutLayered(*surface, x, y, rowFill, inner, outline, outer);
        }
    }
    return surface;
}

SurfacePtr ShapePainter::Circle(int diameter, Color fill, Color outline, float outlineWidth) {
    SurfacePtr surface = CreateRgbaSurface(diameter, diameter);
    const float radius = diameter * 0.5f;
    for (int y = 0; y < diameter; ++y) {
        for (int x = 0; x < diameter; ++x) {
            const float distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
            const float outer = Coverage(distance - radius);
            const float inner =
                outlineWidth > 0 ? Coverage(distance - (radius - outlineWidth)) : outer;
            PutLayered(*surface, x, y, fill, inner, outline, outer);
        }
    }
    return surface;
}

SurfacePtr ShapePainter::RoundedHole(int width, int height, float radius, float feather,
                                     Color color) {
    SurfacePtr surface = CreateRgbaSurface(width, height);
    const float hx = width * 0.5f;
    const float hy = height * 0.5f;
    // The order matters: the feather is limited first so that the hole's half sizes cannot go
    // negative, which would give the radius clamp below an upper bound under its lower one.
    feather = std::clamp(feather, 0.0f, std::min(hx, hy));
    const float holeX = hx - feather;
    const float holeY = hy - feather;
    radius = std::clamp(radius, 0.0f, std::min(holeX, holeY));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float outside =
                RoundedBoxDistance(x + 0.5f - hx, y + 0.5f - hy, holeX, holeY, radius);
            float amount = 1.0f - Coverage(outside);
            if (feather > 1) {
                // Smoothstep across the feather, full on the outermost pixels so that the
                // picture meets flat dim of its colour without a seam.
                const float t = std::clamp(outside / (feather - 0.5f), 0.0f, 1.0f);
                // With a feather of 10, a pixel 4.75 outside the hole has t = 0.5 and half the
                // colour's alpha. A feather of 1 or less keeps the plain one-pixel edge instead.
                amount = t * t * (3.0f - 2.0f * t);
            }
            Put(*surface, x, y, color.r, color.g, color.b, color.a * amount);
        }
    }
    return surface;
}

SurfacePtr ShapePainter::Glow(int diameter, Color color) {
    SurfacePtr surface = CreateRgbaSurface(diameter, diameter);
    const float radius = diameter * 0.5f;
    for (int y = 0; y < diameter; ++y) {
        for (int x = 0; x < diameter; ++x) {
            const float distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius) / radius;
            // Distance is a fraction of the radius, so the square's corners lie beyond 1 and are
            // clamped to transparent. Squaring the falloff concentrates the light: halfway out, a
            // quarter of the alpha is left.
            const float falloff = std::clamp(1.0f - distance, 0.0f, 1.0f);
            Put(*surface, x, y, color.r, color.g, color.b, color.a * falloff * falloff);
        }
    }
    return surface;
}

}  // namespace engine
