#include <gtest/gtest.h>

#include "game/world/EggController.h"
#include "game/world/IEggTimerView.h"
#include "game/world/WorldFixture.h"

namespace game::testing {
namespace {

// The merge branch as the world sees it, with the moves it was asked for.
class RecordingTutorial final : public IWorldTutorial {
public:
    void TryStartMergeTutorial() override {
        ++mergeStarts;
        // A start after the finish is counted but does not bring the egg step back.
        if (!mergeFinished) eggStep = true;
    }
    bool NowIsEggCrackStep() const override { return eggStep; }
    void FinishMergeTutorial() override {
        eggStep = false;
        mergeFinished = true;
    }
    void TryStartRouletteTutorial() override {}
    void TryStartMissionTutorial() override {}
    bool TryStartBuyPlanetTutorial(bool) override { return false; }
    void FinishBuyPlanetTutorial() override {}

    int mergeStarts = 0;
    bool eggStep = false;
    bool mergeFinished = false;
};

// A new game on the small data: the first planet with its one saved egg.
class MergeTutorialWorldTest : public ::testing::Test {
protected:
    MergeTutorialWorldTest() {
        world.tutorial = &tutorial;
        // Started again after the tutorial is set, so that the universe is built with it.
        world.Start();
    }
    // As the player's touch does: the egg reports it was cracked.
    void CrackFirstEgg() {
        EraController& first = world.Era(0);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_FALSE(first.Eggs().empty());
        EggController& egg = *first.Eggs().front();
        egg.EggCracked.Raise(egg);
    }

    // Declared before the world, which keeps its address, so it is destroyed after it.
    RecordingTutorial tutorial;
    WorldFixture world;
};

TEST_F(MergeTutorialWorldTest, TheTutorialEggsComeOneByOneAndTheFirstMergeRestartsTheTimer) {
    EXPECT_EQ(tutorial.mergeStarts, 1) << "the universe starts the branch when it is built";
    const IEggTimerView* timer = world.Planet().EggTimerView().Value();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->IsFull());
    EXPECT_EQ(timer->SpawnInterval(), 0.f);
    world.clock.now = world.clock.now + TimeSpan::FromSecondsF(600);
    world.universe->UpdateProcess(0.016f);
    EXPECT_EQ(world.Era(0).Eggs().size(), 1u) << "no egg comes on its own while taught";

    CrackFirstEgg();
    EXPECT_EQ(world.Era(0).Units().size(), 1u);
    ASSERT_EQ(world.Era(0).Eggs().size(), 1u) << "the second tutorial egg comes at once";
    CrackFirstEgg();
    ASSERT_EQ(world.Era(0).Units().size(), 2u);
    EXPECT_TRUE(world.Era(0).Eggs().empty()) << "two creatures: nothing more until they merge";

    world.Era(0).OfferCombine(*world.Era(0).Units()[0], *world.Era(0).Units()[1]);
    EXPECT_TRUE(tutorial.mergeFinished);
    // The timer counts from the merge, 600 seconds after the start, not from the first egg.
    EXPECT_EQ(world.Era(0).State().LastSpawnEggDateTime(), world.clock.now);
    const IEggTimerView* after = world.Planet().EggTimerView().Value();
    ASSERT_NE(after, nullptr);
    EXPECT_FALSE(after->IsFull());
    EXPECT_GT(after->SpawnInterval(), 0.f) << "the eggs come on their timer from now on";
    EXPECT_TRUE(world.SavedEqualsLive());
}

}  // namespace
}  // namespace game::testing
