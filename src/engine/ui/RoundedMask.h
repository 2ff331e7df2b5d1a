#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// The alpha mask of a rounded rectangle, drawn once per corner radius and softness and then
// stretched as nine slices to any panel size: white pixels whose alpha is the shape's coverage.
// A softness of zero gives a crisp, anti-aliased edge (panels, buttons, outlines); a larger one
// a soft falloff that reaches `softness` pixels beyond the edge (drop shadows and glows).
class RoundedMask final {
public:
    RoundedMask(int radius, int softness);

    int Radius() const { return radius; }
    int Softness() const { return softness; }
    // The mask is Size() x Size() pixels; the corner slices are Border() wide, and the three
    // pixels between them are alike along the edge, so the middle one can be stretched with
    // smooth filtering and no seam.
    int Size() const { return 2 * Border() + 3; }
    // The pixel that stretches.
    int Middle() const { return Border() + 1; }
    int Border() const { return radius + 2 * softness; }
    // How far the mask reaches beyond the shape's edge on each side.
    int Spread() const { return softness; }
    // RGBA8888 in byte order R, G, B, A, row by row.
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    std::uint8_t AlphaAt(int x, int y) const;

private:
    int radius;
    int softness;
    std::vector<std::uint8_t> pixels;
};

}  // namespace engine
