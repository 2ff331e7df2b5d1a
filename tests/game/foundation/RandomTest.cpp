/*
 * Checks the seeded random generator for repeatable sequences, even spread and the bounds of its
 * draws. Seeds are fixed, so the statistical checks do not vary from run to run.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

#include "game/foundation/Random.h"

namespace game {
namespace {

// A mixed sequence of draws, so that every kind of draw takes part in the comparison.
std::vector<double> Draws(Random& random) {
    // Integers of this size and floats convert to double exactly, so comparing two lists is an
    // exact comparison.
    std::vector<double> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(random.NextInt(-10, 1000));
        draws.push_back(random.NextFloat());
        draws.push_back(random.Range(2.0f, 3.0f));
        draws.push_back(random.NextDouble());
    }
    return draws;
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
    Random first(12345);
    Random second(12345);
    EXPECT_EQ(Draws(first), Draws(second));
    Random other(54321);
    EXPECT_NE(Draws(first), Draws(other));
    // By now this generator has drawn two full lists; seeding again must take it back to the
    // start.
    first.Seed(12345);
    Random fresh(12345);
    EXPECT_EQ(Draws(first), Draws(fresh));
}

TEST(RandomTest, IntegersCoverTheirRangeEvenly) {
    Random random(1);
    std::array<int, 6> counts{};
    for (int i = 0; i < 60'000; ++i) {
        const int value = random.NextInt(-2, 4);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 4);
        // Shifts -2..3 to the indexes 0..5.
        ++counts[static_cast<std::size_t>(value + 2)];
    }
    for (int count : counts) {
        // 60,000 draws over six values average 10,000 each, so the limits allow ten percent either
        // way.
        EXPECT_GT(count, 9'000);
        EXPECT_LT(count, 11'000);
    }
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(random.NextInt(5, 5), 5);
    EXPECT_EQ(random.NextInt(5, 2), 5);
    bool sawNegative = false;
    bool sawPositive = false;
    for (int i = 0; i < 100; ++i) {
        // The width of this range does not fit in an int.
        const int value = random.NextInt(INT_MIN, INT_MAX);
        EXPECT_LT(value, INT_MAX);
        sawNegative = sawNegative || value < 0;
        sawPositive = sawPositive || value > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(RandomTest, FractionsStayInTheirRange) {
    Random random(2);
    double sum = 0;
    for (int i = 0; i < 10'000; ++i) {
        const float unit = random.NextFloat();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LT(unit, 1.0f);
        const double precise = random.NextDouble();
        ASSERT_GE(precise, 0.0);
        ASSERT_LT(precise, 1.0);
        const float ranged = random.Range(-1.5f, 2.5f);
        ASSERT_GE(ranged, -1.5f);
        // The upper end is allowed here, unlike in the unit draws above.
        ASSERT_LE(ranged, 2.5f);
        sum += precise;
    }
    EXPECT_NEAR(sum / 10'000, 0.5, 0.02);
    EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
    EXPECT_EQ(random.Range(3.0f, 1.0f), 3.0f);
}

}  // namespace
}  // namespace game
