/*
 * Checks the reward that a planet pays after a number of merges, set by the level of an upgrade.
 * UnitsCombine announces a merge, the effect flies to the bar, and VfxPlayEnded reports its
 * arrival, upon which the merge is counted and saved. At the target the controller either
 * announces a claim, when a bar is connected, or pays the currency itself. The fixture plays the
 * part of the panel between those two calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/economy/CurrencyController.h"
#include "game/economy/EconomyTestDoubles.h"
#include "game/world/CombineCreaturesRewardController.h"

namespace game {
namespace {

using testing::CountingSaver;
using testing::ManualTimeProvider;

class FakeRewardBar final : public IProgressRewardView {
public:
    void SetVisible(bool value) override { visible = value; }
    void SetMaxSliderValue(int value) override { maxValue = value; }
    void SetCurrentValue(int value) override { currentValue = value; }
    engine::Vector2 RewardFlyStartPosition() const override { return {1.5f, -2.0f}; }

    // The starting values differ from what the tests expect after ConnectView, so a call that was
    // not made shows up.
    bool visible = true;
    int maxValue = -1;
    int currentValue = -1;
};

// A planet with its merge-reward upgrade, whose levels need 10 and then 5 merges.
class CombineCreaturesRewardControllerTest : public ::testing::Test {
protected:
    CombineCreaturesRewardControllerTest() {
        // The controller is given addresses of the fixture's own members, so those must live as
        // long as it does.
        controller.LoadModel({&currency, &upgradeData, &upgrade, planet, &saver,
                              CurrencyValue{CurrencyKeys::Hard, BigInteger(1)}});
        unitsCombined = controller.UnitsCombined.Subscribe(
            [this](engine::Vector2 position) { combinedAt.push_back(position); });
        claimed = controller.RewardClaimingStarted.Subscribe(
            [this](engine::Vector2 from, const CurrencyValue& reward) {
                claims.push_back({from, reward});
            });
    }
    // Plays whole merges, from the announcement to the arrival of the effect. If the upgrade is
    // not bought no announcement comes, and no arrival is reported either.
    void Merges(int count) {
        for (int i = 0; i < count; ++i) {
            controller.UnitsCombine({float(i), 0});
            // The top panel answers once the effect has reached the bar.
            if (!combinedAt.empty()) controller.VfxPlayEnded();
            // A position left over from this round would make the next one report an arrival even
            // without an announcement.
            combinedAt.clear();
        }
    }

    struct Claim {
        engine::Vector2 from;
        CurrencyValue reward;
    };

    // The order of these members matters: the currency controller is built from those above it,
    // the planet and its upgrade come out of states, and the subscriptions stand last so that they
    // are destroyed first.
    CurrencyDatas datas = testing::MakeCurrencyDatas();
    GameStates states;
    ManualTimeProvider time;
    CountingSaver saver;
    CurrencyController currency{datas, states.GetCurrencyStates(), saver, time, states};
    PlanetState* planet = &states.AddPlanetState("planet", "era", time.now);
    CombineCreaturesRewardUpgradeData upgradeData{
        "merge_reward",
        "name",
        "icon",
        {{CurrencyValue{CurrencyKeys::Soft, 100}, 10}, {CurrencyValue{CurrencyKeys::Soft, 900}, 5}},
        "text",
        1};
    // Not bought at first. One increment reaches the level that needs 10 merges, a second the
    // level that needs 5.
    UpgradeState& upgrade = planet->GetUpgradeState("merge_reward");
    CombineCreaturesRewardController controller;
    FakeRewardBar bar;
    std::vector<engine::Vector2> combinedAt;
    std::vector<Claim> claims;
    engine::Subscription unitsCombined;
    engine::Subscription claimed;
};

TEST_F(CombineCreaturesRewardControllerTest, BeforeTheUpgradeIsBoughtMergesNeitherPlayNorCount) {
    controller.ConnectView(&bar);
    EXPECT_FALSE(bar.visible);

    controller.UnitsCombine({3, 4});
    EXPECT_TRUE(combinedAt.empty());
    // More merges than the first target of 10, so counting them by mistake would also produce a
    // claim.
    Merges(12);
    EXPECT_EQ(planet->CombineCreaturesRewardUpgradeCount(), 0);
    EXPECT_TRUE(claims.empty());
}

TEST_F(CombineCreaturesRewardControllerTest,
       TheTenthArrivingEffectClaimsTheRewardAndRestartsTheBar) {
    upgrade.IncrementUpgradeLevel();
    controller.ConnectView(&bar);
    EXPECT_TRUE(bar.visible);
    EXPECT_EQ(bar.maxValue, 10);
    EXPECT_EQ(bar.currentValue, 0);

    // The arrival of this effect is never reported, so the merge does not count: the nine that
    // follow bring the bar to 9, not 10.
    controller.UnitsCombine({3, 4});
    ASSERT_EQ(combinedAt.size(), 1u);
    EXPECT_EQ(combinedAt[0].x, 3);
    combinedAt.clear();

    Merges(9);
    EXPECT_EQ(bar.currentValue, 9);
    EXPECT_TRUE(claims.empty());
    Merges(1);
    ASSERT_EQ(claims.size(), 1u);
    // The reward flies from the place that the bar itself gives as its start position.
    EXPECT_EQ(claims[0].from.x, 1.5f);
    EXPECT_EQ(claims[0].reward, (CurrencyValue{CurrencyKeys::Hard, BigInteger(1)}));
    // With a bar connected the controller only announces the reward. Paying here as well would
    // give it twice.
    EXPECT_EQ(currency.HardCurrency().Value(), BigInteger(0)) << "paid by the panel on landing";
    EXPECT_EQ(bar.currentValue, 0);
    EXPECT_EQ(planet->CombineCreaturesRewardUpgradeCount(), 0);
    EXPECT_EQ(saver.saves, 10) << "every counted merge is saved";
}

TEST_F(CombineCreaturesRewardControllerTest, ALevelWithALowerTargetPaysAtTheNextMerge) {
    upgrade.IncrementUpgradeLevel();
    controller.ConnectView(&bar);
    Merges(7);
    // Raising the level does not claim by itself. The next merge makes 8, which is past the target
    // of 5, and pays once.
    upgrade.IncrementUpgradeLevel();  // the target drops to 5 below the count of 7
    EXPECT_EQ(bar.maxValue, 5);

    Merges(1);
    EXPECT_EQ(claims.size(), 1u);
    // The count goes back to zero instead of keeping the 3 merges beyond the target, so the next
    // reward takes a full 5.
    EXPECT_EQ(planet->CombineCreaturesRewardUpgradeCount(), 0);
    Merges(5);
    EXPECT_EQ(claims.size(), 2u);
}

TEST_F(CombineCreaturesRewardControllerTest, WithoutABarTheRewardIsPaidAtOnceAndSaved) {
    upgrade.IncrementUpgradeLevel();
    controller.ConnectView(&bar);
    Merges(4);
    controller.DisconnectView();

    // The 4 merges counted with the bar connected still hold, so 6 more reach the target of 10.
    Merges(6);
    EXPECT_TRUE(claims.empty());
    EXPECT_EQ(currency.HardCurrency().Value(), BigInteger(1));
    EXPECT_EQ(planet->CombineCreaturesRewardUpgradeCount(), 0);
    // Ten merges, ten writes: the payment goes out with the save of the merge that earned it.
    EXPECT_EQ(saver.saves, 10);
    EXPECT_EQ(bar.currentValue, 4) << "a disconnected bar is left alone";

    upgrade.IncrementUpgradeLevel();
    EXPECT_EQ(bar.maxValue, 10) << "level changes reach only a connected bar";
}

}  // namespace
}  // namespace game
