/*
 * Plays three merges on the real TutorialManager and checks after each what the roulette, mission
 * and planet branches have saved. Boot writes any earlier progress and second planet into the
 * world, builds the tutorial on the same store and only then starts the universe. The merges raise
 * the highest creature to level 2, level 3 and the final creature, which are the moments the
 * branches wait for. Statuses are read back from the store, so a branch that started only in
 * memory would fail.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "game/states/PrefsProgressReadWriter.h"
#include "game/tutorial/TutorialConstants.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialMoments.h"
#include "game/world/WorldFixture.h"

namespace game::testing {
namespace {

namespace ids = Constants::Tutorial;

// The world's data with the five branches: the roulette unlocks at level 2, the missions at 3
// and Unit_6 (level 4, Era_D) is a final creature. The three later branches wait for the merge
// and the first purchase, which the world never starts itself, so a test decides whether they
// are over.
nlohmann::ordered_json TaughtWorldJson(bool enabled) {
    // Works on its own copy of the world data, so the two unlock levels and the branches apply to
    // this test alone.
    nlohmann::ordered_json json = WorldDatabaseJson();
    json["RouletteData"]["UnitLevelRequired"] = 2;
    json["MissionsData"]["OpenedCreatureLevelRequired"] = 3;
    nlohmann::ordered_json branches = nlohmann::ordered_json::array();
    branches.push_back({{"Id", ids::MergeTutorialId},
                        {"StepCount", 1},
                        {"RequiredBranchIds", nlohmann::ordered_json::array()}});
    // The purchase waits for the merge, and the three branches after it wait for both.
    branches.push_back({{"Id", ids::BuyUnitTutorialId},
                        {"StepCount", 1},
                        {"RequiredBranchIds", {ids::MergeTutorialId}}});
    for (const char* id :
         {ids::RouletteTutorialId, ids::BuyPlanetTutorialId, ids::StartMissionTutorialId}) {
        // The roulette branch has two steps, the others one. The std::string makes this a
        // comparison of text; two char pointers would compare addresses.
        branches.push_back({{"Id", id},
                            {"StepCount", id == std::string(ids::RouletteTutorialId) ? 2 : 1},
                            {"RequiredBranchIds", {ids::MergeTutorialId, ids::BuyUnitTutorialId}}});
    }
    json["TutorialData"] = {{"Enabled", enabled}, {"TutorialBranchDatas", branches}};
    return json;
}

struct Expected {
    // The order matters, since the table below fills these by position: {On, On, No} means
    // roulette and mission started, planet not.
    TutorialBranchStatus roulette, mission, buyPlanet;
};

struct Case {
    const char* name;
    bool enabled;
    bool requiredOver;      // the merge and the first purchase are behind the player
    bool ownsSecondPlanet;  // owned before the final creature is made
    Expected atLevel2;
    Expected atLevel3;
    Expected atFinal;
};

// The universe on the real tutorial, its progress in the world's store.
class TutorialBranchesWorldTest : public ::testing::TestWithParam<Case> {
protected:
    void Boot(const Case& c) {
        world = std::make_unique<WorldFixture>(TaughtWorldJson(c.enabled));
        if (c.requiredOver) {
            TutorialProgress over;
            for (const char* id : {ids::MergeTutorialId, ids::BuyUnitTutorialId})
                over.branches.push_back({Guid::Parse(id), 1, TutorialBranchStatus::Finished});
            // Saved before the manager is built below, so that it finds the two branches finished
            // when it initialises.
            PrefsProgressReadWriter(world->store).SaveProgress(over);
        }
        if (c.ownsSecondPlanet) {
            // Owned from an earlier game: no purchase ends the branch on the way.
            world->States().AddPlanetState(world->database->PlanetsData().GetData("Planet_B"),
                                           world->database->ErasData(), world->clock.now);
            world->statesProvider->Save();
        }
        progress = std::make_unique<PrefsProgressReadWriter>(world->store);
        manager = std::make_unique<TutorialManager>(world->database->TutorialData(), *progress);
        manager->Initialize();
        moments = std::make_unique<TutorialMoments>(*manager);
        // Set before Start, so the universe is built with the tutorial in place and the first
        // merge already reaches it.
        world->tutorial = moments.get();
        world->Start();
    }
    // Two creatures of `kind` merged on the first planet; a branch choice takes Era_D.
    void Merge(const std::string& kind) {
        UnitController& a = world->Place(kind);
        UnitController& b = world->Place(kind);
        world->Planet().GetEraControllerContainsUnitData(kind)->OfferCombine(a, b);
        if (world->windows.choose) {
            // Taken out of the window before it is called, and cleared by hand because a move need
            // not leave it empty. A callback left behind would be called again by the next Merge.
            auto choose = std::move(world->windows.choose);
            world->windows.choose = nullptr;
            choose("Era_D");
        }
    }
    TutorialBranchStatus Saved(const char* id) const {
        // Stays NotStarted when nothing was saved or the branch has no entry, so the result does
        // not tell these cases apart.
        TutorialBranchStatus status = TutorialBranchStatus::NotStarted;
        // A new reader sees what is in the store, not what the manager holds. The callback writes
        // to a local variable, so it has to run before LoadProgress returns.
        PrefsProgressReadWriter(world->store).LoadProgress([&](std::optional<TutorialProgress> p) {
            if (!p) return;
            for (const TutorialBranchProgress& entry : p->branches)
                if (entry.id == Guid::Parse(id)) status = entry.status;
        });
        return status;
    }
    void ExpectSaved(const Expected& expected, const char* when) const {
        EXPECT_EQ(Saved(ids::RouletteTutorialId), expected.roulette) << "roulette " << when;
        EXPECT_EQ(Saved(ids::StartMissionTutorialId), expected.mission) << "mission " << when;
        EXPECT_EQ(Saved(ids::BuyPlanetTutorialId), expected.buyPlanet) << "planet " << when;
    }

    // Each of the lower three is built on the one above it, down from the world's store.
    // Destruction runs in reverse, so a user goes before what it uses.
    std::unique_ptr<WorldFixture> world;
    std::unique_ptr<PrefsProgressReadWriter> progress;
    std::unique_ptr<TutorialManager> manager;
    std::unique_ptr<TutorialMoments> moments;
};

TEST_P(TutorialBranchesWorldTest, EachBranchStartsAtItsCreatureLevelAndIsSavedThere) {
    const Case& c = GetParam();
    Boot(c);
    Merge("Unit_1");
    // The index counts from 0 and levels from 1: two Unit_1 make Unit_2, index 1, which is level
    // 2.
    ASSERT_EQ(world->Planet().MaxOpenedUnitIndex().Value() + 1, 2);
    ExpectSaved(c.atLevel2, "at level 2");
    Merge("Unit_2");
    ASSERT_EQ(world->Planet().MaxOpenedUnitIndex().Value() + 1, 3);
    ExpectSaved(c.atLevel3, "at level 3");
    // Era_B branches, so this merge opens the choice window; Merge answers Era_D, where the new
    // creature is the final Unit_6.
    Merge("Unit_3");
    ASSERT_EQ(world->Planet().GetEraController("Era_D")->Units().size(), 1u)
        << "the final creature was made";
    ExpectSaved(c.atFinal, "after the final creature");
    EXPECT_TRUE(world->SavedEqualsLive());
}

constexpr TutorialBranchStatus No = TutorialBranchStatus::NotStarted;
constexpr TutorialBranchStatus On = TutorialBranchStatus::Started;
constexpr TutorialBranchStatus Done = TutorialBranchStatus::Finished;

// The three groups in a row are the statuses at level 2, level 3 and the final creature.
// SecondPlanetOwned differs from Taught only in the last status: with a planet already owned, the
// branch is finished at once instead of started. The row name becomes part of the test name, so it
// must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Levels, TutorialBranchesWorldTest,
    ::testing::Values(
        Case{"Taught", true, true, false, {On, No, No}, {On, On, No}, {On, On, On}},
        Case{"SecondPlanetOwned", true, true, true, {On, No, No}, {On, On, No}, {On, On, Done}},
        Case{"RequiredNotOver", true, false, false, {No, No, No}, {No, No, No}, {No, No, No}},
        Case{"Disabled", false, true, false, {No, No, No}, {No, No, No}, {No, No, No}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing
