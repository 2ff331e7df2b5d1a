/*
 * Boots a game with the tutorial finished and checks the main screens against the state of the
 * world behind them: balances, egg timer, panel buttons, era buttons, reward flights and
 * announcement windows. Tests mostly change the world through the controllers, step some frames,
 * then read labels and nodes from the views. Merge() is the basic move, and ReachLevel() repeats
 * it to unlock what a test needs. New creatures open dialogs, so a test closes them before it goes
 * on, or inspects them when they are its subject. Several tests also read the saved state from the
 * store.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/app/MainController.h"
#include "game/app/StartUpContext.h"
#include "game/data/Database.h"
#include "game/data/EraData.h"
#include "game/economy/BoosterController.h"
#include "game/economy/CurrencyController.h"
#include "game/economy/CurrencyFormater.h"
#include "game/gui/GuiController.h"
#include "game/level/EraView.h"
#include "game/level/UnitView.h"
#include "game/screens/AnnouncementWindows.h"
#include "game/screens/CountingAmountText.h"
#include "game/screens/EggTimerControl.h"
#include "game/screens/EraButtonControl.h"
#include "game/screens/EraPanelView.h"
#include "game/screens/FlyingPicturePanel.h"
#include "game/screens/NewEraButtonControl.h"
#include "game/screens/NewEraWindow.h"
#include "game/screens/NewUnitWindow.h"
#include "game/screens/NotificationButton.h"
#include "game/screens/PlanetWindows.h"
#include "game/screens/ProgressRewardView.h"
#include "game/screens/ScreenWindowSlots.h"
#include "game/screens/SelectEraControl.h"
#include "game/screens/SelectEraWindow.h"
#include "game/screens/TopPanelView.h"
#include "game/screens/UniverseWindowController.h"
#include "game/states/PlanetState.h"
#include "game/states/PrefsSettingsStatesProvider.h"
#include "game/states/UpgradeState.h"
#include "game/store/MarketWindow.h"
#include "game/world/EraController.h"
#include "game/world/PlanetController.h"
#include "game/world/SpawnCoordinateProvider.h"
#include "game/world/UniverseController.h"
#include "support/BootedGameTest.h"

namespace {

using game::BigInteger;
using game::CurrencyValue;

// The main screens in the booted game, driven as a player's merges drive them.
class MainScreensTest : public testing_support::BootedGameTest {
protected:
    MainScreensTest()
        : BootedGameTest(true, HATCHVERSE_TEST_WORK_DIR, std::nullopt, /*tutorialFinished=*/true) {
        // The loader goes away when start-up is over; a test that began earlier could find no
        // universe or panels to work with.
        EXPECT_GT(StepUntil([&] { return Main().Loader() == nullptr; }), 0) << "start-up ends";
    }

    game::PlanetController& Planet() { return Main().Universe()->CurrentPlanet(); }
    game::CurrencyController& Currencies() { return *Main().GetCurrencyController(); }
    // Uses the game's own formatter for the expected text, so the tests check which amount is
    // shown, not how amounts are written.
    std::string Formatted(const BigInteger& value) {
        return Main().Context()->economy.currencyFormater->Format(value);
    }
    // Lets every counter land on its amount.
    void StepSeconds(float seconds) { app.StepFrames(static_cast<int>(seconds * 60) + 1); }
    void CloseDialogs() {
        // The limit of six presses keeps a dialog that ignores the back key from looping forever;
        // the assertion then reports it.
        for (int i = 0; i < 6 && Main().GetGuiController()->HasDialogWindows(); ++i) PressBack();
        ASSERT_FALSE(Main().GetGuiController()->HasDialogWindows());
    }
    // Two creatures of the global index, merged on the era that holds them.
    void Merge(int globalIndex) {
        // Adding a creature to the planet does not put it on a field: its box has to be opened on
        // an era before it can be merged. The era is found from the creature's id, so the helper
        // works for indexes of later eras too.
        game::UnitController& a = Planet().AddUnit(globalIndex);
        game::UnitController& b = Planet().AddUnit(globalIndex);
        game::EraController& era = *Planet().GetEraControllerContainsUnitData(a.Data().Id());
        era.OpenBox(a);
        era.OpenBox(b);
        // A merge takes two creatures and leaves one, or none when the result belongs to another
        // era. Either way the count falls below this number, which is what the wait looks for, for
        // up to 120 steps.
        const std::size_t before = era.Units().size();
        era.OfferCombine(a, b);
        StepUntil([&] { return era.Units().size() < before; }, 120);
    }
    // The planet's highest creature reaches the level (global index + 1), one merge a level.
    void ReachLevel(int level) {
        // Levels count from 1 and indexes from 0. From index 0 to level 3 it merges index 0, then
        // index 1, and stops at index 2 because 2 + 1 is no longer below 3. A level already
        // reached causes no merge.
        while (Planet().MaxOpenedUnitIndex().Value() + 1 < level) {
            Merge(Planet().MaxOpenedUnitIndex().Value());
            CloseDialogs();
        }
    }
};

