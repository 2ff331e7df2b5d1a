/*
 * Plays the core loop on the real field with injected pointer input: eggs fall and land, two are
 * tapped open, and one creature is dragged onto the other. Each result is checked twice, in the
 * shown era's views and in the saved game text, so a merge that is drawn but not saved fails.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "game/app/MainController.h"
#include "game/level/EggView.h"
#include "game/level/EraView.h"
#include "game/level/LevelSceneController.h"
#include "game/level/UnitView.h"
#include "support/BootedGameTest.h"

namespace {

// The booted game played through injected pointer events on the real field.
class FieldPlayTest : public testing_support::BootedGameTest {
protected:
    FieldPlayTest()
        : BootedGameTest(true, HATCHVERSE_TEST_WORK_DIR, std::nullopt, /*tutorialFinished=*/true) {}
    // Gathers the units of every saved planet and era into one flat list. Missing members count as
    // empty lists, so before the first save the result is an empty array.
    nlohmann::json SavedUnits() {
        const nlohmann::json saved =
            nlohmann::json::parse(store.GetString("GameStates").value_or("{}"));
        nlohmann::json units = nlohmann::json::array();
        for (const auto& planet : saved.value("_planetStates", nlohmann::json::array()))
            for (const auto& era : planet.value("_eraStates", nlohmann::json::array()))
                for (const auto& unit : era.value("_unitStateList", nlohmann::json::array()))
                    units.push_back(unit);
        return units;
    }
};

TEST_F(FieldPlayTest, TwoHatchedCreaturesDraggedTogetherMergeIntoTheNextOneInTheSavedGame) {
    game::MainController& main = Main();
    ASSERT_GT(StepUntil([&] { return !main.IsLoading(); }), 0);
    game::EraView& era = ShownEra();
    ASSERT_GT(StepUntil(
                  [&] {
                      // Counts the eggs that are no longer falling. The wait is limited to 60 * 60
                      // frames, one minute at 60 frames a second.
                      int landed = 0;
                      for (game::EggView* egg : era.Eggs()) landed += egg->IsFalling() ? 0 : 1;
                      return landed >= 2;
                  },
                  60 * 60),
              0)
        << "two eggs fall in and land";
    app.StepFrames(1);
    for (int hatched = 0; hatched < 2; ++hatched) {
        // The eggs are looked up again in each round, because the tap before has turned one of
        // them into a creature.
        game::EggView* landed = nullptr;
        for (game::EggView* egg : era.Eggs())
            if (!egg->IsFalling()) landed = egg;
        ASSERT_NE(landed, nullptr);
        Tap(Pixels(landed->Position()));
    }
    ASSERT_EQ(era.Units().size(), 2u) << "both eggs hatched";
    ASSERT_EQ(SavedUnits().size(), 2u);
    const std::string hatchedId = SavedUnits()[0].value("_dataId", "");

    game::UnitView& dragged = *era.Units()[0];
    game::UnitView& target = *era.Units()[1];
    // The end of the drag is given as a function and not as a fixed point, so the target's
    // position can be read while the drag goes on.
    Drag(Pixels(dragged.Position()), [&] { return Pixels(target.Position()); });
    ASSERT_GT(StepUntil([&] { return era.Units().size() == 1; }, 120), 0) << "the pair merged";
    app.StepFrames(4);
    Screenshot("FieldPlayMerge", 0);  // the pop of the new creature, for people to look at
    // Lets the merge play out before the save and the views are compared.
    app.StepFrames(90);

    const nlohmann::json units = SavedUnits();
    ASSERT_EQ(units.size(), 1u) << units.dump();
    EXPECT_NE(units[0].value("_dataId", ""), hatchedId) << "the merge yields the next creature";
    EXPECT_EQ(units[0].value("_dataId", ""), "Unit_Shell");
    ASSERT_EQ(era.Units().size(), 1u);
    Screenshot("FieldPlayTest", 0);
}

}  // namespace
