/*
 * Exercises the universe as a whole on the small test world: income, buying and switching planets,
 * egg timers, pay for time away, rewards, the flying chest and what counts as opened. The tests
 * act through the universe, the eras or the saved states, move the clock by hand and run frame
 * steps where timers are involved. Several end by comparing saved with live state, so an action
 * that forgets to save is noticed. The last test puts a UserFlowController on top and follows its
 * milestones into the store.
 */
#include <gtest/gtest.h>

#include "game/core/UserFlowController.h"
#include "game/states/PrefsUserFlowStatesProvider.h"
#include "game/states/UserFlowStates.h"
#include "game/world/BoosterReward.h"
#include "game/world/CreatureReward.h"
#include "game/world/CurrencyReward.h"
#include "game/world/WorldFixture.h"

namespace game::testing {
namespace {

TEST(UniverseTest, IncomeComesFromTheSelectedPlanetsCreatures) {
    WorldFixture world;
    EXPECT_EQ(world.currency->SoftCurrencyIncome().Value(), BigInteger(0)) << "only an egg";
    world.Hatch();
    const BigInteger one = world.Planet().GetUnitMoneyIncome("Unit_1").Value;
    EXPECT_GT(one, BigInteger(0));
    EXPECT_EQ(world.currency->SoftCurrencyIncome().Value(), one);
    world.Hatch();
    EXPECT_EQ(world.currency->SoftCurrencyIncome().Value(), one + one);

    const BigInteger before = world.currency->SoftCurrency().Value();
    world.currency->Update(3);  // three whole seconds of the income routine
    // Two creatures for three seconds give 2 x 3 = 6 times the income of one.
    EXPECT_EQ(world.currency->SoftCurrency().Value(), before + BigInteger(6) * one);
}

TEST(UniverseTest, BuyingAndSelectingPlanets) {
    WorldFixture world;
    std::vector<std::string> bought;
    auto subscription =
        world.universe->PlanetBuyed.Subscribe([&](const std::string& id) { bought.push_back(id); });
    world.currency->CurrencyDelta({CurrencyKeys::Soft, BigInteger(2000)});
    world.universe->BuyPlanet("Planet_B");
    EXPECT_EQ(bought, std::vector<std::string>{"Planet_B"});
    EXPECT_EQ(world.currency->SoftCurrency().Value(), BigInteger(500));
    // Buying does not select: the current planet stays until SwitchPlanet is called.
    EXPECT_EQ(world.universe->SelectedPlanetId(), "Planet_A");
    EXPECT_TRUE(world.SavedEqualsLive());

    // The first visit starts the opening burst: two eggs at once.
    world.universe->SwitchPlanet("Planet_B");
    EXPECT_EQ(world.States().SelectedPlanetDataId(), "Planet_B");
    EXPECT_TRUE(world.States().GetPlanetState("Planet_B")->WasOpened());
    world.universe->UpdateProcess(0.016f);
    // Era(0) follows the selection, so these are the eggs of Planet_B's first era, not of
    // Planet_A's.
    EXPECT_EQ(world.Era(0).Eggs().size(), 2u);
    EXPECT_TRUE(world.SavedEqualsLive());

    // Income follows the selected planet; switching back later starts no burst.
    world.universe->SwitchPlanet("Planet_A");
    world.universe->SwitchPlanet("Planet_B");
    // The clock has not moved, so the timer adds nothing and a second burst would show as more
    // than two eggs.
    world.universe->UpdateProcess(0.016f);
    EXPECT_EQ(world.Era(0).Eggs().size(), 2u);

    // Everything survives a restart.
    world.Start();
    EXPECT_EQ(world.universe->SelectedPlanetId(), "Planet_B");
    EXPECT_EQ(world.universe->Planets().size(), 2u);
    EXPECT_EQ(world.Era(0).Eggs().size(), 2u);
}

TEST(UniverseTest, EveryPlanetsEggTimerRunsInTheFrameStep) {
    WorldFixture world;
    world.universe->BuyPlanet("Planet_B");
    PlanetController& other = *world.universe->GetPlanetController("Planet_B");
    world.clock.Advance(TimeSpan::FromSeconds(12));  // one interval of planet B
    world.universe->UpdateProcess(0.016f);
    // Planet_B was bought but not visited, so it had no opening burst and goes from 0 eggs to 1.
    // Planet A goes from its starting egg to 2.
    EXPECT_EQ(other.EraControllers().Value().front()->Eggs().size(), 1u);
    EXPECT_EQ(world.Era(0).Eggs().size(), 2u) << "planet A's timer ran too";
}

TEST(UniverseTest, TimeAwayPaysThroughThePiggyBankWithTheBoostersItHadLeft) {
    struct Case {
        const char* name;
        bool piggyBankBought;
        int secondsAway;
        int x2SecondsLeft;
        int expectedSecondsWorth;  // in base income seconds; 0: nothing offered
    };
    // The worth is the time away plus the booster's remaining seconds once more: 600 + 100 = 700.
    // Of 7200 seconds only 3600 are paid, and 60 are too few for an offer.
    const Case cases[] = {
        {"not bought", false, 600, 0, 0},
        {"shorter than the minimum", true, 60, 0, 0},
        {"plain", true, 600, 0, 600},
        {"the booster doubles the seconds it had left", true, 600, 100, 700},
        {"capped at the level's time", true, 7200, 0, 3600},
    };
    for (const Case& c : cases) {
        WorldFixture world;
        world.Hatch();
        // Read before the booster is added, so that the expected sum is counted in plain income.
        const BigInteger base = world.Planet().GetUnitMoneyIncome("Unit_1").Value;
        if (c.piggyBankBought)
            world.States()
                .SelectedPlanetState()
                ->GetUpgradeState("A_Piggy")
                .IncrementUpgradeLevel();
        if (c.x2SecondsLeft > 0) {
            world.universe->GetBoosterController(BoosterTypes::IncreaseSoftCurrencyIncome_x2)
                .AppendTime(TimeSpan::FromSeconds(c.x2SecondsLeft));
        }
        // Drops what the set-up may have recorded, so the size checked below counts only this
        // call.
        world.windows.piggyBank.clear();
        world.universe->TryShowPiggyBank(TimeSpan::FromSeconds(c.secondsAway));
        if (c.expectedSecondsWorth == 0) {
            EXPECT_TRUE(world.windows.piggyBank.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(world.windows.piggyBank.size(), 1u) << c.name;
        EXPECT_EQ(world.windows.piggyBank.front(),
                  (CurrencyValue{CurrencyKeys::Soft, base * BigInteger(c.expectedSecondsWorth)}))
            << c.name;
    }
}

TEST(UniverseTest, RewardsAreSavedWhenWonAndCreaturesGoToTheirPlanet) {
    WorldFixture world;
    world.universe->BuyPlanet("Planet_B");
    world.universe->ApplyReward(CurrencyReward({CurrencyKeys::Hard, BigInteger(5)}));
    EXPECT_TRUE(world.SavedEqualsLive());
    // The planet is passed along, so the creature lands on Planet_B although Planet_A is selected.
    // It arrives in a box in the first era.
    world.universe->ApplyReward(CreatureReward("Unit_4"),
                                *world.universe->GetPlanetController("Planet_B"));
    const auto& otherUnits =
        world.universe->GetPlanetController("Planet_B")->EraControllers().Value().front()->Units();
    ASSERT_EQ(otherUnits.size(), 1u);
    EXPECT_TRUE(otherUnits.front()->State().InBox());
    EXPECT_TRUE(world.SavedEqualsLive());
    world.universe->ApplyReward(
        BoosterReward(BoosterTypes::BirthrateBoost_x2, TimeSpan::FromMinutes(5)));
    world.universe->UpdateProcess(0.016f);
    // The booster reward names no planet; its effect is read from the selected planet's egg timer,
    // after a frame step.
    EXPECT_FLOAT_EQ(world.Planet().EggTimerView().Value()->SpawnInterval(), 5.f);
    EXPECT_TRUE(world.SavedEqualsLive());
}

TEST(UniverseTest, TheFlyingChestFliesOnlyWhileAdsAreOn) {
    for (bool adsDisabled : {false, true}) {
        // Declared before the world so that it outlives the universe connected to it.
        FakeLevelScene scene;
        WorldFixture world;
        world.windows.adsDisabled = adsDisabled;
        world.Place("Unit_1");
        world.Place("Unit_2");
        world.Place("Unit_2");
        // Creatures are listed in the order they were placed: index 0 is Unit_1, so 1 and 2 are
        // the equal pair. Their merge brings in the first creature of the next era.
        world.Era(0).OfferCombine(*world.Era(0).Units()[1], *world.Era(0).Units()[2]);
        world.clock.Advance(TimeSpan::FromMinutes(10));
        // Connected last, with the ads setting, the merge and the ten minutes already in place
        // when the scene is attached.
        world.universe->ConnectLevelSceneView(scene);
        EXPECT_EQ(scene.Front().chestsStarted, adsDisabled ? 0 : 1) << adsDisabled;
    }
}

TEST(UniverseTest, BranchAvailabilityFollowsTheErasOpenedAnywhere) {
    WorldFixture world;
    EXPECT_TRUE(world.universe->IsEraAvailableForSelection("Era_D"));
    // The states are changed without a restart, so the answers below have to come from the states
    // themselves and not from controllers built earlier.
    world.States().SelectedPlanetState()->AddEraState("Era_B");
    EXPECT_TRUE(world.universe->IsEraAvailableForSelection("Era_B"))
        << "its branches are unexplored";
    world.States().SelectedPlanetState()->AddEraState("Era_D");
    world.States().SelectedPlanetState()->AddEraState("Era_E");
    // An opened era stays available while a branch behind it is unopened. With Era_D and Era_E
    // both open, Era_B has nothing new to lead to, and Era_D is itself explored.
    EXPECT_FALSE(world.universe->IsEraAvailableForSelection("Era_B"));
    EXPECT_FALSE(world.universe->IsEraAvailableForSelection("Era_D"));
}

TEST(UniverseTest, ACreatureCountsAsSeenWhenItOrALaterOneOfItsEraLiesOnAPlanet) {
    WorldFixture world;
    EXPECT_FALSE(world.universe->IsUnitOpened("Unit_1")) << "only an egg";
    world.Place("Unit_2");
    EXPECT_TRUE(world.universe->IsUnitOpened("Unit_1"));
    EXPECT_TRUE(world.universe->IsUnitOpened("Unit_2"));
    EXPECT_FALSE(world.universe->IsUnitOpened("Unit_3")) << "its era is not opened";
    // With the only creature gone, just the opened Era_B can make Unit_2 count as seen.
    world.Era(0).RemoveUnitBonusEvolution(*world.Era(0).Units().front());
    world.States().SelectedPlanetState()->AddEraState("Era_B");
    world.Start();
    EXPECT_TRUE(world.universe->IsUnitOpened("Unit_2")) << "the next era is opened";
}

TEST(UserFlowControllerTest, EachMilestoneIsSavedAndRaisedOnce) {
    WorldFixture world;
    PrefsUserFlowStatesProvider flowStates(world.store);
    flowStates.Load();
    // The same provider is passed twice, as it fills both roles the controller asks for.
    UserFlowController flow(flowStates, flowStates, *world.universe, world.database->PlanetsData());
    flow.Initialize();
    std::vector<std::string> steps;
    auto subscription =
        flow.UserFlowStep.Subscribe([&](const std::string& s) { steps.push_back(s); });

    world.universe->BuyPlanet("Planet_B");
    world.Place("Unit_2");
    world.Place("Unit_2");
    world.Era(0).OfferCombine(*world.Era(0).Units()[0], *world.Era(0).Units()[1]);
    // Called twice on purpose: enter_24 may appear only once in the list. The level call after it
    // repeats a milestone the merge has already reached, and adds nothing either.
    flow.TrySendRetentionFirstDayUserFlowEvent();
    flow.TrySendRetentionFirstDayUserFlowEvent();
    flow.TrySendNewLevelUserFlowEvent(0, 1);
    EXPECT_EQ(steps,
              (std::vector<std::string>{"new_planet2", "Level_2_1", "Level_1_2", "enter_24"}));

    // A second provider on the same store shows that the steps were written, in the order they
    // were raised.
    PrefsUserFlowStatesProvider reread(world.store);
    reread.Load();
    EXPECT_EQ(reread.States().SendedEvents(), steps);
}

}  // namespace
}  // namespace game::testing