TEST_F(MainScreensTest, BalancesAndIncomeCountToEveryNewAmountFormatted) {
    game::TopPanelView* panel = OpenView<game::TopPanelView>();
    ASSERT_NE(panel, nullptr);
    const engine::Node& bar = *panel->GetNode().Find("Safe/Bar");
    EXPECT_EQ(Label(bar, "Soft/Amount"), Formatted(Currencies().SoftCurrency().Value()));
    EXPECT_EQ(Label(bar, "Hard/Amount"), Formatted(Currencies().HardCurrency().Value()));

    // The last step goes from 7 * 10^18 down to 42, so counting downwards is covered as well.
    const BigInteger amounts[] = {BigInteger(1500), BigInteger(987654321),
                                  BigInteger::Pow10(18) * BigInteger(7), BigInteger(42)};
    for (const BigInteger& amount : amounts) {
        // CurrencyDelta adds to the balance, so the difference to the wanted amount is passed:
        // going from 1500 to 42 means -1458.
        Currencies().CurrencyDelta({"Soft", amount - Currencies().SoftCurrency().Value()});
        Currencies().CurrencyDelta({"Hard", amount - Currencies().HardCurrency().Value()});
        // Eight frames are enough for the counter to have started and too few for it to have
        // finished; the full second after that lets it land.
        app.StepFrames(8);
        EXPECT_TRUE(panel->SoftCurrencyText().IsCounting()) << "counts, does not jump";
        StepSeconds(1);
        EXPECT_EQ(Label(bar, "Soft/Amount"), Formatted(amount));
        EXPECT_EQ(Label(bar, "Hard/Amount"), Formatted(amount));
    }

    // Creatures on the field earn every second: the income follows, then the language.
    Merge(0);
    CloseDialogs();
    // Recalculates the income at once, so that the value read next already includes the merged
    // creature.
    Currencies().UpdateMoneyIncome();
    const BigInteger income = Currencies().SoftCurrencyIncome().Value();
    ASSERT_GT(income, BigInteger(0));
    StepSeconds(1);
    EXPECT_EQ(Label(bar, "Income/Amount"), Formatted(income) + "/s");
    // No frame is stepped before the next check, so the label has to change within this call.
    Main().SettingsStatesProvider()->States().SetSelectedLanguage("ru");
    EXPECT_EQ(Label(bar, "Income/Amount"), Formatted(income) + "/с");
}

TEST_F(MainScreensTest, TheEggTimerSaysFullWhileTheFirstFieldHasNoRoomAndCountsAgainAfter) {
    game::EraPanelView* panel = OpenView<game::EraPanelView>();
    ASSERT_NE(panel, nullptr);
    const engine::Node& timer = panel->TimerControl().GetNode();
    const auto text = [&] { return Label(timer, "Time"); };
    const auto progress = [&] {
        return timer.Find("Progress")->GetComponent<engine::Slider>()->Value();
    };
    app.StepFrames(2);
    ASSERT_FALSE(text().empty());
    // stoi throws on text that does not begin with a number, which tells a countdown from the word
    // "Full".
    EXPECT_NO_THROW((void)std::stoi(text())) << "whole seconds to the next egg: " << text();

    game::EraController& first = *Planet().EraControllers().Value().front();
    while (first.CanSpawnUnit().Value()) first.OpenBox(Planet().AddUnit(0));
    app.StepFrames(2);
    EXPECT_EQ(text(), "Full");
    EXPECT_FLOAT_EQ(progress(), 1.0f);
    Main().SettingsStatesProvider()->States().SetSelectedLanguage("ru");
    EXPECT_EQ(text(), "Мест нет") << "the full text follows the language at once";

    // One merge frees a place: the countdown comes back.
    const std::size_t before = first.Units().size();
    // The fill loop put creatures of index 0 on this field, so its first two can merge. The result
    // may open a window, hence the dialogs are closed before the timer is read.
    first.OfferCombine(*first.Units()[0], *first.Units()[1]);
    StepUntil([&] { return first.Units().size() < before; }, 120);
    CloseDialogs();
    app.StepFrames(2);
    EXPECT_NO_THROW((void)std::stoi(text())) << text();
    EXPECT_LT(progress(), 1.0f);
}

