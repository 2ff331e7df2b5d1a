/*
 * Runs a table of merges, one fresh WorldFixture per row, and checks what the merge leaves behind.
 * A row first opens eras and fills them with eggs, then places two equal creatures and offers them
 * to the era that holds their kind. The outcome is read from the windows the fixture recorded, the
 * creatures in the named eras and a comparison of saved with live state. Where a choice is
 * expected, the merge waits until the recorded callback is given the answer.
 */
#include <gtest/gtest.h>

#include "game/world/WorldFixture.h"

namespace game::testing {
namespace {

struct OpenEra {
    std::string eraId;
    int fill = 0;  // eggs laid on it (up to a full field)
};

struct MergeCase {
    const char* name;
    std::vector<OpenEra> openedBefore;  // eras opened before the merge (after Era_A)
    std::string kind;                   // two creatures of this kind are merged
    std::string choice;                 // answer to the era choice, if one is asked
    // Only the eras named here are checked. An empty list still demands that the era is open, and
    // that no creature is left in it.
    std::map<std::string, std::vector<std::string>> expected;  // era -> creature kinds after
    std::vector<std::string> expectedChoices;                  // eras offered in the choice window
    bool eraFull = false;
    bool branchesExploredElsewhere = false;  // a second planet has opened both branches
};

// Opens `eraId` on the planet the way a merge does, without announcing anything.
void OpenEraState(WorldFixture& world, const std::string& eraId) {
    world.States().SelectedPlanetState()->AddEraState(eraId);
    world.statesProvider->Save();
    world.Start();
}

TEST(MergeDecisionTest, DecidesEveryKindOfMerge) {
    const MergeCase cases[] = {
        {"equal creatures make the next of the era",
         {},
         "Unit_1",
         "",
         {{"Era_A", {"Unit_2"}}},
         {},
         false},
        {"the last of an era opens its single next era",
         {},
         "Unit_2",
         "",
         {{"Era_A", {}}, {"Era_B", {"Unit_3"}}},
         {},
         false},
        {"a branching era asks first and opens the choice",
         {{"Era_B"}},
         "Unit_3",
         "Era_E",
         {{"Era_B", {}}, {"Era_E", {"Unit_7"}}},
         {"Era_D", "Era_E"},
         false},
        {"a full next era refuses and keeps both",
         {{"Era_B", 16}},
         "Unit_2",
         "",
         {{"Era_A", {"Unit_2", "Unit_2"}}},
         {},
         true},
        {"the final creature of a final era does not merge",
         {{"Era_B"}, {"Era_D"}},
         "Unit_6",
         "",
         {{"Era_D", {"Unit_6", "Unit_6"}}},
         {},
         false},
        {"explored branches are still offered, never a dead end",
         {{"Era_B"}},
         "Unit_3",
         "Era_D",
         {{"Era_B", {}}, {"Era_D", {"Unit_6"}}},
         {"Era_D", "Era_E"},
         false,
         true},
    };
    for (const MergeCase& c : cases) {
        WorldFixture world;
        // Clears Era_A by hatching the starting egg and removing the creature, which would
        // otherwise be counted among the kinds expected after the merge.
        world.Era(0).CrackEgg(*world.Era(0).Eggs().front());  // the first start's egg
        world.Era(0).RemoveUnitBonusEvolution(*world.Era(0).Units().front());
        if (c.branchesExploredElsewhere) {
            world.universe->BuyPlanet("Planet_B");
            PlanetState& other = *world.States().GetPlanetState("Planet_B");
            other.AddEraState("Era_D");
            other.AddEraState("Era_E");
        }
        // Opening comes first for the whole list because OpenEraState starts the world again;
        // controllers are looked up only after the last start.
        for (const OpenEra& era : c.openedBefore) OpenEraState(world, era.eraId);
        for (const OpenEra& era : c.openedBefore) {
            EraController& opened = *world.Planet().GetEraController(era.eraId);
            // Eggs take up places too: sixteen in Era_B leave no room for the Unit_3 that two
            // Unit_2 would make.
            for (int i = 0; i < era.fill; ++i) opened.SpawnEgg();
        }
        UnitController& a = world.Place(c.kind);
        UnitController& b = world.Place(c.kind);
        EraController& source = *world.Planet().GetEraControllerContainsUnitData(c.kind);
        source.OfferCombine(a, b);
        EXPECT_EQ(world.windows.choices, c.expectedChoices) << c.name;
        if (!c.choice.empty()) {
            // An empty callback must not be called, so a failure here ends the whole test, later
            // rows included.
            ASSERT_TRUE(world.windows.choose) << c.name;
            EXPECT_EQ(WorldFixture::Kinds(source).size(), 2u)
                << c.name << ": merged before the choice";
            world.windows.choose(c.choice);
        }
        EXPECT_EQ(!world.windows.eraFull.empty(), c.eraFull) << c.name;
        if (c.eraFull) {
            EXPECT_EQ(world.windows.eraFull.front(), 16) << c.name;
        }
        for (const auto& [eraId, kinds] : c.expected) {
            // Looked up after the merge, since the era may have been opened by it.
            const EraController* era = world.Planet().GetEraController(eraId);
            ASSERT_NE(era, nullptr) << c.name << ": " << eraId << " not opened";
            EXPECT_EQ(WorldFixture::Kinds(*era), kinds) << c.name << " on " << eraId;
        }
        EXPECT_TRUE(world.SavedEqualsLive()) << c.name;
    }
}

}  // namespace
}  // namespace game::testing
