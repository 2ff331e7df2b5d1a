/*
 * Checks the one-axis arithmetic of scrolling on plain numbers, with no scene or input. A viewport
 * and its content are min/max spans on an axis that points up, so max is the top end. The cases
 * follow a scroll's steps: how far content left the viewport, how small content is widened to fill
 * it, how a pull is damped, how it springs back, and how an offset maps to a 0..1 position.
 */
#include <gtest/gtest.h>

#include "engine/ui/ScrollMath.h"

namespace engine {
namespace {

using Bounds = ScrollMath::Bounds;

TEST(ScrollMathTest, FindsHowFarTheContentLeftTheViewport) {
    const Bounds view{0, 100};
    struct Case {
        const char* name;
        Bounds content;
        float delta;
        float expected;
    };
    // The delta is applied before measuring, and the result is the shift that closes the gap.
    // {-300, 100} moved by -50 ends at 50, leaving 50 open below the view's 100; {0, 400} moved by
    // 30 starts at 30, so it must go back by -30.
    const Case cases[] = {
        {"covering at the top end", {-300, 100}, 0, 0},
        {"moved to show more below", {-300, 100}, 50, 0},
        {"pulled down past the top end", {-300, 100}, -50, 50},
        {"pushed up past the bottom end", {0, 400}, 30, -30},
        {"within a thousandth", {0.0005f, 400}, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ScrollMath::OutOfBounds(view, c.content, c.delta), c.expected) << c.name;
}

TEST(ScrollMathTest, SmallContentRestsByItsPivot) {
    // The missing 50 is added on the side away from the pivot: pivot 1 keeps the top at 50 and
    // lowers min to -50, pivot 0 keeps min and raises max to 100.
    const Bounds top = ScrollMath::FillViewport({0, 50}, 100, 1);
    EXPECT_FLOAT_EQ(top.min, -50);
    EXPECT_FLOAT_EQ(top.max, 50);
    const Bounds bottom = ScrollMath::FillViewport({0, 50}, 100, 0);
    EXPECT_FLOAT_EQ(bottom.min, 0);
    EXPECT_FLOAT_EQ(bottom.max, 100);
    const Bounds big = ScrollMath::FillViewport({-300, 100}, 100, 1);
    EXPECT_FLOAT_EQ(big.min, -300) << "content bigger than the viewport is left alone";
}

TEST(ScrollMathTest, RubberBandResistsMoreTheFurtherItGoes) {
    EXPECT_NEAR(ScrollMath::RubberDelta(100, 200), 43.137f, 0.001f);
    EXPECT_NEAR(ScrollMath::RubberDelta(-100, 200), -43.137f, 0.001f);
    EXPECT_FLOAT_EQ(ScrollMath::RubberDelta(0, 200), 0);
    EXPECT_LT(ScrollMath::RubberDelta(10000, 200), 200) << "never more than the viewport";
}

TEST(ScrollMathTest, SpringSettlesOnTheTargetWithoutOvershoot) {
    float position = 0;
    float velocity = 0;
    float previous = position;
    for (int frame = 0; frame < 60; ++frame) {
        position = ScrollMath::SmoothDamp(position, 100, velocity, 0.1f, 1.0f / 60);
        EXPECT_GE(position, previous) << "frame " << frame;
        EXPECT_LE(position, 100) << "frame " << frame;
        previous = position;
    }
    EXPECT_NEAR(position, 100, 0.5f);
}

TEST(ScrollMathTest, NormalizedPositionRoundTrips) {
    const Bounds view{0, 100};
    EXPECT_FLOAT_EQ(ScrollMath::Normalized(view, {-300, 100}), 1);
    EXPECT_FLOAT_EQ(ScrollMath::Normalized(view, {0, 400}), 0);
    // The content overflows by 400 - 100 = 300 and 150 of that is below the view, hence 150 / 300.
    EXPECT_FLOAT_EQ(ScrollMath::Normalized(view, {-150, 250}), 0.5f);
    for (float value : {0.0f, 0.25f, 1.0f}) {
        const Bounds content{-300, 100};
        // For 0.25 a quarter of the 300 overflow, 75, must lie below the view: min goes from -300
        // to -75, a shift of 225.
        const float shift = ScrollMath::ShiftForNormalized(view, content, value);
        EXPECT_FLOAT_EQ(ScrollMath::Normalized(view, {content.min + shift, content.max + shift}),
                        value);
    }
}

}  // namespace
}  // namespace engine