TEST_F(MainScreensTest, PanelButtonsUnlockAtTheirCreatureLevelsWithBadgesForWhatIsNew) {
    game::EraPanelView* panel = OpenView<game::EraPanelView>();
    ASSERT_NE(panel, nullptr);
    const game::Database& database = *Main().GetDatabase();
    // The first planet's authored levels: shop 5, upgrades 7, gold 8, boosters 10, map 12.
    struct Unlock {
        const char* name;
        game::NotificationButton& button;
        int level;
    };
    // The gold and roulette levels come from the database, but 5, 7, 10 and 12 are written out
    // here and have to follow the planet's data when it changes.
    const Unlock unlocks[] = {
        {"creatures", panel->CreaturesButton(), 5},
        {"upgrades", panel->UpgradesButton(), 7},
        {"more gold", panel->MoreGoldButton(), database.MoreGoldData().UnitLevelRequired()},
        {"boosters", panel->BoostersButton(), 10},
        {"map", panel->MapButton(), 12},
        {"roulette", panel->RouletteButton(), database.RouletteData().UnitLevelRequired()},
    };
    EXPECT_TRUE(panel->CatalogButton().IsVisible()) << "not gated";
    // All buttons are checked at all levels, so one that appears too early fails as well as one
    // that appears late: upgrades must be hidden at 6 and visible at 7. Level 13 goes one past the
    // highest written-out level.
    for (int level = 1; level <= 13; ++level) {
        ReachLevel(level);
        for (const Unlock& unlock : unlocks)
            EXPECT_EQ(unlock.button.IsVisible(), level >= unlock.level)
                << unlock.name << " at level " << level;
        if (level == 5) {
            // At level 5 the highest opened index is 4. The badge is expected while the offset is
            // smaller than that: an offset of 3 expects it, an offset of 4 does not.
            EXPECT_EQ(panel->CreaturesButton().HasNotification(),
                      database.UnitsData().AvailableForBuyingIndexOffset() < 4);
        }
    }
    panel->CreaturesButton().GetButton().Press();
    EXPECT_FALSE(panel->CreaturesButton().HasNotification()) << "opening it clears the badge";
    EXPECT_TRUE(panel->GetNode().Find("Safe/Eras")->ActiveSelf()) << "two eras: their buttons show";
    StepSeconds(2);
    app.RenderFrame();
    app.SaveScreenshot(std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / "MainScreen.png");

    // The boosters button opens the market scrolled to its boosters, not at its top.
    app.GetInput().InjectBackKey();
    StepSeconds(1);
    panel->BoostersButton().GetButton().Press();
    app.StepFrames(5);
    game::MarketWindow* market = OpenView<game::MarketWindow>();
    ASSERT_NE(market, nullptr);
    const engine::Rect viewport =
        engine::RectTransform::Of(*market->GetNode().Find("Panel/Scroll/Viewport"))->WorldRect();
    const engine::Rect boosters =
        engine::RectTransform::Of(*market->GetNode().Find("Panel/Scroll/Viewport/Content/Boosters"))
            ->WorldRect();
    // y grows upwards, so y + height is the top edge of a rectangle. The two tops may differ by at
    // most 2 units.
    EXPECT_NEAR(boosters.y + boosters.height, viewport.y + viewport.height, 2)
        << "the boosters' top at the top of the list";
}

