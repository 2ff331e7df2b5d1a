/*
 * Plays the tutorial lessons through injected touches on a booted game, checking both the screen
 * and the progress written to the store. Tests that need earlier lessons out of the way save
 * branch progress before they first call Main(), then wait for the loader to go. Real merges raise
 * the player to the level where a lesson starts; the tests then follow the pointer from button to
 * window and finish the lesson with the touch it asks for. Most steps are followed by a few
 * stepped frames, because windows and pointers react over frames. Three tests end by reloading the
 * scene on the same store and checking that nothing is pointed at again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"
#include "game/app/MainController.h"
#include "game/data/Database.h"
#include "game/data/IMissionData.h"
#include "game/economy/CurrencyController.h"
#include "game/gui/GuiController.h"
#include "game/level/EggView.h"
#include "game/level/EraView.h"
#include "game/level/LevelSceneController.h"
#include "game/level/UnitView.h"
#include "game/missions/SelectMissionControl.h"
#include "game/screens/CreatureControl.h"
#include "game/screens/CreaturesWindowView.h"
#include "game/screens/EraPanelView.h"
#include "game/screens/NotificationButton.h"
#include "game/screens/PlanetControl.h"
#include "game/screens/UniverseWindow.h"
#include "game/states/PlanetState.h"
#include "game/states/PrefsProgressReadWriter.h"
#include "game/states/PrefsSettingsStatesProvider.h"
#include "game/states/SettingsStates.h"
#include "game/tutorial/TutorialConstants.h"
#include "game/tutorial/TutorialPanel.h"
#include "game/tutorial/TutorialPointerBob.h"
#include "game/tutorial/TutorialSpotlight.h"
#include "game/world/EraController.h"
#include "game/world/IEggTimerView.h"
#include "game/world/PlanetController.h"
#include "game/world/UniverseController.h"
#include "support/BootedGameTest.h"

namespace {

// A new player is taught the first merge on the real field, through injected touches.
class TutorialTest : public testing_support::BootedGameTest {
protected:
    // Looks the panel up on each call, so that a test can go on using it after ReloadScene without
    // holding a reference into the scene that was replaced.
    game::TutorialPanel& Panel() {
        game::TutorialPanel* panel = app.GetScene().FindComponent<game::TutorialPanel>();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    // The panel's layout is brought up to date first, as drawing a frame does.
    engine::Vector2 ButtonPixels(const engine::Node& button) {
        // A world rectangle is current once a frame has been drawn, so the centre is read after
        // the draw and then turned into the pixels that touches use.
        app.RenderFrame();
        return Pixels(button.AttachedRectTransform()->WorldRect().Center());
    }
    engine::Vector2 CatalogButtonPixels() {
        return ButtonPixels(EraPanel().CatalogButton().GetNode());
    }
    game::EraPanelView& EraPanel() { return *app.GetScene().FindComponent<game::EraPanelView>(); }
    bool DialogOpen() { return Main().GetGuiController()->HasDialogWindows(); }
    void CloseDialogs() {
        // At most 8 back presses with 20 frames each, so a window that ignores the back key ends
        // in a failed assertion instead of an endless loop. The ASSERT leaves just this helper:
        // the calling test runs on with the failure recorded.
        for (int i = 0; i < 8 && DialogOpen(); ++i) {
            app.GetInput().InjectBackKey();
            app.StepFrames(20);
        }
        ASSERT_FALSE(DialogOpen());
    }
    // Reads through a new reader on the store and not from the running game, so a match proves
    // that the progress was saved. Gives nullopt both when nothing is saved and when the branch
    // has no entry; if an id were listed twice, the later entry would win.
    std::optional<game::TutorialBranchProgress> SavedBranch(const char* id) {
        std::optional<game::TutorialBranchProgress> found;
        // The callback writes into a local that is returned on the next statement, so this relies
        // on LoadProgress calling it before it returns.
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
        // Each listed branch is saved at step 1 and Finished. Branches that are left out get no
        // entry at all, which is how a test leaves its own lesson open.
        game::TutorialProgress progress;
        for (const char* id : ids)
            progress.branches.push_back(
                {game::Guid::Parse(id), 1, game::TutorialBranchStatus::Finished});
        game::PrefsProgressReadWriter(store).SaveProgress(progress);
    }
    game::PlanetController& Planet() { return Main().Universe()->CurrentPlanet(); }
    // The planet's highest creature reaches the level (global index + 1), one merge a level.
    void ReachLevel(int level) {
        // Each round merges two of the highest creature, which opens the next index. For level 3
        // from index 0: 0 + 1 < 3 merges to index 1, 1 + 1 < 3 merges to index 2, and 2 + 1 < 3 is
        // false, so it stops. A level already reached does nothing.
        while (Planet().MaxOpenedUnitIndex().Value() + 1 < level) {
            // Read once before adding, so that both creatures are of the same kind and can merge.
            const int index = Planet().MaxOpenedUnitIndex().Value();
            game::UnitController& a = Planet().AddUnit(index);
            game::UnitController& b = Planet().AddUnit(index);
            // The era is found from the creature itself, since a high index can belong to a later
            // era than the first. Both boxes are opened before the pair is offered for merging.
            game::EraController& era = *Planet().GetEraControllerContainsUnitData(a.Data().Id());
            era.OpenBox(a);
            era.OpenBox(b);
            // Counted with both creatures already in the era. A merge within the era takes the
            // count from n to n - 1; one whose result lands in the next era takes it to n - 2.
            // Waiting for any drop covers both.
            const std::size_t before = era.Units().size();
            era.OfferCombine(a, b);
            StepUntil([&] { return era.Units().size() < before; }, 120);
            // A merge into a new kind can open a window, which is closed here so that it does not
            // lie over the field or the buttons used next.
            CloseDialogs();
        }
    }
    // True when the panel is shown and the centre of the button lies inside its hole. A hidden
    // panel counts as a miss, whatever its hole rectangle holds. The edges of the button are not
    // compared.
    bool HoleHolds(const engine::Node& button) {
        app.RenderFrame();
        return Panel().IsShown() && Panel().HoleWorldRect().Contains(
                                        button.AttachedRectTransform()->WorldRect().Center());
    }
    // These branches behind the player and `started` waiting at its first step.
    void SaveStarted(std::initializer_list<const char*> finished, const char* started) {
        // The finished branches are saved as in SaveFinished, and the started one follows at step
        // 0, as a game that was left in the middle of the lesson would have it.
        game::TutorialProgress progress;
        for (const char* id : finished)
            progress.branches.push_back(
                {game::Guid::Parse(id), 1, game::TutorialBranchStatus::Finished});
        progress.branches.push_back(
            {game::Guid::Parse(started), 0, game::TutorialBranchStatus::Started});
        game::PrefsProgressReadWriter(store).SaveProgress(progress);
    }
    using BootedGameTest::Tap;
    // Without the using-declaration above, this overload would hide the base class's Tap on
    // pixels, which it calls itself.
    void Tap(const engine::Node& control) { Tap(ButtonPixels(control)); }
    // A point across `control` at `across` of its width, half-way up.
    engine::Vector2 PixelsIn(const engine::Node& control, float across) {
        // With a rectangle from x = 100 and 200 wide, 0.25 gives x = 150; 0 is the left edge and 1
        // the right.
        app.RenderFrame();
        const engine::Rect rect = control.AttachedRectTransform()->WorldRect();
        return Pixels({rect.x + rect.width * across, rect.Center().y});
    }
    // Whether a touch on `control` would land on a tutorial's dim instead.
    bool Covered(const engine::Node& control, float across = 0.5f) {
        // Asks for the topmost graphic at that one point and looks for a spotlight on its direct
        // parent. A point that hits no graphic counts as not covered, and another point of the
        // same control may give another answer.
        const engine::Graphic* top =
            engine::UiRaycaster::TopGraphic(app.GetScene(), PixelsIn(control, across));
        return top != nullptr && top->GetNode().Parent() != nullptr &&
               top->GetNode().Parent()->GetComponent<game::TutorialSpotlight>() != nullptr;
    }
    // Gives the first component whose node is active with all its parents, or null when there is
    // none, so a window that exists but is hidden is passed over.
    template <typename T>
    T* Shown() {
        for (T* component : app.GetScene().FindComponents<T>())
            if (component->GetNode().ActiveInHierarchy()) return component;
        return nullptr;
    }
    game::UniverseWindow* Map() { return Shown<game::UniverseWindow>(); }
    // Waits for the pointer over the field and touches the middle of its hole.
    void TapWhereThePointerShows() {
        // Waits up to 600 frames, about ten seconds at 60 frames a second.
        ASSERT_GT(StepUntil([&] { return Panel().IsShown(); }, 60 * 10), 0);
        // A player's look first: the field's draw order is settled by then.
        app.StepFrames(30);
        // The hole is read after the wait, so the touch goes to where it is now and not to where
        // it first appeared.
        Tap(Pixels(Panel().HoleWorldRect().Center()));
    }
};

TEST_F(TutorialTest, ANewPlayerHatchesTwoEggsAndMergesThemAsShownAndIsNotTaughtAgain) {
    game::MainController& main = Main();
    // A null loader marks the end of loading; the era and its views are asked for after that.
    ASSERT_GT(StepUntil([&] { return main.Loader() == nullptr; }), 0);
    game::EraView& era = ShownEra();
    ASSERT_GT(StepUntil([&] { return Panel().IsShown(); }, 60 * 10), 0) << "the egg is pointed at";
    EXPECT_EQ(SavedMergeStatus(), game::TutorialBranchStatus::Started);
    // For people to look at: a frame drawn lays the screen out, the next one shows it settled.
    app.RenderFrame();
    Screenshot("TutorialEggStep", 1);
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
    // The first egg is gone and the second has arrived, so the count is one again and not two.
    ASSERT_EQ(era.Eggs().size(), 1u);
    TapWhereThePointerShows();
    ASSERT_EQ(era.Units().size(), 2u) << "the second egg hatched";

    // The hint now carries one creature to the other: drag along the same way.
    ASSERT_GT(StepUntil([&] { return Panel().IsShown(); }, 60), 0);
    // These references are for use up to the drag: the merge takes two units to one, so they must
    // not be read after it.
    game::UnitView& dragged = *era.Units()[0];
    game::UnitView& target = *era.Units()[1];
    // In the merge step the hole spans both creatures, unlike the egg steps, where its middle is
    // the egg to touch.
    EXPECT_TRUE(Panel().HoleWorldRect().Contains(dragged.Position()));
    EXPECT_TRUE(Panel().HoleWorldRect().Contains(target.Position()));
    Screenshot("TutorialMergeStep", 50);  // the picture half-way over
    // The start is a fixed point, while the end is passed as a function so that the target's
    // position can be read during the drag.
    Drag(Pixels(dragged.Position()), [&] { return Pixels(target.Position()); });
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
    // The same tap that opened nothing during the lesson. That it works now shows that the guard
    // had stopped it, and not a wrong position.
    Tap(CatalogButtonPixels());
    app.StepFrames(2);
    EXPECT_TRUE(DialogOpen());

    // A restart on the same store does not teach the merge again.
    app.ReloadScene();
    // One frame runs before Main() is asked for again; the controller, era and views from before
    // the reload are not used past this point.
    app.StepFrames(1);
    game::MainController* restarted = &Main();
    ASSERT_GT(StepUntil([&] { return restarted->Loader() == nullptr; }), 0);
    // Three seconds give a repeated lesson time to show its pointer before its absence is checked.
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
    // The level comes from the planet's data, so the test follows a change of balance without
    // being edited.
    const int shopLevel = Planet().Data().CreaturesButtonUnitLevelRequired();
    ReachLevel(shopLevel);
    ASSERT_EQ(SavedBranch(ids::BuyUnitTutorialId)->status, game::TutorialBranchStatus::Started);

    // Too few coins: the pointer asks for a creature to be tapped.
    game::CurrencyController& currency = *main.GetCurrencyController();
    // Adding the negated balance brings it to exactly zero, whatever the merges have earned: 350 +
    // (-350) = 0.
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
    const auto pointedRow = [&]() -> game::CreatureControl* {
        game::CreatureControl* found = nullptr;
        int pointed = 0;
        for (game::CreatureControl* row : app.GetScene().FindComponents<game::CreatureControl>()) {
            if (!row->GetNode().ActiveInHierarchy() || !row->TutorialPointer().ActiveSelf())
                continue;
            ++pointed;
            found = row;
        }
        EXPECT_LE(pointed, 1);
        return found;
    };
    app.StepFrames(2);
    game::CreatureControl* row = pointedRow();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->RowIndex(), 0u);
    Screenshots("TutorialShopPriceStep", {"ja", "en"}, 0);

    // Only the coin price and the close button answer meanwhile: the crystal price is dimmed.
    const std::string cheapest = *Planet().GetUnitId(0);
    // Crystals are granted first, so that the unchanged balance after the tap speaks for the dim
    // and not for an empty purse. The balance to compare with is read after the grant.
    currency.CurrencyDelta({game::CurrencyKeys::Hard, game::BigInteger(1000)});
    const game::BigInteger hard = currency.HardCurrency().Value();
    const engine::Node& hardPrice = *row->GetNode().Find("Prices/Hard");
    ASSERT_TRUE(Shown<game::TutorialSpotlight>()->IsShown());
    // Its left part: the hand on the coin price reaches over its right end.
    EXPECT_TRUE(Covered(hardPrice, 0.25f));
    Tap(PixelsIn(hardPrice, 0.25f));
    app.StepFrames(2);
    EXPECT_EQ(currency.HardCurrency().Value(), hard) << "the crystal price is out of reach";
    EXPECT_EQ(Planet().State().GetUnitTotalBuyedCount(cheapest), 0);
    game::CreaturesWindowView& shop = *Shown<game::CreaturesWindowView>();
    const engine::Node& close = *shop.GetNode().Find("Panel/Close");
    EXPECT_FALSE(Covered(close));
    EXPECT_FALSE(Covered(row->SoftCurrencyPriceButton()));

    // Closed without buying, the lesson waits; the shop opens again with the same hand.
    Tap(close);
    app.StepFrames(20);
    ASSERT_FALSE(DialogOpen()) << "the close button works";
    EXPECT_EQ(SavedBranch(ids::BuyUnitTutorialId)->status, game::TutorialBranchStatus::Started);
    ASSERT_TRUE(HoleHolds(EraPanel().CreaturesButton().GetNode()));
    Tap(EraPanel().CreaturesButton().GetNode());
    app.StepFrames(40);  // the shop has opened
    // Looked up again because the shop was closed and reopened; the row found on the first visit
    // may no longer be on screen.
    row = pointedRow();
    ASSERT_NE(row, nullptr);
    Tap(row->SoftCurrencyPriceButton());
    // The saved status is checked straight after the tap, while the spotlight gets two more frames
    // to go away.
    EXPECT_EQ(SavedBranch(ids::BuyUnitTutorialId)->status, game::TutorialBranchStatus::Finished);
    EXPECT_EQ(Planet().State().GetUnitTotalBuyedCount(cheapest), 1);
    app.StepFrames(2);
    // Checked before the dialogs are closed, because Shown gives a component only while its node
    // is active.
    EXPECT_FALSE(Shown<game::TutorialSpotlight>()->IsShown()) << "the whole shop is usable";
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
    // No pointer may show for 600 frames, and then it has up to 720 more, so the lesson has to
    // speak up between roughly 10 and 22 seconds.
    app.StepFrames(60 * 10);
    EXPECT_FALSE(Panel().IsShown()) << "the player looks around first";
    ASSERT_GT(StepUntil([&] { return HoleHolds(rouletteButton); }, 60 * 12), 0);

    Screenshots("TutorialRouletteButtonStep", {"ja", "en"}, 0);

    Tap(ButtonPixels(rouletteButton));
    app.StepFrames(30);
    ASSERT_TRUE(DialogOpen()) << "the roulette opened";
    EXPECT_EQ(SavedBranch(ids::RouletteTutorialId)->step, 1);
    // Picks the hint by its node name among the bobbing pointers and skips destroyed nodes, so
    // that a window already closed is not taken for the open one. The caller checks separately
    // whether the hint is active.
    const auto spinHint = [&]() -> engine::Node* {
        for (game::TutorialPointerBob* bob :
             app.GetScene().FindComponents<game::TutorialPointerBob>(true))
            if (bob->GetNode().Name() == "StartSpinningTutorial" && !bob->GetNode().IsDestroyed())
                return &bob->GetNode();
        return nullptr;
    };
    engine::Node* hint = spinHint();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->ActiveInHierarchy()) << "the hand shows on the spin button";
    Screenshots("TutorialSpinStep", {"ja", "en"}, 0);

    // The rest of the machine is dimmed and out of reach; the spin and close buttons are not.
    engine::Node& machine = *hint->Parent()->Parent();
    EXPECT_TRUE(Covered(*machine.Find("ReelWindow")));
    EXPECT_TRUE(Covered(*machine.Find("SpinCounter")));
    EXPECT_FALSE(Covered(*hint->Parent()));
    EXPECT_FALSE(Covered(*machine.Find("Close")));

    // Closed before spinning, the lesson waits for the next visit.
    Tap(*machine.Find("Close"));
    app.StepFrames(30);
    ASSERT_FALSE(DialogOpen()) << "the close button works";
    EXPECT_EQ(SavedBranch(ids::RouletteTutorialId)->status, game::TutorialBranchStatus::Started);
    Tap(ButtonPixels(rouletteButton));
    app.StepFrames(30);
    ASSERT_TRUE(DialogOpen());
    // The reopened roulette is searched afresh, since the hint from the first visit went with the
    // closed window.
    hint = spinHint();
    ASSERT_NE(hint, nullptr);
    ASSERT_TRUE(hint->ActiveInHierarchy());

    Tap(ButtonPixels(*hint->Parent()));
    app.StepFrames(2);
    EXPECT_EQ(SavedBranch(ids::RouletteTutorialId)->status, game::TutorialBranchStatus::Finished);
    EXPECT_FALSE(hint->ActiveInHierarchy());
    EXPECT_FALSE(Covered(*hint->Parent()->Parent()->Find("ReelWindow")));
}

TEST_F(TutorialTest, TheFirstPlanetIsBoughtWhereTheMapPointsAndIsNotTaughtAgain) {
    namespace ids = game::Constants::Tutorial;
    // The final creature of the first planet started the lesson in an earlier game.
    SaveStarted({ids::MergeTutorialId, ids::BuyUnitTutorialId, ids::RouletteTutorialId,
                 ids::StartMissionTutorialId},
                ids::BuyPlanetTutorialId);
    game::MainController& main = Main();
    ASSERT_GT(StepUntil([&] { return main.Loader() == nullptr; }), 0);
    // The branch is already started in the store, but its pointer is expected once the creature
    // level that the map button requires is reached.
    ReachLevel(Planet().Data().MapButtonUnitLevelRequired());
    const engine::Node& mapButton = EraPanel().MapButton().GetNode();
    ASSERT_GT(StepUntil([&] { return HoleHolds(mapButton); }, 60), 0) << "the map is pointed at";
    Screenshots("TutorialMapStep", {"ja", "en"}, 0);

    Tap(mapButton);
    app.StepFrames(20);
    ASSERT_NE(Map(), nullptr) << "the map opened";
    EXPECT_FALSE(Panel().IsShown()) << "the hand over the map button steps aside for the map";
    // The hand is on one planet: the first in the map's order the player does not own.
    const game::PlanetData* firstUnowned = nullptr;
    for (const game::PlanetData& data : main.GetDatabase()->PlanetsData().PlanetDatas())
        if (firstUnowned == nullptr && main.Universe()->GetPlanetController(data.Id()) == nullptr)
            firstUnowned = &data;
    ASSERT_NE(firstUnowned, nullptr);
    game::CurrencyController& currency = *main.GetCurrencyController();
    // The full price is added on top of the balance, so it suffices whatever was there: with 20
    // coins and a price of 500 the player has 520.
    currency.CurrencyDelta({game::CurrencyKeys::Soft, firstUnowned->Price().Value});
    app.StepFrames(2);
    // All pointed controls are gathered, so that a second hand on the map would fail the count
    // instead of going unnoticed.
    std::vector<game::PlanetControl*> pointed;
    for (game::PlanetControl* control : app.GetScene().FindComponents<game::PlanetControl>())
        if (control->GetNode().Find("PlanetGroup/Tutorial")->ActiveInHierarchy())
            pointed.push_back(control);
    ASSERT_EQ(pointed.size(), 1u);
    Screenshots("TutorialPlanetStep", {"ja", "en"}, 0);

    Tap(*pointed.front()->GetNode().Find("PlanetGroup/Button"));
    app.StepFrames(2);
    ASSERT_NE(main.Universe()->GetPlanetController(firstUnowned->Id()), nullptr)
        << "the pointed planet is the one bought";
    EXPECT_EQ(SavedBranch(ids::BuyPlanetTutorialId)->status, game::TutorialBranchStatus::Finished);
    EXPECT_FALSE(pointed.front()->GetNode().Find("PlanetGroup/Tutorial")->ActiveInHierarchy());

    app.ReloadScene();
    app.StepFrames(1);
    game::MainController* restarted = &Main();
    ASSERT_GT(StepUntil([&] { return restarted->Loader() == nullptr; }), 0);
    app.StepFrames(60 * 2);
    EXPECT_FALSE(Panel().IsPointing()) << "not taught again";
}

TEST_F(TutorialTest, TheFirstMissionIsTheTutorialOneChosenFromTheMapAndIsNotTaughtAgain) {
    namespace ids = game::Constants::Tutorial;
    SaveFinished({ids::MergeTutorialId, ids::BuyUnitTutorialId, ids::RouletteTutorialId,
                  ids::BuyPlanetTutorialId});
    game::MainController& main = Main();
    ASSERT_GT(StepUntil([&] { return main.Loader() == nullptr; }), 0);
    const int missionsLevel = main.GetDatabase()->MissionsData().OpenedCreatureLevelRequired();
    // Stops one level short to check the boundary: if missions open at level 8, the branch is
    // still NotStarted at 7, and the single merge to 8 starts it.
    ReachLevel(missionsLevel - 1);
    EXPECT_EQ(SavedBranch(ids::StartMissionTutorialId)->status,
              game::TutorialBranchStatus::NotStarted);
    ReachLevel(missionsLevel);
    ASSERT_EQ(SavedBranch(ids::StartMissionTutorialId)->status, game::TutorialBranchStatus::Started)
        << "the missions' level starts the lesson";
    const engine::Node& mapButton = EraPanel().MapButton().GetNode();
    ASSERT_GT(StepUntil([&] { return HoleHolds(mapButton); }, 60), 0);

    Tap(mapButton);
    app.StepFrames(20);
    ASSERT_NE(Map(), nullptr);
    engine::Node& missions = *Map()->GetNode().Find("Safe/Header/Missions");
    ASSERT_TRUE(missions.Find("StartMissionTutorial")->ActiveInHierarchy());
    Screenshots("TutorialMissionsButtonStep", {"ja", "en"}, 0);

    Tap(missions);
    app.StepFrames(20);
    // Active cards that are not destroyed are gathered, so that leftovers of a rebuilt list do not
    // spoil the count of one.
    std::vector<game::SelectMissionControl*> cards;
    for (game::SelectMissionControl* card :
         app.GetScene().FindComponents<game::SelectMissionControl>())
        if (card->GetNode().ActiveInHierarchy() && !card->GetNode().IsDestroyed())
            cards.push_back(card);
    ASSERT_EQ(cards.size(), 1u) << "only the tutorial mission is offered";
    EXPECT_TRUE(cards.front()->GetNode().Find("TutorialPointer")->ActiveInHierarchy());
    Screenshots("TutorialMissionListStep", {"ja", "en"}, 0);

    Tap(*cards.front()->GetNode().Find("Start"));
    app.StepFrames(2);
    EXPECT_EQ(SavedBranch(ids::StartMissionTutorialId)->status,
              game::TutorialBranchStatus::Finished);
    const std::string tutorialMission = main.GetDatabase()->MissionsData().TutorialMission()->Id();
    // Searches the saved text for the mission's id, which depends on the id being written as it
    // stands but not on the rest of the format.
    EXPECT_NE(store.GetString("MissionsStates")->find(tutorialMission), std::string::npos)
        << "the tutorial mission runs";

    app.ReloadScene();
    app.StepFrames(1);
    game::MainController* restarted = &Main();
    ASSERT_GT(StepUntil([&] { return restarted->Loader() == nullptr; }), 0);
    app.StepFrames(60 * 2);
    EXPECT_FALSE(Panel().IsPointing()) << "not taught again";
}

}  // namespace
