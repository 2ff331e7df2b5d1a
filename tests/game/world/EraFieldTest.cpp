#include <gtest/gtest.h>

#include "game/world/WorldFixture.h"

namespace game::testing {
namespace {

// The world on a level scene: the selected planet's first era is shown on a fake view.
class EraFieldTest : public ::testing::Test {
protected:
    EraFieldTest() { world.universe->ConnectLevelSceneView(scene); }

    FakeEraView& View() { return scene.Front(); }
    EraController& First() { return world.Era(0); }

    FakeLevelScene scene;  // outlives the world, as the scene does
    WorldFixture world;
};

TEST_F(EraFieldTest, CrackingAnEggHatchesTheUpgradedCreatureWhereTheEggLay) {
    ASSERT_EQ(View().eggs.size(), 1u);  // the first start's egg, shown where it was saved
    const RelativeScreenPosition eggAt = View().eggs.front()->position;
    const BigInteger incomeBefore = world.currency->SoftCurrencyIncome().Value();

    View().eggs.front()->Clicked.Raise();

    EXPECT_TRUE(View().eggs.empty());
    ASSERT_EQ(View().units.size(), 1u);
    EXPECT_EQ(View().units.front()->position, eggAt);
    EXPECT_EQ(View().units.front()->sprite, "Creature_1");
    EXPECT_EQ(View().crackEffects, std::vector<RelativeScreenPosition>{eggAt});
    EXPECT_GT(world.currency->SoftCurrencyIncome().Value(), incomeBefore);
    EXPECT_TRUE(world.SavedEqualsLive());

    // With the egg creature upgrade at level 0 eggs hatch into its target level (Unit_2).
    world.States().SelectedPlanetState()->GetUpgradeState("A_EggLevel").IncrementUpgradeLevel();
    First().SpawnEgg();
    View().eggs.back()->Clicked.Raise();
    EXPECT_EQ(WorldFixture::Kinds(First()), (std::vector<std::string>{"Unit_1", "Unit_2"}));
}

TEST_F(EraFieldTest, ABoughtCreatureStaysInItsBoxUntilTouchedAndEarnsMeanwhile) {
    const BigInteger incomeBefore = world.currency->SoftCurrencyIncome().Value();
    UnitController& bought = world.Planet().AddUnit("Unit_2");
    world.currency->UpdateMoneyIncome();
    EXPECT_GT(world.currency->SoftCurrencyIncome().Value(), incomeBefore);
    ASSERT_EQ(View().boxes.size(), 1u);
    EXPECT_TRUE(View().units.empty());

    // The box is shown again after the era was off screen.
    world.Planet().DisconnectView();
    world.universe->ConnectLevelSceneView(scene);
    ASSERT_EQ(View().boxes.size(), 1u);

    View().boxes.front()->Clicked.Raise();
    EXPECT_TRUE(View().boxes.empty());
    ASSERT_EQ(View().units.size(), 1u);
    EXPECT_FALSE(bought.State().InBox());
    EXPECT_TRUE(world.SavedEqualsLive());
}

TEST_F(EraFieldTest, SixteenObjectsFillTheField) {
    // 15 creatures and 1 egg: full. Hatching keeps it full, a merge frees a place.
    for (int i = 0; i < 15; ++i) world.Place("Unit_1");
    EXPECT_FALSE(First().CanSpawnUnit().Value());
    View().eggs.front()->Clicked.Raise();
    EXPECT_EQ(First().UnitsCount(), 16);
    EXPECT_FALSE(First().CanSpawnUnit().Value());

    // The egg timer lays nothing on a full field, however long the player waits.
    world.clock.Advance(TimeSpan::FromSeconds(100));
    world.universe->UpdateProcess(0.016f);
    EXPECT_EQ(First().Eggs().size(), 0u);

    First().OfferCombine(*First().Units()[0], *First().Units()[1]);
    View().FinishMerges();
    EXPECT_EQ(First().UnitsCount(), 15);
    EXPECT_TRUE(First().CanSpawnUnit().Value());
    world.universe->UpdateProcess(0.016f);
    EXPECT_EQ(First().Eggs().size(), 1u) << "an egg follows as soon as a place is free";
}

TEST_F(EraFieldTest, ADroppedCreatureMergesWithTheNearestEqualOneOnly) {
    View().eggs.front()->Clicked.Raise();
    UnitController& dropped = *First().Units().back();
    world.Place("Unit_2");  // unequal, nearest
    world.Place("Unit_1");  // equal, farther
    world.Place("Unit_1");  // equal, farthest
    FakeUnitView* droppedView = View().units.front();
    const RelativeScreenPosition nearUnequal = View().units[1]->position;
    droppedView->DragTo({nearUnequal.x + 0.01f, nearUnequal.y});

    ASSERT_EQ(View().merges.size(), 1u);
    EXPECT_EQ(View().merges.front().first, droppedView);
    EXPECT_EQ(View().merges.front().second, View().units[2]);
    EXPECT_EQ(dropped.State().Position().x, nearUnequal.x + 0.01f) << "drag is saved";

    // A creature already merging is refused by another drop.
    View().units[3]->DragTo(View().units[2]->position);
    EXPECT_EQ(View().merges.size(), 1u);

    const RelativeScreenPosition metAt = dropped.State().Position();
    View().FinishMerges();
    EXPECT_EQ(WorldFixture::Kinds(First()),
              (std::vector<std::string>{"Unit_2", "Unit_1", "Unit_2"}));
    EXPECT_EQ(View().mergeEffects, std::vector<RelativeScreenPosition>{metAt});
    EXPECT_EQ(world.windows.newUnits, std::vector<std::string>{"Unit_2"});
    EXPECT_TRUE(world.SavedEqualsLive());
}

TEST_F(EraFieldTest, TheFinalCreatureStacksAndANewOneIsAnnouncedOnceWithItsReward) {
    world.States().SelectedPlanetState()->AddEraState("Era_B");
    world.States().SelectedPlanetState()->AddEraState("Era_D");
    world.statesProvider->Save();
    world.Start();
    EraController& finalEra = *world.Planet().GetEraController("Era_D");
    world.Place("Unit_6");
    const BigInteger hardBefore = world.currency->HardCurrency().Value();

    // Two Unit_3 into the final era's only creature, twice: one stack of two.
    for (int round = 0; round < 2; ++round) {
        EraController& era = *world.Planet().GetEraController("Era_B");
        UnitController& a = world.Place("Unit_3");
        UnitController& b = world.Place("Unit_3");
        era.OfferCombine(a, b);
    }
    ASSERT_EQ(finalEra.Units().size(), 1u);
    EXPECT_EQ(finalEra.Units().front()->State().Count().Value(), 3);
    // Unit_6 was placed, never merged: the first merge announces it, the second does not.
    EXPECT_EQ(world.windows.newUnits, std::vector<std::string>{"Unit_6"});
    EXPECT_EQ(world.currency->HardCurrency().Value(), hardBefore + BigInteger(1));
    EXPECT_TRUE(world.SavedEqualsLive());
}

TEST_F(EraFieldTest, MergingTheLastCreatureOpensTheNextEraAndSwitchesAfterTheAnnouncement) {
    std::vector<std::pair<int, int>> erasOpened;
    auto subscription = world.universe->NewEraOpened.Subscribe(
        [&](int planet, int era) { erasOpened.emplace_back(planet, era); });
    world.Place("Unit_2");
    world.Place("Unit_2");
    View().units[0]->DragTo(View().units[1]->position);
    View().FinishMerges();

    ASSERT_EQ(world.Planet().EraControllers().Value().size(), 2u);
    EXPECT_EQ(erasOpened, (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(WorldFixture::Kinds(world.Era(1)), std::vector<std::string>{"Unit_3"});
    EXPECT_EQ(world.Planet().CurrentEra().Value(), &world.Era(0));
    ASSERT_TRUE(world.windows.closeNewUnit);
    world.windows.closeNewUnit();
    EXPECT_EQ(world.Planet().CurrentEra().Value(), &world.Era(1));
    EXPECT_EQ(world.windows.newEras, std::vector<std::string>{"Era_B"});
    EXPECT_EQ(View().background, "EraBackground_B");
    EXPECT_TRUE(world.SavedEqualsLive());

    // Swipes beyond the ends do nothing and offer no interstitial.
    View().Swiped.Raise(1.f);
    EXPECT_EQ(world.windows.interstitions, 0);
    View().Swiped.Raise(-1.f);
    EXPECT_EQ(world.Planet().CurrentEra().Value(), &world.Era(0));
    EXPECT_EQ(world.windows.interstitions, 1);
}

}  // namespace
}  // namespace game::testing
