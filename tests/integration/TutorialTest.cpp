#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/app/MainController.h"
#include "game/data/Database.h"
#include "game/economy/CurrencyController.h"
#include "game/gui/GuiController.h"
#include "game/level/EggView.h"
#include "game/level/EraView.h"
#include "game/level/LevelSceneController.h"
#include "game/level/UnitView.h"
#include "game/screens/CreatureControl.h"
#include "game/screens/EraPanelView.h"
#include "game/screens/NotificationButton.h"
#include "game/states/PrefsProgressReadWriter.h"
#include "game/tutorial/TutorialConstants.h"
#include "game/tutorial/TutorialPanel.h"
#include "game/tutorial/TutorialPointerBob.h"
#include "game/world/EraController.h"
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
    // The panel's layout is brought up to date first, as drawing a frame does.
    engine::Vector2 ButtonPixels(const engine::Node& button) {
        app.RenderFrame();
        return Pixels(button.AttachedRectTransform()->WorldRect().Center());
    }
    engine::Vector2 CatalogButtonPixels() {
        return ButtonPixels(EraPanel().CatalogButton().GetNode());
    }
    game::EraPanelView& EraPanel() { return *app.GetScene().FindComponent<game::EraPanelView>(); }
    bool DialogOpen() { return Main().GetGuiController()->HasDialogWindows(); }
    void CloseDialogs() {
        for (int i = 0; i < 8 && DialogOpen(); ++i) {
            app.GetInput().InjectBackKey();
            app.StepFrames(20);
        }
        ASSERT_FALSE(DialogOpen());
    }
    std::optional<game::TutorialBranchProgress> SavedBranch(const char* id) {
        std::optional<game::TutorialBranchProgress> found;
        game::PrefsProgressReadWriter(store).LoadProgress(
            [&](std::optional<game::TutorialProgress> progress) {
                if (!progress) return;
                for (const game::TutorialBranchProgress& entry : progress->branches)
                    if (entry.id == game::Guid::Parse(id)) found = entry;
            });
        return found;
    }
    std::optional<game::TutorialBranchStatus> SavedMergeStatus() {
        const auto merge = SavedBranch(game::Constants::Tutorial::MergeTutorialId);
        return merge ? std::optional(merge->status) : std::nullopt;
    }
    // Saved before the start-up reads it: these branches are behind the player.
    void SaveFinished(std::initializer_list<const char*> ids) {
        game::TutorialProgress progress;
        for (const char* id : ids)
            progress.branches.push_back(
                {game::Guid::Parse(id), 1, game::TutorialBranchStatus::Finished});
        game::PrefsProgressReadWriter(store).SaveProgress(progress);
    }
    game::PlanetController& Planet() { return Main().Universe()->CurrentPlanet(); }
    // The planet's highest creature reaches the level (global index + 1), one merge a level.
    void ReachLevel(int level) {
        while (Planet().MaxOpenedUnitIndex().Value() + 1 < level) {
            const int index = Planet().MaxOpenedUnitIndex().Value();
            game::UnitController& a = Planet().AddUnit(index);
            game::UnitController& b = Planet().AddUnit(index);
            game::EraController& era = *Planet().GetEraControllerContainsUnitData(a.Data().Id());
            era.OpenBox(a);
            era.OpenBox(b);
            const std::size_t before = era.Units().size();
            era.OfferCombine(a, b);
            StepUntil([&] { return era.Units().size() < before; }, 120);
            CloseDialogs();
        }
    }
    bool HoleHolds(const engine::Node& button) {
        app.RenderFrame();
        return Panel().IsShown() && Panel().HoleWorldRect().Contains(
                                        button.AttachedRectTransform()->WorldRect().Center());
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
    app.RenderFrame();  // for people to look at
    app.SaveScreenshot(std::string(HATCHVERSE_TEST_WORK_DIR) + "/TutorialEggStep.png");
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
    app.StepFrames(50);  // the picture half-way over
    app.RenderFrame();
    app.SaveScreenshot(std::string(HATCHVERSE_TEST_WORK_DIR) + "/TutorialMergeStep.png");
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

TEST_F(TutorialTest, TheFirstPurchaseLeadsToCoinsFirstThenToTheShopAndEndsWithACreatureBought) {
    namespace ids = game::Constants::Tutorial;
    SaveFinished({ids::MergeTutorialId});
    game::MainController& main = Main();
    ASSERT_GT(StepUntil([&] { return main.Loader() == nullptr; }), 0);
    EXPECT_FALSE(Panel().IsPointing()) << "nothing is taught below the shop's level";
    const int shopLevel = Planet().Data().CreaturesButtonUnitLevelRequired();
    ReachLevel(shopLevel);
    ASSERT_EQ(SavedBranch(ids::BuyUnitTutorialId)->status, game::TutorialBranchStatus::Started);

    // Too few coins: the pointer asks for a creature to be tapped.
    game::CurrencyController& currency = *main.GetCurrencyController();
    currency.CurrencyDelta({game::CurrencyKeys::Soft, -currency.SoftCurrency().Value()});
    app.StepFrames(2);
    ASSERT_TRUE(Panel().IsShown());
    const game::EraController& first = *Planet().EraControllers().Value().front();
    EXPECT_FALSE(HoleHolds(EraPanel().CreaturesButton().GetNode()));
    ASSERT_FALSE(first.Units().empty());

    // Enough coins: the pointer moves to the shop's button, which opens the shop.
    currency.CurrencyDelta({game::CurrencyKeys::Soft, game::BigInteger(1000000)});
    app.StepFrames(2);
    ASSERT_TRUE(HoleHolds(EraPanel().CreaturesButton().GetNode()));
    Tap(ButtonPixels(EraPanel().CreaturesButton().GetNode()));
    app.StepFrames(10);
    ASSERT_TRUE(DialogOpen()) << "the shop opened";
    EXPECT_FALSE(Panel().IsShown()) << "the pointer steps aside for the shop";
    // The hand shows on one coin price, the first creature's: that is what gets bought.
    engine::Node* soft = nullptr;
    int pointed = 0;
    for (game::CreatureControl* row : app.GetScene().FindComponents<game::CreatureControl>()) {
        engine::Node* hand = row->GetNode().Find("Prices/Soft/BuyTutorial");
        if (hand == nullptr || !hand->ActiveInHierarchy()) continue;
        ++pointed;
        soft = row->GetNode().Find("Prices/Soft");
    }
    EXPECT_EQ(pointed, 1);
    ASSERT_NE(soft, nullptr);
    soft->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(SavedBranch(ids::BuyUnitTutorialId)->status, game::TutorialBranchStatus::Finished);
    CloseDialogs();
    app.StepFrames(2);
    EXPECT_FALSE(Panel().IsPointing());
}

TEST_F(TutorialTest, TheRouletteIsPointedOutAfterAWhileAndTheFirstSpinEndsTheLesson) {
    namespace ids = game::Constants::Tutorial;
    SaveFinished({ids::MergeTutorialId, ids::BuyUnitTutorialId});
    game::MainController& main = Main();
    ASSERT_GT(StepUntil([&] { return main.Loader() == nullptr; }), 0);
    ReachLevel(main.GetDatabase()->RouletteData().UnitLevelRequired());
    ASSERT_EQ(SavedBranch(ids::RouletteTutorialId)->status, game::TutorialBranchStatus::Started);
    const engine::Node& rouletteButton = EraPanel().RouletteButton().GetNode();
    app.StepFrames(60 * 10);
    EXPECT_FALSE(Panel().IsShown()) << "the player looks around first";
    ASSERT_GT(StepUntil([&] { return HoleHolds(rouletteButton); }, 60 * 12), 0);

    Tap(ButtonPixels(rouletteButton));
    app.StepFrames(30);
    ASSERT_TRUE(DialogOpen()) << "the roulette opened";
    EXPECT_EQ(SavedBranch(ids::RouletteTutorialId)->step, 1);
    engine::Node* hint = nullptr;
    for (game::TutorialPointerBob* bob :
         app.GetScene().FindComponents<game::TutorialPointerBob>(true))
        if (bob->GetNode().Name() == "StartSpinningTutorial") hint = &bob->GetNode();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->ActiveInHierarchy()) << "the hand shows on the spin button";

    Tap(ButtonPixels(*hint->Parent()));
    app.StepFrames(2);
    EXPECT_EQ(SavedBranch(ids::RouletteTutorialId)->status, game::TutorialBranchStatus::Finished);
    EXPECT_FALSE(hint->ActiveInHierarchy());
}

}  // namespace