TEST_F(MainScreensTest, CreaturesWanderAndEggsLandOnlyWhereNoSideButtonStands) {
    game::EraPanelView* panel = OpenView<game::EraPanelView>();
    ASSERT_NE(panel, nullptr);
    ReachLevel(13);  // roulette, catalog, VIP and more gold all stand at the sides
    StepSeconds(1);
    app.RenderFrame();
    const engine::Camera& camera = *app.GetScene().MainCamera();
    const engine::Vector2 screen = app.GetScene().ScreenSize();
    // Turns a world rectangle into screen pixels through its two opposite corners, so that field,
    // buttons and egg landings can be compared in one space.
    const auto onScreen = [&](engine::Rect world) {
        const engine::Vector3 low = camera.WorldToScreenPoint({world.x, world.y, 0});
        const engine::Vector3 high = camera.WorldToScreenPoint({world.XMax(), world.YMax(), 0});
        return engine::Rect::FromMinMax({low.x, low.y}, {high.x, high.y});
    };
    // The comparisons are strict, so rectangles that merely touch do not overlap: 0 to 10 and 10
    // to 20 are apart.
    const auto overlap = [](engine::Rect a, engine::Rect b) {
        return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
    };
    struct Side {
        const char* name;
        const game::NotificationButton& button;
        bool shown;  // at this level; VIP shows only where the store sells it
    };
    const Side sides[] = {{"roulette", panel->RouletteButton(), true},
                          {"catalog", panel->CatalogButton(), true},
                          {"VIP", panel->VipButton(), false},
                          {"more gold", panel->MoreGoldButton(), true}};
    game::EraView& era = ShownEra();
    const engine::Rect wander = onScreen(era.ConstraintArea());
    // Guards the checks below: an area shrunk to almost nothing would stay clear of the buttons
    // without proving anything.
    ASSERT_GT(wander.width * wander.height, screen.x * screen.y / 5) << "a field to play on";
    game::SpawnCoordinateProvider& landing =
        *app.GetScene().FindComponent<game::SpawnCoordinateProvider>();
    std::vector<engine::Vector2> landings;
    // One landing place proves little, so 300 are collected. They come as fractions of the screen:
    // 0.5 on a width of 540 is pixel 270.
    for (int i = 0; i < 300; ++i) {
        const game::RelativeScreenPosition at = landing.GetSpawnCoordinate();
        landings.push_back({at.x * screen.x, at.y * screen.y});
    }
    for (const Side& side : sides) {
        if (side.shown) {
            EXPECT_TRUE(side.button.IsVisible()) << side.name;
        }
        // A button not marked as shown may be visible or hidden. Hidden ones cover nothing and are
        // skipped, but a visible VIP button is tested like the rest.
        if (!side.button.IsVisible()) continue;
        const engine::Rect button =
            onScreen(side.button.GetButton().GetNode().AttachedRectTransform()->WorldRect());
        EXPECT_FALSE(overlap(wander, button)) << "creatures never walk under " << side.name;
        // An egg is about 66 pixels of a 540-wide screen: its middle stays a half away.
        const float half = 33 * screen.x / 540;
        // On a 1080-wide screen half is 66, so an egg at x 300 covers 234 to 366.
        for (const engine::Vector2 at : landings) {
            const engine::Rect egg{at.x - half, at.y - half, 2 * half, 2 * half};
            if (overlap(egg, button)) {
                ADD_FAILURE() << "an egg lands under " << side.name << " at (" << at.x << ", "
                              << at.y << ")";
                // One egg under a button is enough to fail; going on could report the same button
                // up to 300 times.
                break;
            }
        }
    }
    // A creature sent to the catalog's place stops above it.
    ASSERT_FALSE(era.Units().empty());
    // Stays in world units, unlike the button rectangles above, because the creature's target is
    // given in world space.
    const engine::Rect catalog =
        panel->CatalogButton().GetButton().GetNode().AttachedRectTransform()->WorldRect();
    game::UnitView& unit = *era.Units().front();
    const engine::Vector2 stop = unit.ClampedTarget(catalog.Center());
    EXPECT_GT(stop.y, catalog.Center().y);
}

TEST_F(MainScreensTest, EraButtonsAppearWithTheSecondEraAndSwitchTheField) {
    game::EraPanelView* panel = OpenView<game::EraPanelView>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->GetNode().Find("Safe/Eras")->ActiveSelf()) << "one era: no era buttons";
    // The size of the first era is also the index of the next era's first creature. With 10
    // creatures the indexes 0 to 9 belong to the first era, and level 11, index 10, opens the
    // second.
    const int ocean =
        static_cast<int>(Planet().EraControllers().Value().front()->Data().UnitDataIds().size());
    ReachLevel(ocean + 1);  // the next era opens and the field switches to it
    ASSERT_TRUE(panel->GetNode().Find("Safe/Eras")->ActiveSelf());
    std::vector<game::EraButtonControl*> buttons;
    for (game::EraButtonControl* button : panel->GetNode()
                                              .Find("Safe/Eras/Buttons")
                                              ->GetComponentsInChildren<game::EraButtonControl>())
        buttons.push_back(button);
    ASSERT_EQ(buttons.size(), 2u);
    // The controllers run from oldest to newest and the buttons the other way round, so controller
    // 1 belongs to button 0, and button 1 leads back to the first era.
    game::EraController* second = Planet().EraControllers().Value()[1];
    ASSERT_EQ(Planet().CurrentEra().Value(), second);
    EXPECT_TRUE(buttons[0]->IsSelected()) << "the newest era first, and on screen";
    EXPECT_FALSE(buttons[0]->GetButton().Interactable());
    EXPECT_FALSE(buttons[1]->IsSelected());

    buttons[1]->GetButton().Press();
    app.StepFrames(1);
    EXPECT_EQ(Planet().CurrentEra().Value(), Planet().EraControllers().Value().front());
    EXPECT_TRUE(buttons[1]->IsSelected());
    EXPECT_FALSE(buttons[0]->IsSelected());
}

