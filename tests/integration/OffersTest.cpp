/*
 * Takes the starter kit, spin master and multiply bonus offers through their life in a booted
 * game: started at a creature level, by the roulette or directly, shown as a window or an icon,
 * then bought or run out. Creatures come from merging, time from moving the game's own clock, and
 * most purchases from pressing buttons in the window tree. The small accessors go through the main
 * controller on each call, so they still work after a restart; references and node pointers taken
 * earlier do not, which is why ids are copied out before one. Windows and icons come and go on
 * later frames, so an action is usually followed by a few stepped frames before its result is
 * looked at.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/InterstitionController.h"
#include "game/app/MainController.h"
#include "game/app/StartUpContext.h"
#include "game/data/CurrencyData.h"
#include "game/data/Database.h"
#include "game/data/MultiplyBonusOfferData.h"
#include "game/data/PlanetData.h"
#include "game/data/SpinMasterOfferData.h"
#include "game/data/StarterKitOfferData.h"
#include "game/data/UnitData.h"
#include "game/economy/CurrencyController.h"
#include "game/foundation/Random.h"
#include "game/gui/GuiController.h"
#include "game/localization/ILocalizator.h"
#include "game/localization/LocalizationManager.h"
#include "game/offers/MultiplyBonusOfferWindow.h"
#include "game/offers/MultiplyBonusOfferWindowModel.h"
#include "game/offers/OfferIconControl.h"
#include "game/offers/OffersController.h"
#include "game/offers/SpinMasterOfferHook.h"
#include "game/offers/SpinMasterOfferWindow.h"
#include "game/offers/StarterKitOfferWindow.h"
#include "game/offers/StarterKitOfferWindowModel.h"
#include "game/offers/UnitLevelOffers.h"
#include "game/roulette/RouletteWindow.h"
#include "game/roulette/RouletteWindowController.h"
#include "game/screens/EraPanelView.h"
#include "game/screens/NotificationButton.h"
#include "game/screens/UniverseWindow.h"
#include "game/states/GameStates.h"
#include "game/states/OfferState.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/states/PrefsSettingsStatesProvider.h"
#include "game/states/SettingsStates.h"
#include "game/store/AdvertisementsSwitch.h"
#include "game/store/PurchaseConfirmationWindow.h"
#include "game/store/PurchaseManager.h"
#include "game/store/VipController.h"
#include "game/time/LastIngameTimeProvider.h"
#include "game/world/EraController.h"
#include "game/world/PlanetController.h"
#include "game/world/UniverseController.h"
#include "support/BootedGameTest.h"
#include "support/ReachLevel.h"

namespace {

using game::BigInteger;

// The timed offers in the booted game, bought through the desktop store's sheet.
class OffersTest : public testing_support::BootedGameTest {
protected:
    // The sheet has to ask, because the tests choose between buying and cancelling on it. A caller
    // that passes its own options replaces this default as a whole and must set the store outcome
    // again.
    explicit OffersTest(
        testing_support::BootOptions options = {.storeOutcome = platform::DesktopStoreOutcome::Ask})
        : BootedGameTest(std::move(options)) {
        // The wait sits in a void method of its own because an ASSERT macro returns from the
        // function it stands in, which a constructor does not allow. A fatal failure recorded here
        // still keeps GoogleTest from running the test body.
        WaitForStartUp();
    }

    void WaitForStartUp() {
        ASSERT_TRUE(StepUntilStarted()) << "start-up ends";
        // Two more frames let what start-up has queued appear before a test looks for windows.
        app.StepFrames(2);
    }
    // The player quits and opens the game again.
    void Restart() {
        // Objects reached before this call belong to the game that ended. Fetch them again through
        // the accessors, and copy ids by value beforehand if they are needed on both sides.
        Reboot();
        WaitForStartUp();
    }

    const game::StartUpContext& Context() { return *Main().Context(); }
    game::OffersController& Offers() { return *Context().offers.offersController; }
    game::CurrencyController& Currencies() { return *Main().GetCurrencyController(); }
    // Follows the planet on screen, so the result changes after a planet switch. A test that needs
    // one particular planet holds its own reference.
    game::PlanetController& Planet() { return Main().Universe()->CurrentPlanet(); }
    game::LastIngameTimeProvider& Clock() { return *Main().TimeProvider(); }
    // Buys on the store's sheet (or cancels there).
    void AnswerSheet(bool buy) {
        // The sheet opens on a later frame than the press that asked for it, and its answer is
        // handled on a later frame too, hence the two frames on either side.
        app.StepFrames(2);
        engine::Node* sheet = Window<game::PurchaseConfirmationWindow>();
        ASSERT_NE(sheet, nullptr) << "the store asks on its sheet";
        Press(sheet, buy ? "Panel/Buttons/Buy" : "Panel/Buttons/Cancel");
        app.StepFrames(2);
    }
    void CloseDialogs() {
        // Checks for an open dialog before each press, since the back key over a bare field brings
        // up the quit question. After eight presses it gives up without failing, so a test that
        // depends on an empty screen asserts that itself.
        for (int i = 0; i < 8 && Main().GetGuiController()->HasDialogWindows(); ++i) PressBack();
    }
    void Merge(int globalIndex) {
        // Two creatures of the same index are added and taken out of their boxes before they are
        // offered for combining. The count is read with both on the field: in an empty era it is
        // 2, and the wait ends once it drops to 1, or to 0 if the result belongs to another era.
        // It stops after 120 frames without failing, so callers check the outcome.
        game::UnitController& a = Planet().AddUnit(globalIndex);
        game::UnitController& b = Planet().AddUnit(globalIndex);
        game::EraController& era = *Planet().GetEraControllerContainsUnitData(a.Data().Id());
        era.OpenBox(a);
        era.OpenBox(b);
        const std::size_t before = era.Units().size();
        era.OfferCombine(a, b);
        for (int i = 0; i < 120 && era.Units().size() >= before; ++i) app.StepFrames(1);
    }
    // Merges up to one level below `level`, closing what opens; the last merge is the test's.
    void ReachLevelBefore(int level) {
        // The index counts from zero and the level from one, so index + 2 is the level the next
        // merge would reach. For level 5 it merges at indices 0, 1 and 2 and stops at index 3,
        // which is level 4. A planet already that far is left alone.
        while (Planet().MaxOpenedUnitIndex().Value() + 2 < level) {
            Merge(Planet().MaxOpenedUnitIndex().Value());
            CloseDialogs();
        }
    }
    // A count rather than a yes or no, because the multiply bonus can run once for each of several
    // planets under the same data id.
    int RunningOffersOf(const game::Guid& dataId) {
        int count = 0;
        for (const game::IOffer* offer : Offers().Offers())
            if (offer->Data().Id() == dataId) ++count;
        return count;
    }
    // Adds up the eras of the planet it is given, not of the one on screen, so creatures delivered
    // to a planet out of sight are counted too.
    static std::size_t UnitsOn(const game::PlanetController& planet) {
        std::size_t count = 0;
        for (game::EraController* era : planet.EraControllers().Value())
            count += era->Units().size();
        return count;
    }
};

// The same, for a player with the tutorial behind them: no lesson guards the touches.
class ReturningPlayerOffersTest : public OffersTest {
protected:
    ReturningPlayerOffersTest()
        : OffersTest({.tutorial = testing_support::TutorialAtBoot::Done(),
                      .storeOutcome = platform::DesktopStoreOutcome::Ask}) {}
};

TEST_F(OffersTest,
       TheStarterKitOpensAfterTheAnnouncementAtItsLevelAndItsPurchaseTurnsAdsOffForGood) {
    const game::StarterKitOfferData& kit = Offers().GetStarterKitOfferData();
    ReachLevelBefore(kit.UnitLevelRequired());
    // Nothing may run one level early; together with the count of 1 after the next merge this pins
    // the start to the exact level.
    EXPECT_EQ(RunningOffersOf(kit.Id()), 0);
    // No dialogs are closed after this merge, so the announcement of the new creature is still up
    // when the offer starts.
    Merge(Planet().MaxOpenedUnitIndex().Value());
    ASSERT_EQ(RunningOffersOf(kit.Id()), 1) << "started at level " << kit.UnitLevelRequired();
    // Reads the raw save without asking for one first, so the start of the offer must have written
    // it. A missing save becomes an empty text and fails the check instead of throwing.
    EXPECT_NE(store.GetString("GameStates").value_or("").find("\"Buyed\":false"), std::string::npos)
        << "saved at once";
    EXPECT_EQ(Window<game::StarterKitOfferWindow>(), nullptr) << "waits for the announcement";
    engine::Node* window = nullptr;
    // Each press closes what is on top, and the loop looks for the window straight after it.
    // Pressing a fixed number of times could close the offer's own window again.
    for (int i = 0; i < 6 && window == nullptr; ++i) {
        PressBack();
        window = Window<game::StarterKitOfferWindow>();
    }
    ASSERT_NE(window, nullptr) << "opens once no dialog is open";
    EXPECT_EQ(Label(window, "Panel/Buy/Label"), "$1.99");
    EXPECT_EQ(Label(window, "Panel/Contents/Crystals/Amount"), "💎 150");
    EXPECT_EQ(Label(window, "Panel/Timer/Time"), "5h 59m");
    // The label drops the seconds, so just under six hours reads 5h 59m. Taking 61 minutes off
    // gives 4h 58m, which changes both the hours and the minutes.
    Clock().SetTime(Clock().Time() + game::TimeSpan::FromMinutes(61));
    app.StepFrames(1);
    EXPECT_EQ(Label(window, "Panel/Timer/Time"), "4h 58m");
    Screenshots("StarterKitOfferWindow", {"en", "de", "ja"}, 31);

    PressBack();
    ASSERT_EQ(Window<game::StarterKitOfferWindow>(), nullptr);
    // This node stays in place while icons come and go below it, so the same pointer serves to
    // check for one child now and for none after the purchase.
    engine::Node* left = app.GetScene().FindComponent<game::EraPanelView>()->GetNode().Find(
        "Safe/Bottom/LeftOffers");
    ASSERT_NE(left, nullptr);
    ASSERT_EQ(left->ChildCount(), 1u) << "its icon on the era panel";
    Screenshots("EraPanelWithOfferIcon", {"en", "de", "ja"}, 31);
    Press(&left->Child(0), ".");
    app.StepFrames(2);
    window = Window<game::StarterKitOfferWindow>();
    ASSERT_NE(window, nullptr) << "the icon reopens it";

    // Taken right before buying; the kit's 150 crystals are measured against it both now and after
    // the restart, which would reveal a grant that is lost or repeated when the game loads.
    const BigInteger hard = Currencies().HardCurrency().Value();
    EXPECT_FALSE(Context().store.advertisementsSwitch->DisableAds().Value());
    Press(window, "Panel/Buy");
    AnswerSheet(true);
    EXPECT_EQ(Currencies().HardCurrency().Value(), hard + BigInteger(150));
    EXPECT_EQ(Window<game::StarterKitOfferWindow>(), nullptr) << "closes once bought";
    EXPECT_TRUE(Context().store.advertisementsSwitch->DisableAds().Value())
        << "no more interstitials";
    // The interstitial controller has a flag of its own, so the switch and the controller are
    // checked separately, here and after the restart.
    EXPECT_TRUE(Context().ads.interstitionController->DisableAds())
        << "the interstitials follow it";
    EXPECT_EQ(RunningOffersOf(kit.Id()), 0);
    app.StepFrames(2);
    EXPECT_EQ(left->ChildCount(), 0u) << "its icon goes";

    // A copy, because the kit's data is reached by reference and belongs to the game about to be
    // closed.
    const game::Guid kitId = kit.Id();
    Restart();
    EXPECT_EQ(Currencies().HardCurrency().Value(), hard + BigInteger(150)) << "saved";
    EXPECT_TRUE(Context().store.advertisementsSwitch->DisableAds().Value())
        << "also after a restart";
    EXPECT_TRUE(Context().ads.interstitionController->DisableAds());
    EXPECT_TRUE(Offers().OfferWasBuyed(kitId));
    EXPECT_EQ(RunningOffersOf(kitId), 0) << "a bought offer stays gone";
}

TEST_F(OffersTest,
       TheSpinMasterRaisesTheCapOnceEvenAfterACancelledPurchaseAndKeepsItAfterARestart) {
    // A cap of 10 for this run (the authored one is lower), with 3 spins left.
    game::CurrencyData& spinData = Context().database->CurrencyDatas().GetCurrencyData("Spin");
    // Kept because the next line overwrites the loaded data in memory. The restart reads the
    // authored cap again, so the expectation at the end is built on this value and not on 10.
    const int authoredCap = spinData.MaxCount();
    spinData.SetMaxCount(10);
    // The balance changes by a difference: with 5 spins held, 3 - 5 applies -2 and leaves 3.
    Currencies().CurrencyDelta({"Spin", BigInteger(3) - Currencies().SpinCurrency().Value()});
    game::SpinMasterOfferHook& hook = *Context().offers.spinMasterOfferHook;
    ASSERT_TRUE(hook.TryStartSpinMasterOffer());
    EXPECT_FALSE(hook.TryStartSpinMasterOffer()) << "once in the game's life";
    app.StepFrames(2);
    engine::Node* window = Window<game::SpinMasterOfferWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Label(window, "Panel/Reward"), "+5 spins to your limit forever");
    EXPECT_EQ(Label(window, "Panel/Timer/Time"), "2h 59m");
    Screenshots("SpinMasterOfferWindow", {"en", "de", "ja"}, 31);

    Press(window, "Panel/Buy");
    // The purchase is cancelled and then made in the same window. If the cancelled attempt left
    // its grant waiting, the second press would raise the cap twice, from 10 to 20 instead of 15.
    AnswerSheet(false);
    ASSERT_NE(Window<game::SpinMasterOfferWindow>(), nullptr) << "a cancelled purchase keeps it";
    Press(window, "Panel/Buy");
    AnswerSheet(true);
    EXPECT_EQ(spinData.MaxCount(), 15) << "granted once, not once per press";
    // The purchase fills the spins up to the new cap. Adding five to the 3 left would give 8.
    EXPECT_EQ(Currencies().SpinCurrency().Value(), BigInteger(15));
    EXPECT_EQ(Window<game::SpinMasterOfferWindow>(), nullptr);

    Restart();
    EXPECT_EQ(Currencies().GetCurrencyData("Spin").MaxCount(), authoredCap + 5)
        << "the authored cap is raised again at start";
    // The authored cap is below 10, so the raised one is below 15 and the saved balance lies above
    // it. Loading must not cut the balance down to the cap.
    EXPECT_EQ(Currencies().SpinCurrency().Value(), BigInteger(15)) << "the spins were saved";
    EXPECT_EQ(RunningOffersOf(Offers().GetSpinMasterOfferData().Id()), 0);
}

TEST_F(OffersTest, TheLastSpinOpensTheSpinMasterOnceInTheGamesLife) {
    const game::Guid spinMasterId = Offers().GetSpinMasterOfferData().Id();
    game::RouletteWindowController* roulette = Main().GetGuiController()->ShowRoulette();
    ASSERT_NE(roulette, nullptr);
    app.StepFrames(2);
    // The last spin, on a draw that wins no spins back.
    for (std::uint64_t seed = 1; RunningOffersOf(spinMasterId) == 0 && seed < 12; ++seed) {
        // Seeds 1 to 11 are tried in turn. The balance is put back to exactly one spin each time,
        // so a draw that wins spins leaves some over, starts no offer and leads on to the next
        // seed.
        Context().random->Seed(seed);
        Currencies().CurrencyDelta({"Spin", BigInteger(1) - Currencies().SpinCurrency().Value()});
        roulette->PressedButtonHandler();
        ASSERT_TRUE(roulette->IsSpinning());
        // Waits for the wheel to be ready again, for at most 480 frames, so a wheel that hangs
        // ends in a failed check and not in an endless loop.
        for (int i = 0; i < 60 * 8 && !roulette->CanStartSpinning(); ++i) app.StepFrames(1);
        app.StepFrames(1);
    }
    ASSERT_EQ(RunningOffersOf(spinMasterId), 1);
    app.StepFrames(2);
    ASSERT_NE(Window<game::SpinMasterOfferWindow>(), nullptr) << "opens over the roulette";
    EXPECT_EQ(Window<game::RouletteWindow>()->Find("Machine/OfferSlot")->ChildCount(), 1u)
        << "and its icon sits in the roulette";
    PressBack();
    ASSERT_NE(Window<game::RouletteWindow>(), nullptr);

    // The spins run out again: the offer was shown once already.
    Currencies().CurrencyDelta({"Spin", BigInteger(1) - Currencies().SpinCurrency().Value()});
    roulette->PressedButtonHandler();
    for (int i = 0; i < 60 * 8 && !roulette->CanStartSpinning(); ++i) app.StepFrames(1);
    app.StepFrames(3);
    EXPECT_EQ(Window<game::SpinMasterOfferWindow>(), nullptr);
    // One stored state means the second time the spins ran out did not record another start
    // either.
    EXPECT_EQ(Main().GameStatesProvider()->States().OfferStates().size(), 1u);
}

TEST_F(OffersTest, TheSpinMasterIconSitsInTheRouletteWhileTheOfferRuns) {
    ASSERT_TRUE(Context().offers.spinMasterOfferHook->TryStartSpinMasterOffer());
    // Starting the offer opens its window. Closing it first shows that the icon depends on the
    // running offer and not on an open window.
    CloseDialogs();
    ASSERT_NE(Main().GetGuiController()->ShowRoulette(), nullptr);
    app.StepFrames(2);
    engine::Node* roulette = Window<game::RouletteWindow>();
    ASSERT_NE(roulette, nullptr);
    engine::Node* slot = roulette->Find("Machine/OfferSlot");
    ASSERT_EQ(slot->ChildCount(), 1u);
    EXPECT_EQ(Label(&slot->Child(0), "Timer/Text"), "2h 59m");
    Screenshot("RouletteWithSpinMasterIcon");
    Press(&slot->Child(0), ".");
    app.StepFrames(2);
    EXPECT_NE(Window<game::SpinMasterOfferWindow>(), nullptr) << "the icon reopens the offer";
    PressBack();

    // The icon read 2h 59m, so three hours more lies past the end. The roulette stays open, which
    // keeps the slot pointer usable for the check below.
    Clock().SetTime(Clock().Time() + game::TimeSpan::FromHours(3));
    app.StepFrames(3);
    EXPECT_EQ(slot->ChildCount(), 0u) << "the icon goes with the offer";
}

TEST_F(OffersTest, APurchaseHandedOverWithNoOfferWindowWaitingStillGrantsItsOffer) {
    // As the store does at start for a purchase the game closed before finishing.
    game::PurchaseManager& purchases = *Context().store.purchaseManager;
    const game::Guid kitId = Offers().GetStarterKitOfferData().Id();
    Offers().StartOffer(kitId, "");
    const BigInteger hard = Currencies().HardCurrency().Value();
    // Raises the completion event itself, without a press or a sheet, so the grant has to come
    // from a listener that does not depend on an offer window.
    purchases.PurchaseCompleted.Raise(*purchases.GetProduct("starterkit"));
    EXPECT_EQ(Currencies().HardCurrency().Value(), hard + BigInteger(150));
    EXPECT_TRUE(Context().store.advertisementsSwitch->DisableAds().Value());
    EXPECT_EQ(RunningOffersOf(kitId), 0) << "the running offer is the one bought";
    EXPECT_TRUE(Offers().TryGetOfferState(kitId)->Buyed());

    // The spin master was never started: it is bought all the same, its cap raised once.
    const int cap = Currencies().GetCurrencyData("Spin").MaxCount();
    purchases.PurchaseCompleted.Raise(*purchases.GetProduct("spinmaster"));
    EXPECT_EQ(Currencies().GetCurrencyData("Spin").MaxCount(), cap + 5);
    // The spins are filled to the raised cap here as well, though no window was ever shown for
    // this offer.
    EXPECT_EQ(Currencies().SpinCurrency().Value(), BigInteger(cap + 5));
    const game::OfferState* spin =
        Offers().TryGetOfferState(Offers().GetSpinMasterOfferData().Id());
    // The purchase must create the state of an offer that was never started; without it there
    // would be no record that it was bought.
    ASSERT_NE(spin, nullptr);
    EXPECT_TRUE(spin->Buyed());
}

TEST_F(OffersTest, AWindowLeftOpenClosesTheFrameAfterItsTimerShowsZeroAndTheOfferIsGone) {
    const game::StarterKitOfferData& kit = Offers().GetStarterKitOfferData();
    game::IOffer& offer = Offers().StartOffer(kit.Id(), "");
    Main().GetGuiController()->ShowStarterKitOfferWindow({.Offer = &offer});
    app.StepFrames(2);
    engine::Node* window = Window<game::StarterKitOfferWindow>();
    ASSERT_NE(window, nullptr);
    // Set to exactly the start plus the duration, so nothing remains. The first frame shows 0s
    // with the window still open, and the two after it close the window and remove the offer. The
    // offer reference is not used past this point.
    Clock().SetTime(offer.StartTime() + kit.Duration());
    app.StepFrames(1);
    ASSERT_NE(Window<game::StarterKitOfferWindow>(), nullptr);
    EXPECT_EQ(Label(window, "Panel/Timer/Time"), "0s");
    app.StepFrames(2);
    EXPECT_EQ(Window<game::StarterKitOfferWindow>(), nullptr) << "closed by itself";
    EXPECT_EQ(RunningOffersOf(kit.Id()), 0);
    EXPECT_TRUE(Offers().OfferWasShowed(kit.Id())) << "it does not come back";
}

TEST_F(OffersTest, AnOfferThatRunsOutWhileTheGameIsClosedDoesNotComeBack) {
    const game::Guid kitId = Offers().GetStarterKitOfferData().Id();
    const game::TimeSpan duration = Offers().GetStarterKitOfferData().Duration();
    Offers().StartOffer(kitId, "");
    Main().GameStatesProvider()->Save();
    Restart();
    // The first restart proves that a running offer is saved and loaded. Without it, the missing
    // offer at the end could simply mean that it had not been saved.
    EXPECT_EQ(RunningOffersOf(kitId), 1) << "still running after a restart";
    // The game is closed and opened again later than the offer's end.
    Clock().SetTime(Clock().Time() + duration);
    Main().GameStatesProvider()->Save();
    Restart();
    EXPECT_EQ(RunningOffersOf(kitId), 0);
    // Running out must not be recorded as a purchase.
    EXPECT_FALSE(Offers().OfferWasBuyed(kitId));
}

// A multiply bonus of the planet on screen takes the VIP button's place; a look at the map and
// back (the era panel's planet loaded again) leaves every button where it was.
TEST_F(ReturningPlayerOffersTest, TheEraPanelsButtonsStayPutAfterALookAtTheMap) {
    testing_support::ReachLevel(app, Main(), Planet().Data().MapButtonUnitLevelRequired());
    const game::Guid& multiply = Offers().GetMultiplyBonusOfferData().Id();
    // Reaching the map's level may already have started the bonus on the way. It is started here
    // only if not, so that exactly one runs for this planet.
    if (RunningOffersOf(multiply) == 0) Offers().StartOffer(multiply, Planet().Data().Id());
    ASSERT_EQ(RunningOffersOf(multiply), 1);
    app.StepFrames(30);
    CloseDialogs();
    app.StepFrames(2);
    ASSERT_FALSE(Main().GetGuiController()->HasDialogWindows());
    game::EraPanelView& panel = *OpenView<game::EraPanelView>();
    // The VIP is still for sale, so the hidden button below is explained by the bonus taking its
    // place and not by the VIP being unavailable.
    ASSERT_TRUE(Main().Context()->store.vipController->CanBuyVip().Value());
    ASSERT_FALSE(panel.VipButton().IsVisible()) << "the multiply bonus has the VIP's place";
    ASSERT_TRUE(panel.MoreGoldButton().IsVisible());
    const engine::Vector2 gold = PixelsOf(panel.MoreGoldButton().GetNode());
    const engine::Vector2 map = PixelsOf(panel.MapButton().GetNode());
    Screenshots("EraPanelMultiplyBonus", {"en", "de", "ja"});

    Tap(PixelsOf(panel.MapButton().GetNode()));
    app.StepFrames(10);
    game::UniverseWindow* universe = OpenView<game::UniverseWindow>();
    ASSERT_NE(universe, nullptr);
    Touch(universe->GetNode(), "Safe/Header/Close");
    app.StepFrames(10);
    // The map's window is hidden and not destroyed, so its node can still be asked whether it is
    // active.
    ASSERT_FALSE(universe->GetNode().ActiveInHierarchy()) << "the map is left";

    EXPECT_FALSE(panel.VipButton().IsVisible()) << "still the multiply bonus's place";
    const engine::Vector2 goldAfter = PixelsOf(panel.MoreGoldButton().GetNode());
    const engine::Vector2 mapAfter = PixelsOf(panel.MapButton().GetNode());
    // Half a pixel allows for rounding in the layout, while a button that moved to another place
    // would be off by far more.
    EXPECT_NEAR(goldAfter.x, gold.x, 0.5f);
    EXPECT_NEAR(goldAfter.y, gold.y, 0.5f) << "the gold button stays put";
    EXPECT_NEAR(mapAfter.x, map.x, 0.5f);
    EXPECT_NEAR(mapAfter.y, map.y, 0.5f) << "the map button stays put";
    Screenshots("EraPanelAfterTheMap", {"en", "de", "ja"});
}

TEST_F(OffersTest, TheMultiplyBonusOpensPerPlanetAndItsCreaturesGoToTheOffersOwnPlanet) {
    const game::MultiplyBonusOfferData& multiply = Offers().GetMultiplyBonusOfferData();
    ReachLevelBefore(multiply.UnitNumber());
    Merge(Planet().MaxOpenedUnitIndex().Value());
    ASSERT_EQ(RunningOffersOf(multiply.Id()), 1);
    engine::Node* window = nullptr;
    for (int i = 0; i < 6 && window == nullptr; ++i) {
        PressBack();
        window = Window<game::MultiplyBonusOfferWindow>();
    }
    ASSERT_NE(window, nullptr);
    // The unit number counts from one and the planet's ids from zero, hence the minus one here and
    // in the calls below.
    const std::string unitId = *Planet().GetUnitId(multiply.UnitNumber() - 1);
    const game::UnitData& unit = Main().GetDatabase()->UnitsData().GetUnitData(unitId);
    EXPECT_EQ(Label(window, "Panel/Stage/Count/Text"), "X" + std::to_string(multiply.Count()));
    EXPECT_EQ(Label(window, "Panel/Name"),
              Context().localization.localizationManager->Localizator().Text(unit.Name()));
    EXPECT_EQ(Label(window, "Panel/Timer/Time"), "1h 59m");
    Screenshots("MultiplyBonusOfferWindow", {"en", "de", "ja"}, 31);
    PressBack();
    // Held by reference because the accessor will return the second planet once it is switched to.
    game::PlanetController& first = Planet();
    // Used again after the second planet's offer has joined the list, so a growing list must not
    // move or replace the offers in it.
    game::IOffer* firstOffer = Offers().Offers().Item(0);

    // A second planet reaches the same creature number: the offer starts again, for it.
    game::UniverseController& universe = *Main().Universe();
    const std::string secondId = Main().GetDatabase()->PlanetsData().PlanetDatas()[1].Id();
    Currencies().CurrencyDelta({"Soft", BigInteger::Pow10(30)});
    universe.BuyPlanet(secondId);
    universe.SwitchPlanet(secondId);
    game::PlanetController& second = *universe.GetPlanetController(secondId);
    // Reports the level directly instead of merging on the second planet. The repeated call below
    // must change nothing, as this planet's bonus has started.
    Context().offers.unitLevelOffers->UnitLevelReached(second, multiply.UnitNumber() - 1);
    EXPECT_EQ(RunningOffersOf(multiply.Id()), 2);
    Context().offers.unitLevelOffers->UnitLevelReached(second, multiply.UnitNumber() - 1);
    EXPECT_EQ(RunningOffersOf(multiply.Id()), 2) << "once per planet";
    app.StepFrames(2);
    CloseDialogs();

    // The first planet's offer, bought while the second planet is on screen.
    const std::size_t firstUnits = UnitsOn(first);
    const std::size_t secondUnits = UnitsOn(second);
    Main().GetGuiController()->ShowMultiplyBonusOfferWindow(
        {.Offer = firstOffer, .UnitId = unitId, .Count = multiply.Count()});
    app.StepFrames(2);
    Press(Window<game::MultiplyBonusOfferWindow>(), "Panel/Buy");
    AnswerSheet(true);
    // The window was opened with the first planet's offer while the second was on screen. Delivery
    // to the current planet would raise the other count instead.
    EXPECT_EQ(UnitsOn(first), firstUnits + static_cast<std::size_t>(multiply.Count()));
    EXPECT_EQ(UnitsOn(second), secondUnits);
    EXPECT_EQ(RunningOffersOf(multiply.Id()), 1);

    const game::Guid multiplyId = multiply.Id();
    Restart();
    EXPECT_EQ(RunningOffersOf(multiplyId), 1) << "the bought one stays bought (consumable)";
    // The one offer left belongs to the second planet, so the save kept the two apart by planet
    // although they share a data id.
    EXPECT_EQ(Offers().Offers().Item(0)->PlanetId(), secondId);
}

}  // namespace
