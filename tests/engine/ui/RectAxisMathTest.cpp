/*
 * Checks how anchors, pivot, position and size delta on a single axis turn into a size and a pivot
 * position, and back. The first test reads results for two parent sizes; the others change an axis
 * in place, through edge offsets, a new size or an inset, and read it again through the same
 * functions.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectAxisMath.h"

namespace engine {
namespace {

using Axis = RectAxisMath::Axis;

TEST(RectAxisMathTest, AnchorsAndPivotFollowAParentResize) {
    struct Case {
        const char* name;
        Axis axis;
        float size540, pivot540;  // parent from -270 to 270
        float size600, pivot600;  // parent from -300 to 300
    };
    // An axis lists both anchors, pivot, anchored position and size delta. In the last row the
    // size is 540 - 40 = 500, and the pivot lies a quarter of the way between the anchors plus 10:
    // -270 + 135 + 10 = -125.
    const Case cases[] = {
        {"centred, fixed size", {0.5f, 0.5f, 0.5f, 0, 100}, 100, 0, 100, 0},
        {"stretched with 20 margins", {0, 1, 0.5f, 0, -40}, 500, 0, 560, 0},
        {"top-right corner, 10 in", {1, 1, 1, -10, 80}, 80, 260, 80, 290},
        {"left half, 20 in", {0, 0.5f, 0, 20, 0}, 270, -250, 300, -280},
        {"stretched, pivot at a quarter", {0, 1, 0.25f, 10, -40}, 500, -125, 560, -140},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(RectAxisMath::Size(c.axis, 540), c.size540) << c.name;
        EXPECT_FLOAT_EQ(RectAxisMath::PivotPosition(c.axis, -270, 540), c.pivot540) << c.name;
        EXPECT_FLOAT_EQ(RectAxisMath::Size(c.axis, 600), c.size600) << c.name;
        EXPECT_FLOAT_EQ(RectAxisMath::PivotPosition(c.axis, -300, 600), c.pivot600) << c.name;
    }
}

TEST(RectAxisMathTest, MovingOneEdgeKeepsTheOther) {
    Axis axis{0, 1, 0.25f, 10, -40};
    // The pivot divides the size delta between the edges: 10 + 40 * 0.25 = 20 below, and 10 - 40 *
    // 0.75 = -20 above.
    EXPECT_FLOAT_EQ(RectAxisMath::OffsetMin(axis), 20);
    EXPECT_FLOAT_EQ(RectAxisMath::OffsetMax(axis), -20);

    // Keeping the upper offset takes a size delta of -20 - 30 = -50, so the position has to change
    // along with it.
    RectAxisMath::SetOffsetMin(axis, 30);
    EXPECT_FLOAT_EQ(RectAxisMath::OffsetMin(axis), 30);
    EXPECT_FLOAT_EQ(RectAxisMath::OffsetMax(axis), -20);
    EXPECT_FLOAT_EQ(RectAxisMath::Size(axis, 100), 50);

    RectAxisMath::SetOffsetMax(axis, 0);
    EXPECT_FLOAT_EQ(RectAxisMath::OffsetMin(axis), 30);
    EXPECT_FLOAT_EQ(RectAxisMath::OffsetMax(axis), 0);
    EXPECT_FLOAT_EQ(RectAxisMath::Size(axis, 100), 70);
}

TEST(RectAxisMathTest, ResizesAndPinsToAnEdge) {
    Axis axis{0.2f, 0.8f, 0.5f, 5, 0};
    // The anchors span 0.6 * 200 = 120, so a size of 150 needs a size delta of 30.
    RectAxisMath::SetSizeWithCurrentAnchors(axis, 150, 200);
    EXPECT_FLOAT_EQ(RectAxisMath::Size(axis, 200), 150);
    EXPECT_FLOAT_EQ(axis.anchoredPosition, 5) << "resizing keeps the pivot in place";

    // True pins to the upper edge and false to the lower. No parent size is passed, so the inset
    // holds for any parent.
    RectAxisMath::SetInsetAndSizeFromParentEdge(axis, true, 10, 80);
    EXPECT_FLOAT_EQ(RectAxisMath::Size(axis, 200), 80);
    const float pivot = RectAxisMath::PivotPosition(axis, 0, 200);
    EXPECT_FLOAT_EQ(pivot + 80 * (1 - axis.pivot), 190) << "upper edge 10 below the parent's";

    RectAxisMath::SetInsetAndSizeFromParentEdge(axis, false, 10, 80);
    EXPECT_FLOAT_EQ(RectAxisMath::PivotPosition(axis, 0, 200) - 80 * axis.pivot, 10);
}

}  // namespace
}  // namespace engine