// Two of the first era's last creature dragged together make the next era's first creature:
// its picture flies from where they met to that era's button, not from the field's middle.
TEST_F(MainScreensTest, ACreatureMadeForAnotherEraFliesFromWhereTheMergeWasToItsEraButton) {
    game::EraPanelView& panel = *OpenView<game::EraPanelView>();
    game::EraController& first = *Planet().EraControllers().Value().front();
    const int ocean = static_cast<int>(first.Data().UnitDataIds().size());
    ReachLevel(ocean + 1);
    std::vector<game::EraButtonControl*> buttons;
    for (game::EraButtonControl* button : panel.GetNode()
                                              .Find("Safe/Eras/Buttons")
                                              ->GetComponentsInChildren<game::EraButtonControl>())
        buttons.push_back(button);
    ASSERT_EQ(buttons.size(), 2u);
    app.RenderFrame();
    // A real tap at the button's place, not a call to Press(), so it also has to be reachable on
    // screen.
    Tap(Pixels(buttons[1]->GetNode().AttachedRectTransform()->WorldRect().Center()));
    // Reaching the new era switched the field away, and the drag below needs the first era's
    // creatures to be on screen.
    ASSERT_GT(StepUntil([&] { return Planet().CurrentEra().Value() == &first; }, 60), 0)
        << "the first era's button brings its field back";
    StepSeconds(1);

    std::vector<game::UnitController*> made;
    for (int i = 0; i < 2; ++i) {
        // Index ocean - 1 is the first era's last creature, so two of them make index ocean, which
        // lives in the second era.
        made.push_back(&Planet().AddUnit(ocean - 1));
        first.OpenBox(*made.back());
    }
    app.StepFrames(2);
    // Finds the view of each made creature by comparing addresses. The cast brings the view to the
    // interface type that GetView() returns, so both pointers refer to the same base object.
    std::vector<game::UnitView*> pair;
    for (game::UnitController* unit : made)
        for (game::UnitView* view : ShownEra().Units())
            if (static_cast<game::IUnitView*>(view) == unit->GetView()) pair.push_back(view);
    ASSERT_EQ(pair.size(), 2u);
    const engine::Vector2 from = Pixels(pair[0]->Position());
    app.GetInput().InjectPointerDown(from);
    app.StepFrames(1);
    // Eight moves cover the way in equal shares, 1/8 up to 8/8. The target's position is read
    // again in each step because the other creature may wander meanwhile.
    for (int step = 1; step <= 8; ++step) {
        const engine::Vector2 to = Pixels(pair[1]->Position());
        app.GetInput().InjectPointerMove(from + (to - from) * (static_cast<float>(step) / 8));
        app.StepFrames(1);
    }
    // Read before the pointer is released, since the merge then takes both creatures off the
    // field.
    const engine::Vector2 met = pair[1]->Position();
    app.GetInput().InjectPointerUp(Pixels(met));
    game::FlyingPicturePanel& flights =
        *panel.GetNode().GetComponentsInChildren<game::FlyingPicturePanel>().front();
    ASSERT_GT(StepUntil([&] { return flights.FlyingCount() == 1; }, 120), 0)
        << "the new creature's picture flies";
    engine::Vector2 start;
    // The panel's own image and inactive pictures are left out, so what remains is the one picture
    // in flight.
    for (engine::Image* picture : flights.GetNode().GetComponentsInChildren<engine::Image>())
        if (picture->GetNode().ActiveInHierarchy() && &picture->GetNode() != &flights.GetNode())
            start = picture->GetNode().AttachedRectTransform()->WorldRect().Center();
    const engine::Vector2 middle = panel.ConstraintAreaRect().WorldRect().Center();
    // If the creatures met near the middle, a flight that wrongly started from the middle could
    // pass the last check too. More than 0.5 apart, with a tolerance of 0.1, the two places cannot
    // be confused.
    ASSERT_GT((met - middle).Length(), 0.5f) << "they met away from the field's middle";
    EXPECT_LT((start - met).Length(), 0.1f) << "it starts where the creatures met";
}

