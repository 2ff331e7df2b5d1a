#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "game/data/PlanetData.h"
#include "game/data/UnitData.h"
#include "game/level/MergeHintView.h"
#include "game/level/UnitView.h"
#include "game/screens/EraPanelView.h"
#include "game/screens/NotificationButton.h"
#include "game/tutorial/TutorialConstants.h"
#include "game/tutorial/TutorialPanel.h"
#include "game/world/EraController.h"
#include "game/world/MergeHintController.h"
#include "game/world/PlanetController.h"
#include "game/world/UniverseController.h"
#include "support/BootedGame.h"
#include "support/ReachLevel.h"

namespace {

using testing_support::BootedGame;
using testing_support::BootOptions;
using testing_support::TutorialAtBoot;

constexpr int FramesPerSecond = 60;

// The game booted with the tutorial behind the player (or at a step), the field readied by
// `prepare`, then left alone for `idleSeconds` while `during` holds the player's hand.
struct HintCase {
    const char* name;
    TutorialAtBoot tutorial;
    bool hintEnabled;
    // Two equal creatures out of their boxes (true) or two different ones.
    bool pair;
    enum class During { Nothing, Dialog, Drag } during;
    float idleSeconds;
    bool hintShown;
};

TutorialAtBoot RouletteStepRunning() {
    namespace ids = game::Constants::Tutorial;
    return {.finished = {ids::MergeTutorialId, ids::BuyUnitTutorialId, ids::BuyPlanetTutorialId,
                         ids::StartMissionTutorialId},
            .started = ids::RouletteTutorialId,
            .step = 0};
}

game::PlanetController& Planet(BootedGame& game) { return game.Main().Universe()->CurrentPlanet(); }

// Two creatures out of their boxes on the first field: of one kind, or of two kinds.
void PutCreatures(BootedGame& game, bool pair) {
    game::PlanetController& planet = Planet(game);
    game::UnitController& a = planet.AddUnit(0);
    game::UnitController& b = planet.AddUnit(pair ? 0 : 1);
    for (game::UnitController* unit : {&a, &b})
        planet.GetEraControllerContainsUnitData(unit->Data().Id())->OpenBox(*unit);
}

void Boot(BootedGame& game, bool hintEnabled) {
    ASSERT_TRUE(game.StepUntilStarted());
    game.app.StepFrames(2);
    game.Main().SettingsStatesProvider()->States().SetMergeHintEnabled(hintEnabled);
}

bool HintDrawn(BootedGame& game) {
    const game::MergeHintView* view = game.OpenView<game::MergeHintView>();
    return view != nullptr && view->IsDrawn();
}

TEST(MergeHintTest, AppearsAfterTheIdleTimeOnlyWithAPairAndNothingInTheWay) {
    const HintCase cases[] = {
        {"a pair, idle long enough", TutorialAtBoot::Done(), true, true, HintCase::During::Nothing,
         6, true},
        {"a pair, not idle long enough", TutorialAtBoot::Done(), true, true,
         HintCase::During::Nothing, 4, false},
        {"no pair", TutorialAtBoot::Done(), true, false, HintCase::During::Nothing, 8, false},
        {"a tutorial step runs", RouletteStepRunning(), true, true, HintCase::During::Nothing, 8,
         false},
        {"a dialog is open", TutorialAtBoot::Done(), true, true, HintCase::During::Dialog, 8,
         false},
        {"a creature is held in a drag", TutorialAtBoot::Done(), true, true, HintCase::During::Drag,
         8, false},
        {"the setting is off", TutorialAtBoot::Done(), false, true, HintCase::During::Nothing, 8,
         false},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(c.name);
        BootedGame game(BootOptions{.tutorial = c.tutorial});
        Boot(game, c.hintEnabled);
        PutCreatures(game, c.pair);
        game.app.StepFrames(2);
        game::EraView& era = game.ShownEra();
        ASSERT_EQ(era.Units().size(), 2u);
        if (c.during == HintCase::During::Dialog) {
            game.Gui().ShowSettingsWindow();
            game.app.StepFrames(2);
            ASSERT_TRUE(game.Gui().HasDialogWindows());
        } else if (c.during == HintCase::During::Drag) {
            const engine::Vector2 from = game.Pixels(era.Units()[0]->Position());
            game.app.GetInput().InjectPointerDown(from);
            game.app.StepFrames(1);
            game.app.GetInput().InjectPointerMove(from + engine::Vector2{30, 10});
        }
        game.app.StepFrames(static_cast<int>(c.idleSeconds * FramesPerSecond));
        EXPECT_EQ(HintDrawn(game), c.hintShown);
    }
}

TEST(MergeHintTest, FollowsThePairAndGoesWithTheFirstTouch) {
    BootedGame game(BootOptions{.tutorial = TutorialAtBoot::Done()});
    Boot(game, true);
    PutCreatures(game, true);
    game.app.StepFrames(static_cast<int>(6 * FramesPerSecond));
    ASSERT_TRUE(HintDrawn(game));
    game.app.StepFrames(FramesPerSecond / 2);
    game.Screenshot("MergeHint", 0);  // for people to look at

    // A touch on the empty sky above the field withdraws the hint; it comes back after the
    // idle time again.
    const engine::Vector2 screen = game.app.GetScene().ScreenSize();
    game.Tap({screen.x * 0.5f, screen.y * 0.2f});
    EXPECT_FALSE(HintDrawn(game));
    game.app.StepFrames(static_cast<int>(4 * FramesPerSecond));
    EXPECT_FALSE(HintDrawn(game));
    game.app.StepFrames(static_cast<int>(2 * FramesPerSecond));
    EXPECT_TRUE(HintDrawn(game));

    // Merging the pair ends it: nothing is left to hint at.
    game::EraView& era = game.ShownEra();
    game::UnitView& target = *era.Units()[1];
    game.Drag(game.Pixels(era.Units()[0]->Position()),
              [&] { return game.Pixels(target.Position()); });
    ASSERT_GT(game.StepUntil([&] { return era.Units().size() == 1; }, 120), 0);
    game.app.StepFrames(static_cast<int>(7 * FramesPerSecond));
    EXPECT_FALSE(HintDrawn(game));
}

TEST(MergeHintTest, AFullFieldWithNothingToMergePointsAtTheShop) {
    BootedGame game(BootOptions{.tutorial = TutorialAtBoot::Done()});
    Boot(game, true);
    game::PlanetController& planet = Planet(game);
    // Far enough for the creatures button: one creature of each level is left on the field.
    testing_support::ReachLevel(game.app, game.Main(),
                                planet.Data().CreaturesButtonUnitLevelRequired());
    game::EraController& era = *planet.CurrentEra().Value();
    game::UnitController* first = nullptr;
    game::UnitController* second = nullptr;
    ASSERT_FALSE(game::MergeHintController::FindMergeablePair(planet, era, first, second));
    // Boxes still closed: the field is full and nothing on it can merge.
    while (era.CanSpawnUnit().Value()) planet.AddUnit(0);
    game.app.StepFrames(static_cast<int>(6 * FramesPerSecond));
    game::EraPanelView* panel = game.OpenView<game::EraPanelView>();
    ASSERT_NE(panel, nullptr);
    game.app.StepFrames(2);
    EXPECT_TRUE(panel->GetTutorialPanel().IsShown()) << "the pointer is on the creatures button";
    // The panel's layout is brought up to date by drawing; the pointer follows it the frame after.
    game.app.RenderFrame();
    game.app.StepFrames(1);
    EXPECT_TRUE(panel->GetTutorialPanel().HoleWorldRect().Contains(
        panel->CreaturesButton().GetNode().AttachedRectTransform()->WorldRect().Center()));
    game.Screenshot("MergeHintFullField", 0);
    const engine::Vector2 screen = game.app.GetScene().ScreenSize();
    game.Tap({screen.x * 0.5f, screen.y * 0.2f});
    EXPECT_FALSE(panel->GetTutorialPanel().IsPointing()) << "a touch withdraws it";
    EXPECT_FALSE(panel->GetTutorialPanel().IsShown());
}

}  // namespace
