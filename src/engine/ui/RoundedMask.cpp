#include "engine/ui/RoundedMask.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Signed distance from a point to a rounded box centred at the origin (negative inside).
float RoundedBoxDistance(float x, float y, float halfWidth, float halfHeight, float radius) {
    const float qx = std::abs(x) - (halfWidth - radius);
    const float qy = std::abs(y) - (halfHeight - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float Coverage(float distance, int softness) {
    if (softness <= 0) return std::clamp(0.5f - distance, 0.0f, 1.0f);
    const float t = std::clamp((distance + softness) / (2.0f * softness), 0.0f, 1.0f);
    return 1 - t * t * (3 - 2 * t);
}

}  // namespace

RoundedMask::RoundedMask(int radius, int softness)
    : radius(std::max(0, radius)), softness(std::max(0, softness)) {
    const int size = Size();
    pixels.assign(static_cast<std::size_t>(size) * size * 4, 255);
    // The shape's edge lies `softness` pixels in from the mask's border; the box is the whole
    // mask minus that spread, so its straight sides run through the middle pixel.
    const float half = size / 2.0f - this->softness;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float px = x + 0.5f - size / 2.0f;
            const float py = y + 0.5f - size / 2.0f;
            const float distance =
                RoundedBoxDistance(px, py, half, half, static_cast<float>(this->radius));
            const float alpha = Coverage(distance, this->softness);
            pixels[(static_cast<std::size_t>(y) * size + x) * 4 + 3] =
                static_cast<std::uint8_t>(std::lround(alpha * 255));
        }
    }
}

std::uint8_t RoundedMask::AlphaAt(int x, int y) const {
    return pixels[(static_cast<std::size_t>(y) * Size() + x) * 4 + 3];
}

}  // namespace engine
