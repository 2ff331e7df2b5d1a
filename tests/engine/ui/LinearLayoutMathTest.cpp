/*
 * Checks the one-dimensional arithmetic behind rows and columns on plain numbers. The same placing
 * and measuring calls serve both axes: along the direction children follow one another and share
 * the space, across it each is placed on its own. The tables give the children, the axis settings
 * and the group's size, and the expected values are a start and a size for each child.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/LinearLayoutMath.h"

namespace engine {
namespace {

using Item = LinearLayoutMath::Item;
using Axis = LinearLayoutMath::Axis;
using Placement = LinearLayoutMath::Placement;

// The output is sized to the items first, because Place writes one placement per item into it.
std::vector<Placement> PlaceAll(const std::vector<Item>& items, const Axis& axis, bool across,
                                float groupSize) {
    std::vector<Placement> out(items.size());
    LinearLayoutMath::Place(items, axis, across, groupSize, out);
    return out;
}

TEST(LinearLayoutMathTest, PlacesChildrenAlongTheDirection) {
    // An item lists its minimum, preferred, flexible and own size, in that order. The own size
    // counts when the axis doesn't control its children, as for the two items of 40 below.
    const std::vector<Item> three = {{0, 50, 0, 0}, {0, 60, 0, 0}, {0, 70, 0, 0}};
    const std::vector<Item> shrinkable = {{20, 50, 0, 0}, {20, 60, 0, 0}, {20, 70, 0, 0}};
    const std::vector<Item> fixed = {{0, 0, 0, 40}, {0, 0, 0, 40}};
    struct Case {
        const char* name;
        std::vector<Item> items;
        Axis axis;
        float groupSize;
        std::vector<Placement> expected;
    };
    // An axis lists padding before and after, spacing, alignment from 0 to 1, control and force
    // expand. At 120 the shrinkable items share 90: that is 30 above their minimum sum of 60, a
    // quarter of the way to 180, so the first gets 20 + 30 / 4 = 27.5. In the expanded cells of
    // (200 - 10) / 2 = 95, a child of 40 is inset by 27.5. Flexible weights 2 and 1 split a
    // surplus of 150 into 100 and 50.
    const Case cases[] = {
        {"preferred sizes, leading",
         three,
         {10, 10, 5, 0, true, false},
         300,
         {{10, 50}, {65, 60}, {130, 70}}},
        {"preferred sizes, centred",
         three,
         {10, 10, 5, 0.5f, true, false},
         300,
         {{55, 50}, {110, 60}, {175, 70}}},
        {"force expand shares the surplus",
         three,
         {10, 10, 5, 0, true, true},
         300,
         {{10, 80}, {95, 90}, {190, 100}}},
        {"too small: between min and preferred",
         shrinkable,
         {10, 10, 5, 0, true, false},
         120,
         {{10, 27.5f}, {42.5f, 30}, {77.5f, 32.5f}}},
        {"below min keeps min",
         shrinkable,
         {10, 10, 5, 0, true, false},
         50,
         {{10, 20}, {35, 20}, {60, 20}}},
        {"own sizes, trailing", fixed, {0, 0, 10, 1, false, false}, 200, {{110, 40}, {160, 40}}},
        {"own sizes in expanded cells, centred",
         fixed,
         {0, 0, 10, 0.5f, false, true},
         200,
         {{27.5f, 40}, {132.5f, 40}}},
        {"flexible child takes the rest",
         {{0, 50, 0, 0}, {0, 50, 2, 0}, {0, 50, 1, 0}},
         {0, 0, 0, 0, true, false},
         300,
         {{0, 50}, {50, 150}, {200, 100}}},
    };
    for (const Case& c : cases) {
        const std::vector<Placement> placed = PlaceAll(c.items, c.axis, false, c.groupSize);
        // A size mismatch ends the test here, before the loop could index past the expected list.
        ASSERT_EQ(placed.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_FLOAT_EQ(placed[i].position, c.expected[i].position) << c.name << " #" << i;
            EXPECT_FLOAT_EQ(placed[i].size, c.expected[i].size) << c.name << " #" << i;
        }
    }
}

TEST(LinearLayoutMathTest, PlacesChildrenAcrossTheDirection) {
    struct Case {
        const char* name;
        Item item;
        Axis axis;
        Placement expected;
    };
    // The inner size is 100 - 5 - 15 = 80. A child of 30 leaves 50 free, so alignments 0, 0.5 and
    // 1 put it at 5, 30 and 55. Expanding a controlled child stretches it to 80, while a child of
    // its own size 20 keeps it and is only aligned.
    const Case cases[] = {
        {"controlled, top", {10, 30, 0, 0}, {5, 15, 0, 0, true, false}, {5, 30}},
        {"controlled, middle", {10, 30, 0, 0}, {5, 15, 0, 0.5f, true, false}, {30, 30}},
        {"controlled, bottom", {10, 30, 0, 0}, {5, 15, 0, 1, true, false}, {55, 30}},
        {"controlled, expanded to the inner size",
         {10, 30, 0, 0},
         {5, 15, 0, 0.5f, true, true},
         {5, 80}},
        {"own size, middle", {0, 0, 0, 20}, {5, 15, 0, 0.5f, false, false}, {35, 20}},
        {"own size, expanded cell, bottom", {0, 0, 0, 20}, {5, 15, 0, 1, false, true}, {65, 20}},
    };
    for (const Case& c : cases) {
        const std::vector<Placement> placed = PlaceAll({c.item}, c.axis, true, 100);
        EXPECT_FLOAT_EQ(placed[0].position, c.expected.position) << c.name;
        EXPECT_FLOAT_EQ(placed[0].size, c.expected.size) << c.name;
    }
}

TEST(LinearLayoutMathTest, MeasuresWhatTheGroupNeeds) {
    const std::vector<Item> items = {{20, 50, 0, 10}, {30, 60, 1, 10}, {10, 70, 0.5f, 10}};
    const Axis controlled{10, 10, 5, 0, true, false};
    // Along the direction sizes add up, plus the padding and two gaps of 5. The flexible weights
    // add up as well.
    const LinearLayoutMath::Totals along = LinearLayoutMath::Measure(items, controlled, false);
    EXPECT_FLOAT_EQ(along.min, 20 + 60 + 10);
    EXPECT_FLOAT_EQ(along.preferred, 20 + 180 + 10);
    EXPECT_FLOAT_EQ(along.flexible, 1.5f);

    // Across it the largest child decides: 30 + 20 for the minimum, 70 + 20 for the preferred
    // size, and the largest weight, 1.
    const LinearLayoutMath::Totals across = LinearLayoutMath::Measure(items, controlled, true);
    EXPECT_FLOAT_EQ(across.min, 50);
    EXPECT_FLOAT_EQ(across.preferred, 90);
    EXPECT_FLOAT_EQ(across.flexible, 1);

    const Axis ownSizes{0, 0, 5, 0, false, true};
    // Without control the own sizes stand in for both minimum and preferred: 3 * 10 + 2 * 5 = 40.
    // The weights 0, 1 and 0.5 count as 1 each.
    const LinearLayoutMath::Totals fixed = LinearLayoutMath::Measure(items, ownSizes, false);
    EXPECT_FLOAT_EQ(fixed.min, 40);
    EXPECT_FLOAT_EQ(fixed.preferred, 40);
    EXPECT_FLOAT_EQ(fixed.flexible, 3) << "force expand makes every child flexible";

    // Counting gaps as items minus one would give -1 here and shrink the padding of 20 to 15.
    const LinearLayoutMath::Totals empty = LinearLayoutMath::Measure({}, controlled, false);
    EXPECT_FLOAT_EQ(empty.preferred, 20) << "no spacing is taken off an empty group";
}

}  // namespace
}  // namespace engine
