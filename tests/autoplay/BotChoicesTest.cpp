/*
 * Checks the bot's decisions as plain functions, without starting the game: which pair to merge,
 * how a shown price is read, whether a balance covers it and which offer to take. Creatures and
 * prices are built by hand, and results are compared as indexes into those lists.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "autoplay/BotChoices.h"

namespace {

using autoplay::BotChoices;
using autoplay::FieldCreature;
using game::BigInteger;

// Stand-ins for two creatures' pictures: only their addresses tell them apart.
int Microbe = 0;
int Shell = 0;

TEST(BotChoicesTest, MergesTheNearestFreePairOfEqualCreatures) {
    const std::vector<FieldCreature> field{
        {.id = nullptr, .look = &Microbe, .position = {0, 0}},
        {.id = nullptr, .look = &Shell, .position = {10, 0}},  // nearest, but no twin
        {.id = nullptr, .look = &Microbe, .position = {300, 0}},
        {.id = nullptr, .look = &Microbe, .position = {40, 0}, .busy = true},  // merging already
        {.id = nullptr, .look = &Microbe, .position = {120, 0}},
    };
    // From creature 0 the free twins lie 120 away (index 4) and 300 away (index 2); those two are
    // 180 apart. The pair at 120 therefore wins, once the other look at 10 and the busy twin at 40
    // are passed over.
    const std::optional<BotChoices::Merge> merge = BotChoices::ChooseMerge(field, {});
    ASSERT_TRUE(merge);
    EXPECT_EQ(merge->dragged, 0u);
    EXPECT_EQ(merge->target, 4u) << "the nearest free twin, not the busy one nor the far one";
}

TEST(BotChoicesTest, LeavesRefusedLooksAndLoneCreaturesAlone) {
    const std::vector<FieldCreature> field{
        {.look = &Microbe, .position = {0, 0}},
        {.look = &Microbe, .position = {5, 0}},
        {.look = &Shell, .position = {50, 0}},
    };
    // The two equal creatures are only 5 apart, so nothing but the refused look prevents this
    // merge; the third has no twin.
    EXPECT_FALSE(BotChoices::ChooseMerge(field, std::set<const void*>{&Microbe}));
    EXPECT_FALSE(BotChoices::ChooseMerge({field[2]}, {}));
}

TEST(BotChoicesTest, ReadsShownPricesAndPaysOnlyWithRoomForTheCutDigits) {
    struct Case {
        const char* shown;
        std::optional<long long> amount;
    };
    // A suffix multiplies the number, so "1.5K" is 1.5 times 1000, or 1500. Surrounding spaces are
    // ignored, while a word, an empty text or an unknown suffix gives no amount.
    const Case cases[] = {
        {"250", 250},          {"1.5K", 1500},     {"12M", 12000000},       {"  8 ", 8},
        {"MAX", std::nullopt}, {"", std::nullopt}, {"1.5Zz", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<BigInteger> read = BotChoices::ShownAmount(c.shown);
        // Presence is compared first, so the dereference below happens only when an amount was
        // read.
        ASSERT_EQ(read.has_value(), c.amount.has_value()) << c.shown;
        if (c.amount) {
            EXPECT_EQ(*read, BigInteger(static_cast<std::int64_t>(*c.amount))) << c.shown;
        }
    }
    // "1.9K" may stand for 1999: a balance of exactly the shown amount is not enough.
    EXPECT_FALSE(BotChoices::CanPay(BigInteger(1900), BigInteger(1900)));
    // 2090 is the shown 1900 plus a tenth, which covers anything the cut digits could hide.
    EXPECT_TRUE(BotChoices::CanPay(BigInteger(2090), BigInteger(1900)));
}

TEST(BotChoicesTest, TakesTheHighestOfferTheBalancePays) {
    const std::vector<std::optional<BigInteger>> prices{BigInteger(8), BigInteger(22),
                                                        std::nullopt /* row out of sight */,
                                                        BigInteger(170), BigInteger(480)};
    // Of 8, 22 and 170, all within 200, the highest is taken; 480 is too much. The hidden row
    // keeps its place in the count, so the answer is 3, not 2.
    EXPECT_EQ(BotChoices::ChooseOffer(prices, BigInteger(200)), 3u);
    EXPECT_EQ(BotChoices::ChooseOffer(prices, BigInteger(30)), 1u);
    // Even the cheapest offer, 8, is above 5, so there is no choice.
    EXPECT_FALSE(BotChoices::ChooseOffer(prices, BigInteger(5)));
}

}  // namespace
