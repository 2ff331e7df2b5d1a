#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "engine/resources/ShapePainter.h"

namespace {

std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<const std::uint8_t*>(surface.pixels)[y * surface.pitch + x * 4 + 3];
}

// A spotlight's frame leaves `feather` plus the rounded corner's reach free of dim: whatever it
// is stretched over in that inner rectangle is drawn whole.
TEST(ShapePainterTest, ARoundedHoleIsClearInsideItsFeatherAndTheFullColourAtItsEdges) {
    const int size = 64;
    const float radius = 16;
    const float feather = 10;
    const engine::SurfacePtr hole =
        engine::ShapePainter::RoundedHole(size, size, radius, feather, {1, 1, 1, 0.5f});
    // The rounded corner reaches radius * (1 - 1/sqrt 2) further in along the diagonal.
    const int clearFrom = static_cast<int>(feather + radius * 0.3f);
    for (int y = clearFrom; y < size - clearFrom; ++y)
        for (int x = clearFrom; x < size - clearFrom; ++x)
            ASSERT_EQ(AlphaAt(*hole, x, y), 0) << x << ", " << y;
    for (int i = 0; i < size; ++i) {
        for (const auto& [x, y] : {std::pair{i, 0}, {i, size - 1}, {0, i}, {size - 1, i}})
            ASSERT_EQ(AlphaAt(*hole, x, y), 128) << x << ", " << y;
    }
    // Softly: from the edge inwards along the middle row, never darker, several steps between.
    int steps = 0;
    for (int x = 1; x < size / 2; ++x) {
        const int outer = AlphaAt(*hole, x - 1, size / 2);
        const int inner = AlphaAt(*hole, x, size / 2);
        ASSERT_LE(inner, outer) << x;
        if (inner > 0 && inner < 128) ++steps;
    }
    EXPECT_GE(steps, 6) << "faded across the feather, not cut";
}

}  // namespace
