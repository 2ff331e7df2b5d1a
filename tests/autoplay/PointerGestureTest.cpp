/*
 * Checks how a tap and a drag are broken down into lists of pointer samples, one list per frame. A
 * static factory builds each gesture and Frames() reads it back: the outer index is the frame, the
 * inner one the order of the samples within it. No app is driven here, so the built lists are the
 * whole result.
 */
#include <gtest/gtest.h>

#include "autoplay/PointerGesture.h"

namespace {

using autoplay::PointerGesture;
using Phase = PointerGesture::Phase;

TEST(PointerGestureTest, ATapPressesAndReleasesOnTheSpotInOneFrame) {
    const PointerGesture tap = PointerGesture::Tap({120, 300});
    ASSERT_EQ(tap.Frames().size(), 1u);
    const auto& samples = tap.Frames().front();
    ASSERT_EQ(samples.size(), 2u);
    EXPECT_EQ(samples[0].phase, Phase::Down);
    EXPECT_EQ(samples[1].phase, Phase::Up);
    EXPECT_EQ(samples[1].position, (engine::Vector2{120, 300}));
}

TEST(PointerGestureTest, ADragPressesThenSlidesAndReleasesAtTheEnd) {
    const engine::Vector2 from{100, 100};
    const engine::Vector2 to{100, 400};
    const PointerGesture drag = PointerGesture::Drag(from, to, 2);
    // Two slide frames make three in all: the press alone, a move partway, and a last frame that
    // holds both the final move and the release.
    ASSERT_EQ(drag.Frames().size(), 3u);
    const auto& first = drag.Frames()[0];
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].phase, Phase::Down);
    EXPECT_EQ(first[0].position, from);
    EXPECT_GT(drag.Frames()[1].front().position.y, from.y) << "halfway";
    EXPECT_LT(drag.Frames()[1].front().position.y, to.y);
    const auto& last = drag.Frames()[2];
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[0].phase, Phase::Move);
    EXPECT_EQ(last[0].position, to) << "the dragged thing is at the end when it is let go";
    EXPECT_EQ(last[1].phase, Phase::Up);
    EXPECT_EQ(last[1].position, to);
}

TEST(PointerGestureTest, ADragWithoutSlideFramesFitsInOneFrameInTheOrderOfAFinger) {
    const PointerGesture drag = PointerGesture::Drag({0, 0}, {0, 300}, 0);
    ASSERT_EQ(drag.Frames().size(), 1u);
    const auto& samples = drag.Frames().front();
    ASSERT_EQ(samples.size(), 3u);
    EXPECT_EQ(samples[0].phase, Phase::Down);
    EXPECT_EQ(samples[1].phase, Phase::Move);
    EXPECT_EQ(samples[1].position, (engine::Vector2{0, 300}));
    EXPECT_EQ(samples[2].phase, Phase::Up);
}

TEST(PointerGestureTest, RetargetingSendsTheRestOfTheSlideAndTheReleaseToTheNewEnd) {
    PointerGesture drag = PointerGesture::Drag({0, 0}, {200, 0}, 2);
    // The new end differs from the old one only in y, 90 instead of 0, so a middle frame with y
    // above 0 can come only from the retargeting.
    drag.Retarget({200, 90});
    EXPECT_EQ(drag.Frames()[2][0].position, (engine::Vector2{200, 90}));
    EXPECT_EQ(drag.Frames()[2][1].position, (engine::Vector2{200, 90}));
    EXPECT_GT(drag.Frames()[1].front().position.y, 0.0f) << "the slide bends on the way";
}

}  // namespace