TEST_F(MainScreensTest, ButtonsOpenTheirWindowsThroughTheSlotsTheirPartsFill) {
    // The slots are callbacks that the buttons call. Replacing them with recorders shows which
    // window was asked for, and with what arguments, without opening it.
    game::ScreenWindowSlots& slots = *Main().Context()->screens.screenWindowSlots;
    std::vector<std::string> opened;
    slots.ShowMarketWindow = [&](game::MarketWindowSection section) {
        opened.push_back(section == game::MarketWindowSection::SOFT_CURRENCY   ? "market soft"
                         : section == game::MarketWindowSection::HARD_CURRENCY ? "market hard"
                                                                               : "market");
    };
    slots.ShowMoreGoldWindow = [&](game::BoosterTypes type, game::TimeSpan duration) {
        const bool x4 = type == game::BoosterTypes::IncreaseSoftCurrencyIncome_x4;
        EXPECT_EQ(duration, x4 ? Main().GetDatabase()->MoreGoldData().X4Duration()
                               : Main().GetDatabase()->MoreGoldData().X2Duration());
        opened.push_back(x4 ? "more gold x4" : "more gold x2");
    };
    const engine::Node& top = OpenView<game::TopPanelView>()->GetNode();
    top.Find("Safe/Bar/Soft")->GetComponent<engine::Button>()->Press();
    top.Find("Safe/Bar/Hard")->GetComponent<engine::Button>()->Press();
    game::EraPanelView& panel = *OpenView<game::EraPanelView>();
    ReachLevel(Main().GetDatabase()->MoreGoldData().UnitLevelRequired());
    panel.MoreGoldButton().GetButton().Press();
    // With double income already running, the same button has to offer the quadruple one; the
    // frame after this lets the panel notice.
    Main()
        .Universe()
        ->GetBoosterController(game::BoosterTypes::IncreaseSoftCurrencyIncome_x2)
        .AppendTime(game::TimeSpan::FromSeconds(60));
    app.StepFrames(1);
    EXPECT_EQ(Label(panel.MoreGoldButton().GetNode(), "Factor/Text"), "x4");
    panel.MoreGoldButton().GetButton().Press();
    // Comparing the whole list checks the order too, and that no press asked for a window twice.
    EXPECT_EQ(opened, (std::vector<std::string>{"market soft", "market hard", "more gold x2",
                                                "more gold x4"}));
}

TEST_F(MainScreensTest, BackFromTheMapBothPanelsShowThePlanetChosenThere) {
    ReachLevel(Planet().Data().MapButtonUnitLevelRequired());
    game::EraPanelView& panel = *OpenView<game::EraPanelView>();
    ASSERT_TRUE(panel.MapButton().IsVisible());
    panel.MapButton().GetButton().Press();
    app.StepFrames(1);
    const std::string second = Main().GetDatabase()->PlanetsData().PlanetDatas()[1].Id();
    // The planet is bought before the click is reported, so the click chooses a planet that the
    // player already owns.
    Main().Universe()->BuyPlanet(second);
    Main().Context()->screens.planetWindows->UniverseWindow().PlanetClicked(second);
    app.StepFrames(2);
    ASSERT_EQ(Planet().Data().Id(), second);
    // The new planet starts at its first creature: its own, lower, unlock levels apply.
    const int level = Planet().MaxOpenedUnitIndex().Value() + 1;
    // The panel reference dates from before the trip to the map, so these checks look at the same
    // view, now on another planet. Planet() by contrast is asked anew and returns the chosen one.
    EXPECT_EQ(panel.CreaturesButton().IsVisible(),
              level >= Planet().Data().CreaturesButtonUnitLevelRequired());
    EXPECT_FALSE(panel.GetNode().Find("Safe/Eras")->ActiveSelf()) << "its one era: no buttons";
    game::EraController& first = *Planet().EraControllers().Value().front();
    while (first.CanSpawnUnit().Value()) first.OpenBox(Planet().AddUnit(0));
    app.StepFrames(2);
    EXPECT_EQ(Label(panel.TimerControl().GetNode(), "Time"), "Full")
        << "the egg timer follows the new planet's field";
}

TEST_F(MainScreensTest, ANewCreatureIsCreditedWhenMadeAndItsWindowShowsItsPlaceInTheEra) {
    // Has to be read before the merge, which already pays the reward.
    const BigInteger hardBefore = Currencies().HardCurrency().Value();
    Merge(1);  // the era's third creature
    game::NewUnitWindow* window = OpenView<game::NewUnitWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Currencies().HardCurrency().Value(), hardBefore + BigInteger(1))
        << "credited with the merge, before anything flies";
    const game::EraData& era = Planet().EraControllers().Value().front()->Data();
    // Two creatures of index 1 make index 2, the third place: the slider stands at 3, icon 2 is
    // lit and icon 3 is still dark.
    EXPECT_EQ(window->ProgressSlider().Value(), 3.0f);
    EXPECT_EQ(window->ProgressSlider().MaxValue(), static_cast<float>(era.UnitDataIds().size()));
    const auto& icons = window->ProgressIconImages();
    ASSERT_GE(icons.size(), 4u);
    EXPECT_EQ(icons[2]->GetColor().r, 1.0f) << "reached";
    EXPECT_EQ(icons[3]->GetColor().r, 0.0f) << "a silhouette";
    EXPECT_EQ(Label(window->GetNode(), "Panel/Name"), "Shrimp");
    app.RenderFrame();
    app.SaveScreenshot(std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / "NewCreatureWindow.png");

    PressBack();
    EXPECT_EQ(OpenView<game::NewUnitWindow>(), nullptr);
    const game::TopPanelView& top = *OpenView<game::TopPanelView>();
    // The flight begins when the window closes. After 1.5 seconds it is over, and the balance must
    // still be just one higher, so the landing adds nothing.
    EXPECT_EQ(top.FlyingRewards().FlyingCount(), 1) << "the reward flies to its balance";
    StepSeconds(1.5f);
    EXPECT_EQ(top.FlyingRewards().FlyingCount(), 0);
    EXPECT_EQ(Currencies().HardCurrency().Value(), hardBefore + BigInteger(1)) << "once only";
}

