/*
 * Plays the creature shop, the catalog, the planet map and the upgrades window in a booted game,
 * and checks what they do to balances, creatures, saved state and labels. The fixture waits for
 * start-up, opens windows through the gui controller and sets balances to exact amounts, so a
 * price can be checked to the last coin. Purchases take effect within the button press, whereas
 * windows open, close and redraw as frames are stepped; balances are therefore compared before
 * further frames let income in. Reloading the scene ends the life of the database, controllers and
 * windows, so a test that goes on afterwards keeps copied ids and fetches the rest again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/audio/SoundSource.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/app/MainController.h"
#include "game/data/Database.h"
#include "game/data/EraData.h"
#include "game/data/ErasData.h"
#include "game/data/IAudioData.h"
#include "game/data/PiggyBankUpgradeData.h"
#include "game/data/PlanetData.h"
#include "game/data/UnitData.h"
#include "game/data/UnitsData.h"
#include "game/economy/CurrencyController.h"
#include "game/economy/FormulaUtils.h"
#include "game/gui/GuiController.h"
#include "game/gui/NoticeDialogWindow.h"
#include "game/level/InputController.h"
#include "game/screens/CreatureControl.h"
#include "game/screens/CreaturesCatalogWindow.h"
#include "game/screens/CreaturesWindowView.h"
#include "game/screens/EraFullPanelView.h"
#include "game/screens/EraNode.h"
#include "game/screens/PlanetControl.h"
#include "game/screens/PlanetWindows.h"
#include "game/screens/PooledScrollList.h"
#include "game/screens/UniverseWindow.h"
#include "game/screens/UpgradeControl.h"
#include "game/screens/UpgradesWindow.h"
#include "game/screens/UpgradesWindowModel.h"
#include "game/services/SettingsWindow.h"
#include "game/states/PlanetState.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/states/PrefsSettingsStatesProvider.h"
#include "game/states/UnitState.h"
#include "game/states/UpgradeState.h"
#include "game/store/MarketWindow.h"
#include "game/store/NotEnoughHardCurrencyWindow.h"
#include "game/world/EraController.h"
#include "game/world/PlanetController.h"
#include "game/world/UniverseController.h"
#include "support/BootedGameTest.h"
#include "support/ReachLevel.h"

namespace {

using game::BigInteger;
using game::CurrencyValue;

// The planet's windows in the booted game, opened through the facade as the era panel opens
// them, and played as a player would: the shop sells, the map buys and switches planets,
// the upgrades window sells levels.
class PlanetWindowsTest : public testing_support::BootedGameTest {
protected:
    PlanetWindowsTest() {
        // The loader is gone once start-up has ended, and a result above zero means that this
        // happened within the allowed frames. EXPECT is used because ASSERT would need to return
        // from a constructor.
        EXPECT_GT(StepUntil([&] { return Main().Loader() == nullptr; }), 0) << "start-up ends";
    }

    game::GuiController& Gui() { return *Main().GetGuiController(); }
    game::CurrencyController& Currency() { return *Main().GetCurrencyController(); }
    // Follows the selected planet, so the same call returns another controller after a planet is
    // chosen on the map.
    game::PlanetController& Planet() { return Main().Universe()->CurrentPlanet(); }
    game::PlanetWindows& Windows() { return *Gui().GetPlanetWindows(); }

    void SetBalance(const std::string& key, const BigInteger& amount) {
        // Applies the difference to what is held now: from 30 to 500 it adds 470, and from 30 to 0
        // it takes 30 away.
        Currency().CurrencyDelta({key, amount - Currency().GetCurrencyState(key).Value()});
    }
    BigInteger Balance(const std::string& key) {
        // Whatever is not "Soft" is read as the hard currency, so a mistyped key would give the
        // crystals and no error.
        return key == "Soft" ? Currency().SoftCurrency().Value()
                             : Currency().HardCurrency().Value();
    }
    int UnitsOfKind(const std::string& kind) {
        int count = 0;
        // Looks in the era that holds this kind, which must exist on the current planet because
        // the result is used without a check. Creatures still in their boxes count too.
        for (const game::UnitController* unit :
             Planet().GetEraControllerContainsUnitData(kind)->Units())
            count += unit->Data().Id() == kind ? 1 : 0;
        return count;
    }
};

TEST_F(PlanetWindowsTest, TheShopSellsForTheFormulasPriceRaisesItAndDropsABoxOnTheField) {
    testing_support::ReachLevel(app, Main(), 7);
    SetBalance("Soft", BigInteger::Parse("1000000000"));
    SetBalance("Hard", BigInteger(500));
    Gui().ShowCreaturesShop();
    app.StepFrames(2);
    game::CreaturesWindowView* shop = OpenView<game::CreaturesWindowView>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(Gui().HasDialogWindows());
    const int offset = Main().GetDatabase()->UnitsData().AvailableForBuyingIndexOffset();
    const auto& ids = Windows().CreaturesWindow().RowUnitIds();
    // Level 7 means that the highest index met is 6, and the shop stops a fixed offset below it.
    // With an offset of 2 it would list indices 0 to 4, five rows; an offset above 6 still leaves
    // the first creature, one row.
    ASSERT_EQ(ids.size(), static_cast<std::size_t>(std::max(0, 6 - offset) + 1));
    EXPECT_EQ(ids.front(), *Planet().GetUnitId(0));
    Screenshot("CreaturesWindow_en", 2);

    // The newest buyable creature, the row in sight on opening.
    const std::size_t last = ids.size() - 1;
    // Copied as a string because it is needed again after the scene, and the list it comes from,
    // has been reloaded.
    const std::string id = ids[last];
    // A row scrolled out of sight has no control, so a null here would mean that the shop did not
    // open at its newest creature.
    ASSERT_NE(shop->VisibleControl(last), nullptr);
    EXPECT_TRUE(shop->VisibleControl(last)->AdsButtonShown()) << "a video gives the newest";
    ASSERT_NE(shop->VisibleControl(last - 1), nullptr);
    EXPECT_FALSE(shop->VisibleControl(last - 1)->AdsButtonShown()) << "and only the newest";
    const int index = Planet().GetGlobalUnitIndex(id);
    const game::PlanetData& planetData = Planet().Data();
    for (const bool hard : {false, true}) {
        SCOPED_TRACE(hard ? "hard" : "soft");
        // The soft price depends on how many were bought with soft currency, so that count is read
        // before the press. The hard price follows from the index alone.
        const int softBought = Planet().State().GetSoftCurrencyUnitBuyedCount(id);
        const CurrencyValue price = hard ? game::FormulaUtils::GetUnitHardPrice(index)
                                         : game::FormulaUtils::GetUnitSoftPrice(
                                               index, softBought, planetData.UnitPriceModificator(),
                                               planetData.UnitBuyPriceIncreaseModificator());
        // The price names its own currency, so the same check covers coins in the first turn and
        // crystals in the second.
        const BigInteger before = Balance(price.Currency);
        const int bought = Planet().State().GetUnitTotalBuyedCount(id);
        const int onField = UnitsOfKind(id);

        // Fetched again in each turn instead of kept, because a list that shows controls for the
        // rows in sight may hand a row another control.
        game::CreatureControl* row = shop->VisibleControl(last);
        ASSERT_NE(row, nullptr) << "the newest creature's row is in sight";
        const char* button = hard ? "Prices/Hard" : "Prices/Soft";
        // Pressed on the component without stepping a frame, so no income can come in between the
        // two balances and the price can be compared exactly.
        row->GetNode().Find(button)->GetComponent<engine::Button>()->Press();

        EXPECT_EQ(Balance(price.Currency), before - price.Value) << "the formula's price is paid";
        EXPECT_EQ(Planet().State().GetUnitTotalBuyedCount(id), bought + 1);
        EXPECT_EQ(UnitsOfKind(id), onField + 1);
        // A new creature is appended to its era's list, so the one just bought is the last.
        const game::UnitController* box =
            Planet().GetEraControllerContainsUnitData(id)->Units().back();
        EXPECT_EQ(box->Data().Id(), id);
        EXPECT_TRUE(box->State().InBox()) << "a bought creature lands in a box";
        EXPECT_EQ(Label(row->GetNode(), "Texts/Bought"), "Bought: " + std::to_string(bought + 1));
        // Checked in the soft turn only: the hard price is worked out from the creature's index,
        // so a purchase does not move it.
        if (!hard) {
            EXPECT_GT(Planet().GetUnitSoftPrice(id).Value, price.Value)
                << "a purchase raises the next soft price";
            EXPECT_EQ(Label(row->GetNode(), "Prices/Soft/Label"),
                      Planet().GetUnitSoftPrice(id).Value.ToString())
                << "the row shows the new price";
        }
    }

    UseLanguage("ru");
    // Two were bought, one with each currency, and the open row must take on the new language
    // without the shop being opened again.
    EXPECT_EQ(Label(shop->VisibleControl(last)->GetNode(), "Texts/Bought"), "Куплено: 2");
    Screenshot("CreaturesWindow_ru", 2);
    PressBack();
    EXPECT_EQ(OpenView<game::CreaturesWindowView>(), nullptr) << "the back key closes the shop";

    app.ReloadScene();
    app.StepFrames(1);
    ASSERT_GT(StepUntil([&] { return Main().Loader() == nullptr; }), 0);
    // The two currencies are counted apart in the save. A single total of 2 would not show that
    // the soft price resumes from one purchase.
    EXPECT_EQ(Planet().State().GetSoftCurrencyUnitBuyedCount(id), 1) << "saved";
    EXPECT_EQ(Planet().State().GetHardCurrencyUnitBuyedCount(id), 1);
}

TEST_F(PlanetWindowsTest, BuyingWithTooLittleMoneyChangesNothingAndAsksForTheShortfallWindow) {
    testing_support::ReachLevel(app, Main(), 4);
    for (const std::string key : {"Soft", "Hard"}) {
        SCOPED_TRACE(key);
        // Both balances are emptied first, so the currency under test is the only one with money
        // and the other cannot pay in its place.
        SetBalance("Soft", BigInteger(0));
        SetBalance("Hard", BigInteger(0));
        Gui().ShowCreaturesShop();
        app.StepFrames(1);
        const std::string id = Windows().CreaturesWindow().RowUnitIds().front();
        const CurrencyValue price =
            key == "Hard" ? Planet().GetUnitHardPrice(id) : Planet().GetUnitSoftPrice(id);
        // One below the price is the largest amount that must still be refused.
        SetBalance(key, price.Value - BigInteger(1));
        // The whole save is kept as text and compared after the attempt, which also catches a
        // change that the balances and counts below would miss.
        const std::optional<std::string> saved = store.GetString("GameStates");
        const int onField = UnitsOfKind(id);

        // Calls the controller with the row's index and the choice of currency, and checks before
        // stepping a frame, so that income cannot alter the balance.
        Windows().CreaturesWindow().TryBuyUnit(0, key == "Hard");
        EXPECT_EQ(Balance(key), price.Value - BigInteger(1));
        EXPECT_EQ(UnitsOfKind(id), onField);
        EXPECT_EQ(Planet().State().GetUnitTotalBuyedCount(id), 0);
        EXPECT_EQ(store.GetString("GameStates"), saved) << "nothing saved";
        app.StepFrames(1);
        if (key == "Hard") {
            EXPECT_NE(OpenView<game::NotEnoughHardCurrencyWindow>(), nullptr)
                << "short of crystals: the shortfall window";
        } else {
            EXPECT_NE(OpenView<game::MarketWindow>(), nullptr) << "short of coins: the market";
        }
        EXPECT_NE(OpenView<game::CreaturesWindowView>(), nullptr) << "the shop stays open";
        // The shop stays open below the store's window. Both are closed so that the next currency
        // starts with neither on screen.
        app.GetInput().InjectBackKey();  // the store's window on top
        app.StepFrames(2);
        Windows().CreaturesWindow().Close();
        app.StepFrames(1);
    }
}

TEST_F(PlanetWindowsTest, BuyingForAFullFieldClosesTheShopAndSaysSoWithoutCharging) {
    // Far more than the first creature costs, so the refusal below can only come from the full
    // field.
    SetBalance("Soft", BigInteger(1000000));
    // The shop's first row sells a creature of this era, so filling it is enough to block that
    // purchase.
    game::EraController& first = *Planet().EraControllers().Value().front();
    const std::string kind = first.Data().UnitDataIds().front();
    while (first.CanSpawnUnit().Value()) Planet().AddUnit(kind);
    Gui().ShowCreaturesShop();
    app.StepFrames(1);
    // Read after the frame that opened the shop, so income from that frame is already in it.
    const BigInteger before = Balance("Soft");
    Windows().CreaturesWindow().TryBuyUnit(0, false);
    EXPECT_EQ(Balance("Soft"), before) << "nothing spent";
    app.StepFrames(1);
    EXPECT_EQ(OpenView<game::CreaturesWindowView>(), nullptr);
    EXPECT_NE(OpenView<game::EraFullPanelView>(), nullptr);
}

// Next eras that lead back to an earlier era (a mistake in a designer's data) are laid out
// once each, and the catalog opens instead of walking the loop for ever.
TEST_F(PlanetWindowsTest, TheCatalogLaysOutErasWhoseNextErasLoopBackOnceEach) {
    Gui().ShowCreaturesCatalog();
    app.StepFrames(2);
    game::CreaturesCatalogWindow* catalog = OpenView<game::CreaturesCatalogWindow>();
    ASSERT_NE(catalog, nullptr);
    // Builds a node from the shipped name and sprite, so the rows can be drawn, while the test
    // decides whether the creature counts as discovered.
    const auto unit = [&](const std::string& eraId, std::size_t index, bool opened) {
        const std::string& id =
            Main().GetDatabase()->ErasData().GetEraData(eraId).UnitDataIds()[index];
        const game::UnitData& data = Main().GetDatabase()->UnitsData().GetUnitData(id);
        return game::UnitNode{id, opened, data.Name(), data.Sprite()};
    };
    game::EraNode ocean{.Id = "Era_Ocean",
                        .Name = "Era_Ocean",
                        .UnitNodes = {unit("Era_Ocean", 0, true), unit("Era_Ocean", 1, false)},
                        .NextNodes = {}};
    game::EraNode swamp{.Id = "Era_Swamp",
                        .Name = "Era_Swamp",
                        .UnitNodes = {unit("Era_Swamp", 0, false)},
                        .NextNodes = {}};
    // The two nodes point at each other, so both are built first and linked afterwards. They are
    // locals of the test and stay alive while the frames below draw them.
    ocean.NextNodes = {&swamp};
    swamp.NextNodes = {&ocean, &swamp};  // back to the first, and to itself
    catalog->SetCatalog(ocean);
    // Two creatures from the ocean and one from the swamp make 3, with one marked as opened.
    // Counting an era again on the way round would give more.
    EXPECT_EQ(catalog->TotalCount(), 3) << "each era's creatures counted once";
    EXPECT_EQ(catalog->OpenedCount(), 1);
    app.StepFrames(2);
    EXPECT_NE(OpenView<game::CreaturesCatalogWindow>(), nullptr);
}

TEST_F(PlanetWindowsTest,
       TheCatalogShowsTheEraTreeOnceWithTheMetCreaturesAndScrollsThroughPooledRows) {
    testing_support::ReachLevel(app, Main(), 13);
    Gui().ShowCreaturesCatalog();
    app.StepFrames(2);
    game::CreaturesCatalogWindow* catalog = OpenView<game::CreaturesCatalogWindow>();
    ASSERT_NE(catalog, nullptr);
    // Every era of the planet once, though two branches lead into the same one.
    int total = 0;
    // The expected total is summed from the data with each era named once. An era reached through
    // two branches must not be added twice by the catalog.
    for (const std::string era :
         {"Era_Ocean", "Era_Swamp", "Era_Giants", "Era_Sky", "Era_IceAge", "Era_Savanna"})
        total +=
            static_cast<int>(Main().GetDatabase()->ErasData().GetEraData(era).UnitDataIds().size());
    EXPECT_EQ(catalog->TotalCount(), total);
    EXPECT_EQ(catalog->OpenedCount(), 13);
    EXPECT_EQ(Label(catalog->GetNode(), "Panel/Opened/Label"),
              "Discovered 13/" + std::to_string(total));
    const game::PooledScrollList& list = *catalog->List();
    // Rows are pooled, so their number depends on the height of the view and not on the length of
    // the tree. Above half of the rows, the catalog would be building lines that nobody sees.
    EXPECT_LT(list.VisibleCount(), list.RowCount() / 2) << "only the lines in sight exist";
    Screenshot("CreaturesCatalogWindow_en", 2);

    // A fling: the content keeps moving after the finger lifts, and the lines follow.
    engine::RectTransform& content =
        *catalog->GetNode().Find("Panel/Scroll/Viewport/Content")->AttachedRectTransform();
    engine::Node& viewport = *catalog->GetNode().Find("Panel/Scroll/Viewport");
    const engine::Rect area = viewport.AttachedRectTransform()->WorldRect();
    const engine::Camera* camera = app.GetScene().MainCamera();
    // Turns a fraction of the viewport's height into a point on the screen, halfway across.
    // Without a camera the world coordinates serve as screen coordinates.
    const auto screen = [&](float fraction) {
        const engine::Vector3 world{area.x + area.width / 2, area.y + area.height * fraction, 0};
        const engine::Vector3 point = camera != nullptr ? camera->WorldToScreenPoint(world) : world;
        return engine::Vector2{point.x, point.y};
    };
    // The finger moves up from 30% to 78% of the height, which pushes the content up and brings
    // later rows into view.
    Drag(screen(0.3f), screen(0.78f), 6);
    // The position at the moment of release; being further along ten frames later, with no finger
    // down, shows the inertia.
    const float released = content.AnchoredPosition().y;
    EXPECT_GT(released, 0.f) << "the drag scrolled down";
    app.StepFrames(10);
    EXPECT_GT(content.AnchoredPosition().y, released) << "inertia carries it on";
    EXPECT_EQ(list.VisibleRow(0), nullptr) << "the top line went back to the pool";

    // Where the second era branches in two: a few of its last creatures, the fork and the
    // two eras side by side.
    catalog->GetNode().Find("Panel/Scroll")->GetComponent<engine::ScrollRect>()->StopMovement();
    // Axis 1 is the vertical one and the sum comes to 2084. The movement is stopped on the line
    // before, since inertia left from the fling would carry the content away from this place.
    content.SetAnchoredPosition(1, 10 * 124 + 44 + 56 + 6 * 124);
    app.StepFrames(30);
    Screenshot("CreaturesCatalogWindow_branches", 2);

    // Far beyond the end on purpose: during the following frames the scroll view has to bring the
    // content back until the last row is in sight.
    content.SetAnchoredPosition(1, 1e6f);  // the end of the tree
    app.StepFrames(30);
    EXPECT_NE(list.VisibleRow(list.RowCount() - 1), nullptr);
    EXPECT_LT(list.VisibleCount(), list.RowCount() / 2);

    catalog->GetNode().Find("Panel/Scroll")->GetComponent<engine::ScrollRect>()->StopMovement();
    // Back to the top with the movement stopped, so the screenshot in the second language shows
    // the beginning of the tree.
    content.SetAnchoredPosition(1, 0);
    app.StepFrames(2);
    UseLanguage("ru");
    EXPECT_EQ(Label(catalog->GetNode(), "Panel/Opened/Label"),
              "Открыто " + std::to_string(13) + "/" + std::to_string(total));
    Screenshot("CreaturesCatalogWindow_ru", 2);

    // The gear leaves the catalog for the settings.
    catalog->GetNode().Find("Panel/Settings")->GetComponent<engine::Button>()->Press();
    app.StepFrames(1);
    EXPECT_EQ(OpenView<game::CreaturesCatalogWindow>(), nullptr);
    EXPECT_NE(OpenView<game::SettingsWindow>(), nullptr);
}

TEST_F(PlanetWindowsTest, APlanetBoughtOnTheMapAndChosenIsSavedAndShown) {
    const game::PlanetsData& planets = Main().GetDatabase()->PlanetsData();
    // References into the database, valid until the scene is reloaded further down.
    const game::PlanetData& second = planets.PlanetDatas()[1];
    const game::PlanetData& third = planets.PlanetDatas()[2];
    Gui().ShowUniverseMap();
    app.StepFrames(2);
    game::UniverseWindowController& map = Windows().UniverseWindow();
    // The controls are looked up in the open window, so the view must exist before they are
    // dereferenced.
    ASSERT_TRUE(map.HasView());
    game::PlanetControl& terra = *map.FindPlanetControl("Planet_Terra");
    game::PlanetControl& moonvale = *map.FindPlanetControl(second.Id());
    EXPECT_FALSE(terra.IsLocked());
    EXPECT_TRUE(terra.IsSelected());
    EXPECT_TRUE(moonvale.IsLocked());
    EXPECT_EQ(Label(moonvale.GetNode(), "PlanetGroup/Tap/Label"), "👆x2");
    EXPECT_EQ(Label(*OpenView<game::UniverseWindow>(), "Safe/Legend/Label"),
              "x2, x3: a tap on a creature there earns that many times more")
        << "the map says what its badges mean";
    Screenshot("UniverseWindow_en", 2);

    // Too little: nothing changes; a notice says why, and its OK leads on to the market.
    SetBalance("Soft", third.Price().Value - BigInteger(1));
    // The same click buys a planet that is still locked and chooses one that is owned. This one is
    // a single coin too dear, so it does neither.
    map.PlanetClicked(third.Id());
    // A planet that is not owned has no controller, so null means that it was not bought.
    EXPECT_EQ(Main().Universe()->GetPlanetController(third.Id()), nullptr);
    EXPECT_EQ(Balance("Soft"), third.Price().Value - BigInteger(1));
    app.StepFrames(2);
    game::NoticeDialogWindow* notice = OpenView<game::NoticeDialogWindow>();
    ASSERT_NE(notice, nullptr) << "the map says why before the market";
    EXPECT_EQ(OpenView<game::MarketWindow>(), nullptr);
    EXPECT_EQ(Label(*notice, "Panel/Message"),
              "This planet costs more coins than you have. Let your creatures earn more, or get "
              "coins in the market.");
    Screenshot("UniverseWindowPlanetTooDear", 2);
    // The back key on the notice leads on to the market, just as its OK does. The market therefore
    // needs a second press before the map is on top again.
    app.GetInput().InjectBackKey();
    app.StepFrames(2);
    EXPECT_EQ(OpenView<game::NoticeDialogWindow>(), nullptr);
    ASSERT_NE(OpenView<game::MarketWindow>(), nullptr) << "then the market";
    app.GetInput().InjectBackKey();
    app.StepFrames(2);
    ASSERT_EQ(OpenView<game::MarketWindow>(), nullptr);

    // Bought: unlocked, paid, the map stays and the field does not switch yet.
    SetBalance("Soft", second.Price().Value + BigInteger(5));
    moonvale.GetNode().Find("PlanetGroup/Button")->GetComponent<engine::Button>()->Press();
    ASSERT_NE(Main().Universe()->GetPlanetController(second.Id()), nullptr);
    // The balance was set to the price plus 5, so exactly 5 must remain. No frame has passed since
    // the press, so no income is mixed in.
    EXPECT_EQ(Balance("Soft"), BigInteger(5));
    app.StepFrames(1);
    EXPECT_FALSE(moonvale.IsLocked());
    EXPECT_TRUE(moonvale.GetNode().ActiveInHierarchy()) << "the map stays";
    // Buying and choosing are separate steps, so the field stays on the old planet until the
    // second click.
    EXPECT_EQ(Main().Universe()->SelectedPlanetId(), "Planet_Terra");
    UseLanguage("ru");
    Screenshot("UniverseWindow_ru", 2);
    UseLanguage("en");

    // Chosen: the field swaps to it and the map leaves.
    map.PlanetClicked(second.Id());
    app.StepFrames(1);
    EXPECT_EQ(Main().Universe()->SelectedPlanetId(), second.Id());
    EXPECT_EQ(Planet().Data().Id(), second.Id());
    // The window is hidden and not destroyed, so the control found earlier can still be asked
    // whether it is active.
    EXPECT_FALSE(moonvale.GetNode().ActiveInHierarchy()) << "the map left";

    // Saved: after a restart the game comes back on it and the map marks it.
    const std::string secondId = second.Id();  // the database goes with the scene
    app.ReloadScene();
    app.StepFrames(1);
    ASSERT_GT(StepUntil([&] { return Main().Loader() == nullptr; }), 0);
    EXPECT_EQ(Main().Universe()->SelectedPlanetId(), secondId);
    Gui().ShowUniverseMap();
    app.StepFrames(1);
    // The map controller and its planet controls from before the reload are gone, so they are
    // looked up again under a new name.
    game::UniverseWindowController& reopened = Windows().UniverseWindow();
    EXPECT_TRUE(reopened.FindPlanetControl(secondId)->IsSelected());
    EXPECT_FALSE(reopened.FindPlanetControl(secondId)->IsLocked());
    EXPECT_FALSE(reopened.FindPlanetControl("Planet_Terra")->IsSelected());

    // The back key leaves the map; it opens again as it was left.
    PressBack();
    EXPECT_FALSE(reopened.FindPlanetControl(secondId)->GetNode().ActiveInHierarchy());
    Gui().ShowUniverseMap();
    app.StepFrames(1);
    EXPECT_TRUE(reopened.FindPlanetControl(secondId)->GetNode().ActiveInHierarchy());
}

// Whatever a window sells, the buying sound plays: a creature in the shop, an upgrade level,
// a booster in the market.
TEST_F(PlanetWindowsTest, EveryPurchaseInAWindowPlaysTheBuyingSound) {
    testing_support::ReachLevel(app, Main(), 12);
    // Large enough for the creature, the upgrade level and the booster alike; a refused purchase
    // would play no buying sound and blur what is tested.
    SetBalance("Soft", BigInteger::Parse("1000000000000000"));
    SetBalance("Hard", BigInteger(10000));
    // Sources are matched by the address of this clip, so the resources have to return the same
    // object that the game plays.
    const engine::AudioClip& buying =
        app.GetResources().GetAudioClip(Main().GetDatabase()->AudioData().Buying());
    // How many sources start the buying clip while `act` runs.
    const auto buyingSounds = [&](const std::function<void()>& act) {
        std::vector<engine::SoundSource*> sources =
            app.GetScene().FindComponents<engine::SoundSource>();
        // A source keeps its clip after playing. Without this, the sound of the creature bought
        // first would be counted again with the upgrade and the booster.
        for (engine::SoundSource* source : sources) source->SetClip(nullptr);
        act();
        int started = 0;
        // The sources are collected again, as the action may have added one to play the sound.
        for (engine::SoundSource* source : app.GetScene().FindComponents<engine::SoundSource>())
            started += source->Clip() == &buying ? 1 : 0;
        return started;
    };

    Gui().ShowCreaturesShop();
    app.StepFrames(2);
    game::CreatureControl* row = OpenView<game::CreaturesWindowView>()->VisibleControl(
        Windows().CreaturesWindow().RowUnitIds().size() - 1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(buyingSounds([&] { Press(row->GetNode(), "Prices/Soft"); }), 1) << "a creature";
    Windows().CreaturesWindow().Close();
    app.StepFrames(2);

    Gui().ShowUpgrades();
    app.StepFrames(2);
    game::UpgradeControl& upgrade =
        *Windows().UpgradesWindow().FindUpgradeControl(Planet().Data().EggTimerUpgradeData().Id());
    // Exactly one: zero would mean a silent purchase, and two that both the window and something
    // below it play the sound.
    EXPECT_EQ(buyingSounds([&] { Press(upgrade.GetNode(), "Buy"); }), 1) << "an upgrade level";
    Windows().UpgradesWindow().Close();
    app.StepFrames(2);

    Gui().ShowMarket(game::MarketWindowSection::BOOSTERS);
    app.StepFrames(2);
    game::MarketWindow* market = OpenView<game::MarketWindow>();
    ASSERT_NE(market, nullptr);
    EXPECT_EQ(
        buyingSounds([&] {
            Press(market->GetNode().Find("Panel/Scroll/Viewport/Content/Boosters/List")->Child(0),
                  "Buy");
        }),
        1)
        << "a booster";
}

// Short of crystals for an upgrade level, the player is shown the market's crystals, over the
// upgrades window.
TEST_F(PlanetWindowsTest, AnUpgradeShortOfCrystalsOpensTheMarketAtItsCrystals) {
    testing_support::ReachLevel(app, Main(), 12);
    const game::PiggyBankUpgradeData& piggy = Planet().Data().PiggyBankUpgradeData();
    const std::size_t last = piggy.UpgradeLevelsCount() - 1;
    // The case needs a last level priced in crystals. If the data changes, the test stops here and
    // does not fail later for a misleading reason.
    ASSERT_EQ(piggy.GetUpgradeLevel(last).Price().Currency, "Hard");
    // The level is the index of the last one bought and starts at -1, so level + 1 is the next to
    // buy. With five levels the loop stops at 3 and leaves index 4 as the next purchase.
    game::UpgradeState& state = Planet().State().GetUpgradeState(piggy.Id());
    while (state.UpgradeLevel().Value() + 1 < static_cast<int>(last)) state.IncrementUpgradeLevel();
    SetBalance("Hard", BigInteger(0));
    Gui().ShowUpgrades();
    app.StepFrames(2);
    game::UpgradeControl& row = *Windows().UpgradesWindow().FindUpgradeControl(piggy.Id());
    Press(row.GetNode(), "Buy");
    app.StepFrames(3);
    // The shop answers a lack of crystals with the shortfall window, but the upgrades window goes
    // straight to the market.
    EXPECT_EQ(OpenView<game::NotEnoughHardCurrencyWindow>(), nullptr);
    game::MarketWindow* market = OpenView<game::MarketWindow>();
    ASSERT_NE(market, nullptr) << "the market opens";
    const engine::ScrollRect& scroll =
        *market->GetNode().Find("Panel/Scroll")->GetComponent<engine::ScrollRect>();
    // The position is 1 at the top of the list and falls towards 0 at the bottom, so a value
    // clearly below 1 shows that the market did not open at its first section.
    EXPECT_LT(scroll.VerticalNormalizedPosition(), 0.99f) << "scrolled down to the crystals";
    EXPECT_TRUE(Windows().UpgradesWindow().HasView()) << "the upgrades stay below";
    EXPECT_EQ(state.UpgradeLevel().Value() + 1, static_cast<int>(last)) << "nothing bought";
}

// The piggy bank's time reads as a player reads a duration, whatever the seconds authored
// (1200 s is never "0.3333333333333333 h").
TEST_F(PlanetWindowsTest, ThePiggyBanksTimeReadsAsADuration) {
    const game::PiggyBankUpgradeData& shipped = Planet().Data().PiggyBankUpgradeData();
    const game::CurrencyValue price{"Soft", BigInteger(10)};
    // Takes everything from the shipped upgrade except the levels, whose seconds give whole
    // minutes, whole hours, a mix of both, and a step downwards.
    const game::PiggyBankUpgradeData piggy(
        shipped.Id(), shipped.Name(), shipped.IconTemplate(),
        {{price, 1200}, {price, 5400}, {price, 900}, {price, 7200}}, shipped.Description(), 1,
        shipped.MinOfflineTime());
    // A state of its own, so the planet's saved level is not touched and the first increment moves
    // it to level index 0.
    game::UpgradeState state;
    game::UpgradesWindowController& upgrades = Windows().UpgradesWindow();
    // Puts the test's upgrade and state into a copy of the usual model and loads it in place of
    // the old one, so the rows are built from the current level. The node it returns is used
    // before the window is closed again.
    const auto open = [&] {
        game::UpgradesWindowModel model = Windows().UpgradesModel();
        model.PiggyBankUpgradeData = &piggy;
        model.PiggyBankState = &state;
        upgrades.UnloadModel();
        upgrades.LoadModel(model);
        Gui().Open<game::UpgradesWindow>(upgrades);
        app.StepFrames(2);
        return &upgrades.FindUpgradeControl(piggy.Id())->GetNode();
    };
    struct Case {
        const char* from;
        const char* to;
    };
    // Four levels give three steps. After the first increment the row goes from 1200 s, 20m, to
    // 5400 s, 1h 30m; then to 900 s, 15m; then to 7200 s, 2h.
    const Case cases[] = {{"20m", "1h 30m"}, {"1h 30m", "15m"}, {"15m", "2h"}};
    for (const Case& c : cases) {
        state.IncrementUpgradeLevel();
        engine::Node* row = open();
        EXPECT_EQ(Label(*row, "Texts/Values/Bought/From"), c.from);
        EXPECT_EQ(Label(*row, "Texts/Values/Bought/To"), c.to);
        upgrades.Close();
        app.StepFrames(2);
    }
}

TEST_F(PlanetWindowsTest, AnUpgradeBoughtToItsLastLevelStopsThere) {
    testing_support::ReachLevel(app, Main(), 12);
    SetBalance("Soft", BigInteger::Parse("1000000000000000"));
    SetBalance("Hard", BigInteger(10000));
    Gui().ShowUpgrades();
    app.StepFrames(2);
    game::UpgradesWindowController& upgrades = Windows().UpgradesWindow();
    ASSERT_TRUE(upgrades.HasView());
    const game::PlanetData& data = Planet().Data();
    // The expected order from top to bottom; the window's list must match it in both content and
    // sequence.
    const std::vector<std::string> order{
        data.EggTimerUpgradeData().Id(), data.PiggyBankUpgradeData().Id(),
        data.CombineCreaturesRewardUpgradeData().Id(), data.EggCreatureLevelUpgradeData().Id()};
    EXPECT_EQ(upgrades.ShownUpgradeIds(), order);
    Screenshot("UpgradesWindow_en", 2);

    const game::EggCreatureLevelUpgradeData& eggLevel = data.EggCreatureLevelUpgradeData();
    const int levels = static_cast<int>(eggLevel.UpgradeLevelsCount());
    // The same state object that the purchases change, so the level can be read directly after
    // each press.
    game::UpgradeState& state = Planet().State().GetUpgradeState(eggLevel.Id());
    game::UpgradeControl& row = *upgrades.FindUpgradeControl(eggLevel.Id());
    engine::Node& rowNode = row.GetNode();
    for (int level = 0; level < levels; ++level) {
        // The currency is taken from the level about to be bought, since levels of one upgrade may
        // be priced in different currencies.
        const BigInteger before = Balance(eggLevel.GetUpgradeLevel(level).Price().Currency);
        ASSERT_TRUE(row.PriceButtonShown());
        // A click buys at once; no frame passes, so no income blurs the balance.
        rowNode.Find("Buy")->GetComponent<engine::Button>()->Press();
        // Nothing bought is -1, so the first press gives level 0 and the level equals the loop's
        // index after each purchase.
        EXPECT_EQ(state.UpgradeLevel().Value(), level);
        EXPECT_EQ(Balance(eggLevel.GetUpgradeLevel(level).Price().Currency),
                  before - eggLevel.GetUpgradeLevel(level).Price().Value);
    }
    EXPECT_FALSE(row.PriceButtonShown()) << "nothing left to buy";
    EXPECT_TRUE(rowNode.Find("Max")->ActiveSelf());
    EXPECT_FALSE(rowNode.Find("Texts/Values/Bought/Arrow")->ActiveSelf());
    // The list returns levels by their base type. The cast relies on this upgrade holding levels
    // of the egg creature kind, which alone carry the target level.
    const std::string last =
        std::to_string(static_cast<const game::EggCreatureLevelUpgradeDataLevel&>(
                           eggLevel.GetUpgradeLevel(levels - 1))
                           .TargetLevel());
    EXPECT_EQ(Label(rowNode, "Texts/Values/Bought/From"), last);

    const BigInteger soft = Balance("Soft");
    const BigInteger hard = Balance("Hard");
    // The button is hidden by now, so the controller is called directly. It must refuse by itself
    // and take neither currency, and so both balances are compared.
    upgrades.TryBuyUpgrade(eggLevel.Id());
    EXPECT_EQ(state.UpgradeLevel().Value(), levels - 1) << "it stops at the last level";
    EXPECT_EQ(Balance("Soft"), soft);
    EXPECT_EQ(Balance("Hard"), hard);

    // A saved level past the end of the list (levels taken out of the data) reads as the
    // last one: shown maxed, never read beyond the list.
    game::UpgradeState& timer = Planet().State().GetUpgradeState(data.EggTimerUpgradeData().Id());
    while (timer.UpgradeLevel().Value() < 40) timer.IncrementUpgradeLevel();
    // The window is closed and opened again so that its rows are built from the level that lies
    // past the end.
    upgrades.Close();
    app.StepFrames(1);
    Gui().ShowUpgrades();
    app.StepFrames(2);
    // Looked up again because the rows may have been rebuilt when the window opened.
    game::UpgradeControl& timerRow = *upgrades.FindUpgradeControl(data.EggTimerUpgradeData().Id());
    EXPECT_FALSE(timerRow.PriceButtonShown());
    const BigInteger softNow = Balance("Soft");
    upgrades.TryBuyUpgrade(data.EggTimerUpgradeData().Id());
    // The stored level stays at 40 and is not pulled back to the last one. Only the way it is read
    // is limited to the list, and buying from there changes neither level nor coins.
    EXPECT_EQ(timer.UpgradeLevel().Value(), 40);
    EXPECT_EQ(Balance("Soft"), softNow);

    UseLanguage("ru");
    Screenshot("UpgradesWindow_ru", 2);
}

}  // namespace
