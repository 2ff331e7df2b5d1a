/*
 * Samples the motion 240 times a second for four pairs of cell count and speed, and checks where
 * it starts and ends, how far one step may go and how far it swings past.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/roulette/RouletteReelMotion.h"

namespace game {
namespace {

// A reel turns exactly its cells, never jumps, swings a little past the stop and comes back.
TEST(RouletteReelMotionTest, EndsExactlyOnItsCellsAfterASmallSwingPast) {
    struct Case {
        int cells;
        float speed;
    };
    for (const Case& c : {Case{8, 12}, Case{24, 24}, Case{40, 24}, Case{41, 30}}) {
        const RouletteReelMotion motion(c.cells, c.speed);
        EXPECT_EQ(motion.Distance(motion.Duration()), static_cast<float>(c.cells));
        // Times after the end still give the exact cell count, so a late frame is harmless.
        EXPECT_EQ(motion.Distance(motion.Duration() + 5), static_cast<float>(c.cells));
        EXPECT_EQ(motion.Distance(0), 0.0f);
        EXPECT_EQ(motion.SpeedFactor(motion.Duration()), 0.0f);
        float furthest = 0, previous = 0;
        const float step = 1 / 240.0f;
        for (float t = step; t < motion.Duration(); t += step) {
            const float now = motion.Distance(t);
            // At speed 24 one step may cover 24 / 240 * 1.02 = 0.102 cells, plus 1e-4.
            EXPECT_LE(std::abs(now - previous), c.speed * step * 1.02f + 1e-4f)
                << c.cells << " cells at " << t << " s";
            furthest = std::max(furthest, now);
            previous = now;
        }
        // furthest only grows, so after the loop it holds the peak of the swing.
        EXPECT_GT(furthest - c.cells, 0.1f) << "it swings past";
        EXPECT_LT(furthest - c.cells, 0.3f) << "by a little";
        EXPECT_EQ(motion.SpeedFactor(RouletteReelMotion::WindUpSeconds + 0.01f), 1.0f)
            << "at top speed once wound up";
    }
}

}  // namespace
}  // namespace game