TEST_F(MainScreensTest, TheMergeRewardIsPaidAndSavedWhenItsCountIsReached) {
    Merge(0);  // the creature it makes is known from now on: no announcement below
    CloseDialogs();
    // Lets the first merge's reward finish its flight, so that the single flying reward counted
    // later is the merge bar's.
    StepSeconds(1.5f);
    game::PlanetController& planet = Planet();
    const auto& upgrade = planet.Data().CombineCreaturesRewardUpgradeData();
    ASSERT_FALSE(upgrade.UpgradeLevels().empty());
    planet.State().GetUpgradeState(upgrade.Id()).IncrementUpgradeLevel();  // level 0 bought
    const int target = upgrade.UpgradeLevels().front().TargetCombinesCount();
    const game::ProgressRewardView& bar = OpenView<game::TopPanelView>()->GetProgressRewardView();
    EXPECT_TRUE(bar.GetNode().ActiveSelf()) << "the bar shows once the upgrade is bought";
    EXPECT_EQ(bar.MaxValue(), target);

    // One short of the target, so a single merge completes it: with a target of 20 the count goes
    // from 19 to 20.
    planet.State().SetCombineCreaturesRewardUpgradeCount(target - 1);
    const BigInteger hardBefore = Currencies().HardCurrency().Value();
    Merge(0);
    // The star burst flies to the bar; when it lands the count is reached and paid.
    StepUntil([&] { return Currencies().HardCurrency().Value() > hardBefore; }, 120);
    EXPECT_EQ(Currencies().HardCurrency().Value(), hardBefore + BigInteger(1));
    EXPECT_EQ(OpenView<game::TopPanelView>()->FlyingRewards().FlyingCount(), 1)
        << "paid as the reward starts its flight, not when it lands";
    EXPECT_EQ(bar.CurrentValue(), 0) << "starts again";
    // One frame later the reward is still in flight, yet the save must already be there: saving
    // may not wait for the landing.
    app.StepFrames(1);
    // A missing save becomes an empty text, so the search below fails as a normal check.
    const std::string saved = store.GetString("GameStates").value_or("");
    EXPECT_NE(saved.find("\"Hard\""), std::string::npos);
    StepSeconds(1.5f);
    EXPECT_EQ(Currencies().HardCurrency().Value(), hardBefore + BigInteger(1))
        << "the flying reward only shows it";
}

TEST_F(MainScreensTest, TheBoosterTimerShowsTheQuadrupleIncomeFirstThenTheDouble) {
    game::UniverseController& universe = *Main().Universe();
    game::BoosterController& x2 =
        universe.GetBoosterController(game::BoosterTypes::IncreaseSoftCurrencyIncome_x2);
    game::BoosterController& x4 =
        universe.GetBoosterController(game::BoosterTypes::IncreaseSoftCurrencyIncome_x4);
    const game::TopPanelView& panel = *OpenView<game::TopPanelView>();
    const engine::Node& timer = *panel.GetNode().Find("Safe/Bar/BoosterTimer");
    EXPECT_FALSE(timer.ActiveSelf()) << "no booster: no timer";

    // 65 * 60 + 7 is 3907 seconds. The 7 spare seconds keep the label steady while the short
    // booster runs: 3907 - 3 is 3904, still 65 full minutes, shown as 1h 05m.
    x2.AppendTime(game::TimeSpan::FromSeconds(65 * 60 + 7));
    x4.AppendTime(game::TimeSpan::FromSeconds(3));
    app.StepFrames(1);
    ASSERT_TRUE(timer.ActiveSelf());
    const std::string quadruple = Label(timer, "Time");
    // Time already runs during the stepped frame, so the label may have dropped from 3 to 2.
    EXPECT_TRUE(quadruple == "3s" || quadruple == "2s") << quadruple << ": the quadruple one first";
    app.RenderFrame();
    app.SaveScreenshot(std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / "TopPanelBooster.png");
    StepSeconds(2.5f);
    EXPECT_EQ(Label(timer, "Time"), "1h 05m") << "then the double one";
    Main().SettingsStatesProvider()->States().SetSelectedLanguage("ru");
    EXPECT_EQ(Label(timer, "Time"), "1ч 05м") << "in the language's units";
}

