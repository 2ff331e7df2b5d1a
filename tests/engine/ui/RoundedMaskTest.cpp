/*
 * Builds one crisp and one soft mask and probes single alpha values, 0 for clear and 255 for
 * solid, at the borders, a corner and the middle.
 */
#include <gtest/gtest.h>

#include "engine/ui/RoundedMask.h"

namespace engine {
namespace {

TEST(RoundedMaskTest, CrispMaskFillsToTheEdgeButCutsTheCorners) {
    const RoundedMask mask(8, 0);
    ASSERT_EQ(mask.Size(), 19);
    EXPECT_EQ(mask.AlphaAt(9, 9), 255);
    EXPECT_EQ(mask.AlphaAt(9, 0), 255) << "straight edges are solid to the border";
    EXPECT_EQ(mask.AlphaAt(0, 9), 255);
    EXPECT_EQ(mask.AlphaAt(0, 0), 0) << "the corner is rounded off";
    // An arc of radius 8 touching both borders is centred on (8, 8); this pixel's centre (2.5,
    // 2.5) lies about 7.8 away, so the arc crosses it.
    EXPECT_GT(mask.AlphaAt(2, 2), 0) << "anti-aliased along the arc";
    EXPECT_LT(mask.AlphaAt(2, 2), 255);
}

TEST(RoundedMaskTest, SoftMaskFallsOffAroundTheEdgeAndIsSymmetric) {
    const RoundedMask mask(10, 6);
    const int size = mask.Size();
    const int middle = mask.Middle();
    EXPECT_LT(mask.AlphaAt(middle, 0), 10) << "almost clear at the outer reach";
    EXPECT_NEAR(mask.AlphaAt(middle, mask.Spread()), 128, 40) << "half at the shape's edge";
    EXPECT_EQ(mask.AlphaAt(middle, 2 * mask.Spread()), 255) << "solid inside";
    for (int y = 0; y < size; ++y) {
        EXPECT_EQ(mask.AlphaAt(middle - 1, y), mask.AlphaAt(middle, y)) << "seamless stretch " << y;
        for (int x = 0; x < size; ++x) {
            // Mirroring in x and swapping x with y together imply the top-bottom mirror too, so
            // that needs no check of its own.
            ASSERT_EQ(mask.AlphaAt(x, y), mask.AlphaAt(size - 1 - x, y)) << x << "," << y;
            ASSERT_EQ(mask.AlphaAt(x, y), mask.AlphaAt(y, x)) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace engine
