/*
 * Runs the mission controller against a test universe and an in-memory store, from start over
 * waiting to claim. A claim is accepted once the mission's time has passed; it turns the possible
 * rewards into real ones, applies them to the universe, saves, and returns them in the caller's
 * list. Restart rebuilds the objects from the store, so what a test sees afterwards was really
 * saved. The mission data stays the same object throughout, which lets a test compare records by
 * address.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/data/CreaturePossibleReward.h"
#include "game/data/CurrencyPossibleReward.h"
#include "game/data/MissionsData.h"
#include "game/missions/MissionController.h"
#include "game/states/Mission.h"
#include "game/states/PrefsMissionsStatesProvider.h"
#include "game/world/CurrencyReward.h"
#include "game/world/PossibleRewardToRewardConverter.h"
#include "game/world/WorldFixture.h"

namespace {

using game::TimeSpan;

// Two missions are enough for the cases: a long one of two hours with a currency and a creature
// reward, and a short one of a minute that has no reward list at all.
game::MissionsData TwoMissions() {
    std::vector<game::PossibleRewardPtr> rewards = {
        std::make_shared<game::CurrencyPossibleReward>(
            game::CurrencyValue{game::CurrencyKeys::Hard, game::BigInteger(5)}),
        std::make_shared<game::CreaturePossibleReward>(0)};
    std::vector<game::MissionData> missions;
    missions.emplace_back("Mission_Long", "MissionName_Long", std::move(rewards),
                          TimeSpan::FromHours(2));
    missions.emplace_back("Mission_Empty", "MissionName_Empty", std::nullopt,
                          TimeSpan::FromMinutes(1));
    return game::MissionsData("Mission_Empty", 3, std::move(missions), TimeSpan::FromMinutes(30));
}

// The mission controller on a universe, both on one in-memory store; Restart builds the game
// again from what was saved, on the same clock.
class MissionControllerTest : public ::testing::Test {
protected:
    MissionControllerTest() { Restart(); }

    void Restart() {
        // The old controller goes first because it holds references to the converter, the states
        // provider and the universe, which are replaced below.
        controller.reset();
        world.Start();
        missionsStates = std::make_unique<game::PrefsMissionsStatesProvider>(world.store);
        // The converter refers to the currency controller of the freshly started world, so it
        // cannot be built before world.Start().
        converter = std::make_unique<game::PossibleRewardToRewardConverter>(*world.currency);
        // One states object fills two roles, as the missions' states and as their provider, so
        // changes made through one are what the other saves.
        controller = std::make_unique<game::MissionController>(game::MissionController::Services{
            .timeProvider = world.clock,
            .converter = *converter,
            .rewardApplier = *world.universe,
            .planetProvider = *world.universe,
            .gameStatesSaver = *world.statesProvider,
            .missionsStatesProvider = *missionsStates,
            .missionsStates = *missionsStates,
            .missionsData = data,
        });
        controller->Initialize();
    }
    // The record is dereferenced unchecked; the id has to match one in TwoMissions.
    const game::IMissionData& Long() const { return *data.TryGetData("Mission_Long"); }
    game::BigInteger Hard() const { return world.currency->HardCurrency().Value(); }
    // Adds up the units of all eras on the current planet, so a new creature is found whichever
    // era it lands in.
    int Units() const {
        int count = 0;
        for (const game::EraController* era : world.Planet().EraControllers().Value())
            count += static_cast<int>(era->Units().size());
        return count;
    }

    game::testing::WorldFixture world;
    const game::MissionsData data = TwoMissions();
    // Members are destroyed in reverse order, so the controller goes before the converter and the
    // states it refers to, and the world goes last.
    std::unique_ptr<game::PrefsMissionsStatesProvider> missionsStates;
    std::unique_ptr<game::PossibleRewardToRewardConverter> converter;
    std::unique_ptr<game::MissionController> controller;
    std::vector<std::unique_ptr<game::RewardBase>> rewards;
};

TEST_F(MissionControllerTest, AMissionRunsThroughARestartAndIsClaimedOnceWithItsRewardsSaved) {
    controller->StartMission(Long());
    // One second short of the two hours, to pin the end from below.
    world.clock.Advance(TimeSpan::FromHours(2) - TimeSpan::FromSeconds(1));
    EXPECT_FALSE(controller->ClaimCurrentMission(&rewards)) << "a second before its end";

    // The clock belongs to the fixture and keeps its time over Restart, so the mission ends while
    // no controller has been told of it.
    world.clock.Advance(TimeSpan::FromHours(5));  // the game was closed meanwhile
    Restart();
    ASSERT_NE(controller->Current(), nullptr) << "the saved mission is back";
    EXPECT_EQ(controller->Current()->Data(), &Long()) << "with its record attached";
    // Balances are taken after the restart and just before the claim, so the differences come from
    // the claim alone.
    const game::BigInteger hardBefore = Hard();
    const int unitsBefore = Units();
    ASSERT_TRUE(controller->ClaimCurrentMission(&rewards));
    ASSERT_EQ(rewards.size(), 2u);
    // Rewards come back in the order of the mission's list, currency first. The cast to a
    // reference throws if the type is another one, which fails the test.
    EXPECT_EQ(dynamic_cast<game::CurrencyReward&>(*rewards[0]).Value.Value, game::BigInteger(5));
    EXPECT_EQ(Hard(), hardBefore + game::BigInteger(5));
    EXPECT_EQ(Units(), unitsBefore + 1) << "the creature is on the planet on screen";
    EXPECT_TRUE(world.SavedEqualsLive()) << "the game states are saved by the claim";
    EXPECT_FALSE(controller->ClaimCurrentMission(&rewards)) << "claimed once only";

    // A second restart reads the store again: the mission must be gone and the 5 Hard must still
    // be there, neither lost nor paid twice.
    Restart();
    EXPECT_EQ(controller->Current(), nullptr) << "the claim is saved in the missions root";
    EXPECT_EQ(Hard(), hardBefore + game::BigInteger(5));
}

TEST_F(MissionControllerTest, StartingAgainOrClaimingWithoutARewardListChangesNothing) {
    // The second start returns the mission already running instead of replacing it, which the
    // comparison of addresses shows.
    game::IMission& first = controller->StartMission(Long());
    EXPECT_EQ(&controller->StartMission(*data.TryGetData("Mission_Empty")), &first)
        << "one mission at a time";
    // Three hours are past the end of the two-hour mission, so the missing list is the only reason
    // for the refusal.
    world.clock.Advance(TimeSpan::FromHours(3));
    EXPECT_FALSE(controller->ClaimCurrentMission(nullptr));
    EXPECT_NE(controller->Current(), nullptr) << "a refused claim keeps the mission";
}

TEST_F(MissionControllerTest, AMissionWithoutRewardsIsCollectedEmptyAndAStaleOneIsDropped) {
    controller->StartMission(*data.TryGetData("Mission_Empty"));
    // Exactly the mission's duration: the end moment itself already counts as finished.
    world.clock.Advance(TimeSpan::FromMinutes(1));
    // A leftover from an earlier claim is put in the list to show that the claim clears it instead
    // of adding to it.
    rewards.push_back(std::make_unique<game::CurrencyReward>(
        game::CurrencyValue{game::CurrencyKeys::Soft, game::BigInteger(1)}));
    ASSERT_TRUE(controller->ClaimCurrentMission(&rewards));
    EXPECT_TRUE(rewards.empty()) << "cleared, nothing added";

    // The saved state is written by hand with an id that the data does not contain, as after a
    // mission was taken out of the data.
    world.store.SetString("MissionsStates",
                          R"({"_currentMission":{"_endTime":{"_valueStr":"639336276000000000"},)"
                          R"("_dataId":"Mission_Gone"}})");
    Restart();
    EXPECT_EQ(controller->Current(), nullptr);
    EXPECT_EQ(world.store.GetString("MissionsStates")->find("Mission_Gone"), std::string::npos)
        << "dropped and saved at once";
}

}  // namespace
