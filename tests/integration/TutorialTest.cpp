#include <gtest/gtest.h>

#include <optional>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/app/MainController.h"
#include "game/gui/GuiController.h"
#include "game/level/EggView.h"
#include "game/level/EraView.h"
#include "game/level/LevelSceneController.h"
#include "game/level/UnitView.h"
#include "game/screens/EraPanelView.h"
#include "game/screens/NotificationButton.h"
#include "game/states/PrefsProgressReadWriter.h"
#include "game/tutorial/TutorialConstants.h"
#include "game/tutorial/TutorialPanel.h"
#include "game/world/IEggTimerView.h"
#include "game/world/PlanetController.h"
#include "game/world/UniverseController.h"
#include "support/BootedGameTest.h"

namespace {

// A new player is taught the first merge on the real field, through injected touches.
class TutorialTest : public testing_support::BootedGameTest {
protected:
    game::TutorialPanel& Panel() {
        game::TutorialPanel* panel = app.GetScene().FindComponent<game::TutorialPanel>();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    game::EraView& ShownEra() {
        game::LevelSceneController* level =
            app.GetScene().FindComponent<game::LevelSceneController>();
        return level->EraViewAt(0).IsShown() ? level->EraViewAt(0) : level->EraViewAt(1);
    }
    engine::Vector2 Pixels(engine::Vector2 world) {
        const game::RelativeScreenPosition relative =
            app.GetScene().FindComponent<game::LevelSceneController>()->GetScreenRelativePosition(
                world);
        const engine::Vector2 screen = app.GetScene().ScreenSize();
        return {relative.x * screen.x, relative.y * screen.y};
    }
    void Tap(engine::Vector2 pixels) {
        app.GetInput().InjectPointerDown(pixels);
        app.StepFrames(1);
        app.GetInput().InjectPointerUp(pixels);
        app.StepFrames(1);
    }
    engine::Vector2 CatalogButtonPixels() {
        game::EraPanelView* panel = app.GetScene().FindComponent<game::EraPanelView>();
        return Pixels(
            panel->CatalogButton().GetNode().AttachedRectTransform()->WorldRect().Center());
    }
    bool DialogOpen() { return Main().GetGuiController()->HasDialogWindows(); }
    std::optional<game::TutorialBranchStatus> SavedMergeStatus() {
        std::optional<game::TutorialBranchStatus> status;
        game::PrefsProgressReadWriter(store).LoadProgress(
            [&](std::optional<game::TutorialProgress> progress) {
                if (!progress) return;
                for (const game::TutorialBranchProgress& entry : progress->branches)
                    if (entry.id == game::Guid::Parse(game::Constants::Tutorial::MergeTutorialId))
                        status = entry.status;
            });
        return status;
    }
    // Waits for the pointer over the field and touches the middle of its hole.
    void TapWhereThePointerShows() {
        ASSERT_GT(StepUntil([&] { return Panel().IsShown(); }, 60 * 10), 0);
        // A player's look first: the field's draw order is settled by then.
        app.StepFrames(30);
        Tap(Pixels(Panel().HoleWorldRect().Center()));
    }
};

TEST_F(TutorialTest, ANewPlayerHatchesTwoEggsAndMergesThemAsShownAndIsNotTaughtAgain) {
    game::MainController& main = Main();
    ASSERT_GT(StepUntil([&] { return main.Loader() == nullptr; }), 0);
    game::EraView& era = ShownEra();
    ASSERT_GT(StepUntil([&] { return Panel().IsShown(); }, 60 * 10), 0) << "the egg is pointed at";
    EXPECT_EQ(SavedMergeStatus(), game::TutorialBranchStatus::Started);
    EXPECT_TRUE(main.Universe()->CurrentPlanet().EggTimerView().Value()->IsFull())
        << "no egg comes on its own while the first ones are taught";

    // Everything but the pointed egg is out of reach while the step waits.
    Tap(CatalogButtonPixels());
    app.StepFrames(2);
    EXPECT_FALSE(DialogOpen()) << "the catalog button is behind the tutorial's guard";

    TapWhereThePointerShows();
    ASSERT_EQ(era.Units().size(), 1u) << "the first egg hatched";
    // The second egg falls in at once; the pointer shows again where it lands.
    app.StepFrames(1);
    ASSERT_EQ(era.Eggs().size(), 1u);
    TapWhereThePointerShows();
    ASSERT_EQ(era.Units().size(), 2u) << "the second egg hatched";

    // The hint now carries one creature to the other: drag along the same way.
    ASSERT_GT(StepUntil([&] { return Panel().IsShown(); }, 60), 0);
    game::UnitView& dragged = *era.Units()[0];
    game::UnitView& target = *era.Units()[1];
    EXPECT_TRUE(Panel().HoleWorldRect().Contains(dragged.Position()));
    EXPECT_TRUE(Panel().HoleWorldRect().Contains(target.Position()));
    const engine::Vector2 from = Pixels(dragged.Position());
    app.GetInput().InjectPointerDown(from);
    app.StepFrames(1);
    for (int step = 1; step <= 8; ++step) {
        const engine::Vector2 to = Pixels(target.Position());
        app.GetInput().InjectPointerMove(from + (to - from) * (static_cast<float>(step) / 8));
        app.StepFrames(1);
    }
    app.GetInput().InjectPointerUp(Pixels(target.Position()));
    ASSERT_GT(StepUntil([&] { return era.Units().size() == 1; }, 120), 0) << "the pair merged";

    EXPECT_FALSE(Panel().IsPointing());
    EXPECT_EQ(SavedMergeStatus(), game::TutorialBranchStatus::Finished);
    EXPECT_GT(main.Universe()->CurrentPlanet().EggTimerView().Value()->SpawnInterval(), 0.f)
        << "the eggs come on their timer again";

    // The guard is gone: once the new creature's window is closed the catalog opens.
    for (int i = 0; i < 6 && DialogOpen(); ++i) {
        app.GetInput().InjectBackKey();
        app.StepFrames(20);
    }
    ASSERT_FALSE(DialogOpen());
    Tap(CatalogButtonPixels());
    app.StepFrames(2);
    EXPECT_TRUE(DialogOpen());

    // A restart on the same store does not teach the merge again.
    app.ReloadScene();
    app.StepFrames(1);
    game::MainController* restarted = &Main();
    ASSERT_GT(StepUntil([&] { return restarted->Loader() == nullptr; }), 0);
    app.StepFrames(60 * 3);
    EXPECT_FALSE(Panel().IsPointing());
    EXPECT_FALSE(restarted->Universe()->CurrentPlanet().EggTimerView().Value()->IsFull());
}

}  // namespace
