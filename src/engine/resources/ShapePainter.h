#pragma once

#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/SurfacePtr.h"

namespace engine {

// Paints the procedural sprite shapes, anti-aliased, into new RGBA surfaces.
class ShapePainter final {
public:
    // Top to bottom through colour stops (position 0..1, colour), at least two.
    static SurfacePtr Gradient(int width, int height,
                               const std::vector<std::pair<float, Color>>& stops);
    // A rectangle with rounded corners, filled with `fill` (down to `fillBottom` at the bottom
    // edge), with an optional outline inside its edge.
    static SurfacePtr RoundedPanel(int width, int height, float radius, Color fill,
                                   Color fillBottom, Color outline, float outlineWidth);
    static SurfacePtr Circle(int diameter, Color fill, Color outline, float outlineWidth);
    // `color` everywhere but a rounded hole inset `feather` from every edge, which it fades
    // into across those `feather` pixels; sliced, it frames any rectangle with a soft opening.
    static SurfacePtr RoundedHole(int width, int height, float radius, float feather, Color color);
    // A soft round light fading from the centre to transparent at the edge.
    static SurfacePtr Glow(int diameter, Color color);
};

}  // namespace engine