TEST_F(MainScreensTest, TheEraChoiceOpensTheChosenEraAndSavesIt) {
    ReachLevel(11);  // the second era is open
    game::EraController& swamp = *Planet().EraControllers().Value()[1];
    const std::vector<std::string>& next = swamp.Data().NextEraIds();
    ASSERT_EQ(next.size(), 2u);
    // The last index of the era is its first index plus its size minus one: starting at 10 with 10
    // creatures it is 19.
    const int lastGlobal = Planet().GetGlobalUnitIndex(swamp.Data().UnitDataIds().front()) +
                           static_cast<int>(swamp.Data().UnitDataIds().size()) - 1;
    // Two of the era's last creature are added directly, which spares merging through all the
    // levels between.
    game::UnitController& a = Planet().AddUnit(lastGlobal);
    game::UnitController& b = Planet().AddUnit(lastGlobal);
    swamp.OpenBox(a);
    swamp.OpenBox(b);
    swamp.OfferCombine(a, b);
    app.StepFrames(2);

    game::SelectEraWindow* window = OpenView<game::SelectEraWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Controls().size(), 2u);
    EXPECT_FALSE(window->OkButton().Interactable()) << "nothing chosen yet";
    PressBack();
    ASSERT_NE(OpenView<game::SelectEraWindow>(), nullptr) << "the back key cannot skip the choice";
    app.RenderFrame();
    app.SaveScreenshot(std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / "SelectEraWindow.png");

    // Both toggles are switched on in turn; the second has to switch the first off, so that one
    // era stays chosen.
    window->Controls()[0]->GetToggle().SetIsOn(true);
    window->Controls()[1]->GetToggle().SetIsOn(true);  // changes its mind
    EXPECT_FALSE(window->Controls()[0]->GetToggle().IsOn());
    ASSERT_TRUE(window->OkButton().Interactable());
    window->GetNode().Find("Panel/Ok")->GetComponent<engine::Button>()->Press();
    StepUntil([&] { return Planet().EraControllers().Value().size() == 3; }, 120);

    ASSERT_EQ(Planet().EraControllers().Value().size(), 3u);
    // The controls follow the order of NextEraIds(), so the second toggle stands for next[1].
    EXPECT_EQ(Planet().EraControllers().Value()[2]->Data().Id(), next[1]);
    app.StepFrames(1);
    const std::string saved = store.GetString("GameStates").value_or("");
    EXPECT_NE(saved.find(next[1]), std::string::npos) << "the chosen era is saved";
    EXPECT_EQ(saved.find(next[0]), std::string::npos) << "the other is not opened";

    // The announcements come one after the other: the era's window is looked for after the
    // creature's window has been closed.
    ASSERT_NE(OpenView<game::NewUnitWindow>(), nullptr) << "its first creature is announced";
    PressBack();
    game::NewEraWindow* newEra = OpenView<game::NewEraWindow>();
    ASSERT_NE(newEra, nullptr) << "then the era itself";
    EXPECT_EQ(newEra->EraButtons().size(), 3u);
    // These buttons run from oldest to newest, the reverse of the era panel's, so the new era is
    // at the back.
    EXPECT_TRUE(newEra->EraButtons().back()->IsActive());
    EXPECT_FALSE(newEra->EraButtons().front()->IsActive());
    app.RenderFrame();
    app.SaveScreenshot(std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / "NewEraWindow.png");
}

TEST_F(MainScreensTest, ASingleEraLeftIsStillShownReadyToOpen) {
    const game::EraData& sky = Main().GetDatabase()->ErasData().GetEraData("Era_Sky");
    std::string chosen;
    // Opens the window directly with a list of one, so no eras have to be played through; the
    // callback stores the id that is handed back.
    Main().Context()->screens.announcementWindows->ShowSelectEraWindow(
        {&sky}, [&](const std::string& eraId) { chosen = eraId; });
    app.StepFrames(1);
    game::SelectEraWindow* window = OpenView<game::SelectEraWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Controls().size(), 1u);
    EXPECT_EQ(Label(window->Controls().front()->GetNode(), "Name"), "Sky Kingdom");
    // No toggle is touched here: with one era to choose from, OK must be ready at once, while with
    // two it waits for a choice.
    ASSERT_TRUE(window->OkButton().Interactable());
    window->GetNode().Find("Panel/Ok")->GetComponent<engine::Button>()->Press();
    app.StepFrames(1);
    EXPECT_EQ(chosen, "Era_Sky");
    EXPECT_EQ(OpenView<game::SelectEraWindow>(), nullptr);
}

}  // namespace
