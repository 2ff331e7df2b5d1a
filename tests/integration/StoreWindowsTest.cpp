/*
 * Drives the store's windows in a booted game the way a player would: it opens the market, VIP,
 * shortfall, piggy bank and more-gold windows, presses their buttons and reads their labels and
 * the balance. The desktop store's outcome is fixed when the fixture is constructed: with Ask, a
 * purchase passes through a confirmation sheet, and with Unavailable nothing can be bought for
 * money. A press is followed by a few frames, because windows open, close and refresh as frames
 * are stepped. Windows, controllers and nodes are looked up again after a restart, since the
 * earlier ones belong to the game that was closed.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/MainController.h"
#include "game/app/StartUpContext.h"
#include "game/data/Database.h"
#include "game/data/EraData.h"
#include "game/data/MarketData.h"
#include "game/data/PlanetData.h"
#include "game/economy/BoosterController.h"
#include "game/economy/CurrencyController.h"
#include "game/gui/GuiController.h"
#include "game/localization/LocalizationManager.h"
#include "game/screens/EraPanelView.h"
#include "game/screens/NotificationButton.h"
#include "game/screens/TopPanelView.h"
#include "game/states/GameStates.h"
#include "game/states/PlanetState.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/states/PrefsSettingsStatesProvider.h"
#include "game/states/SettingsStates.h"
#include "game/store/AdvertisementsSwitch.h"
#include "game/store/DailyVipRewardWindow.h"
#include "game/store/MarketWindow.h"
#include "game/store/MoreGoldWindow.h"
#include "game/store/NotEnoughHardCurrencyWindow.h"
#include "game/store/PiggyBankWindow.h"
#include "game/store/PurchaseConfirmationWindow.h"
#include "game/store/PurchaseManager.h"
#include "game/store/StoreWindows.h"
#include "game/store/VipController.h"
#include "game/store/VipWindow.h"
#include "game/time/LastIngameTimeProvider.h"
#include "game/world/EraController.h"
#include "game/world/PlanetController.h"
#include "game/world/UniverseController.h"
#include "support/BootedGameTest.h"
#include "support/TutorialAtBoot.h"

namespace {

// The store's windows in the booted game, on a desktop store that asks on its sheet.
class StoreWindowsTest : public testing_support::BootedGameTest {
protected:
    // No video is ever ready here, so the windows show only what money and crystals buy.
    explicit StoreWindowsTest(
        platform::DesktopStoreOutcome outcome = platform::DesktopStoreOutcome::Ask,
        testing_support::TutorialAtBoot tutorial = {})
        : BootedGameTest({.tutorial = std::move(tutorial),
                          .storeOutcome = outcome,
                          .adsOutcome = platform::DesktopAdsOutcome::NoFill}) {
        // The game is already running when a test body begins, so anything that has to be set
        // before boot must be passed through this constructor.
        WaitForStartUp();
    }

    // Kept as a void function because ASSERT_TRUE returns from the function it stands in, which a
    // constructor does not allow. A failure leaves only this helper, and its caller goes on.
    void WaitForStartUp() {
        ASSERT_TRUE(StepUntilStarted()) << "start-up ends";
        app.StepFrames(2);
    }
    // The player quits and opens the game again.
    void Restart() {
        // Node pointers and controllers taken before this call must not be used after it.
        Reboot();
        WaitForStartUp();
    }

    // Goes through Main() at each call, so it still reaches the right object after a restart; the
    // same holds for the two accessors below.
    game::StoreWindows& Windows() { return *Main().Context()->store.storeWindows; }
    game::PurchaseManager& Purchases() { return *Main().Context()->store.purchaseManager; }
    std::string Hard() { return Main().GetCurrencyController()->HardCurrency().Value().ToString(); }
};

// Both paths start at the market window's node and end at a list whose children are the cards, one
// child per entry.
constexpr const char* Packs = "Panel/Scroll/Viewport/Content/Hard/List";
constexpr const char* Boosters = "Panel/Scroll/Viewport/Content/Boosters/List";
// The node must carry a Text component; the result of the lookup is used unchecked.
std::string TextOf(const engine::Node& node) {
    return node.GetComponent<engine::Text>()->GetText();
}

// A player whose store cannot be reached (no network, no billing): what money buys says it
// cannot be bought and why, and what cannot be used is not shown.
class StoreAwayTest : public StoreWindowsTest {
protected:
    // The outcome goes to the base constructor because the store is set up during boot, before a
    // test body could change it.
    StoreAwayTest()
        : StoreWindowsTest(platform::DesktopStoreOutcome::Unavailable,
                           testing_support::TutorialAtBoot::Done()) {}
};

TEST_F(StoreAwayTest, ThePacksSayTheyCannotBeBoughtAndWhyAndTheVipButtonsAreNotShown) {
    // Start-up has finished although the store did not initialise, so an unreachable store must
    // not hold up the loader.
    ASSERT_FALSE(Purchases().IsInitialized());
    game::EraPanelView* eraPanel = OpenView<game::EraPanelView>();
    ASSERT_NE(eraPanel, nullptr);
    EXPECT_FALSE(eraPanel->VipButton().IsVisible()) << "VIP cannot be bought";
    Touch(OpenView<game::TopPanelView>()->GetNode(), "Safe/Bar/Hard");
    app.StepFrames(2);
    engine::Node* market = Window<game::MarketWindow>();
    ASSERT_NE(market, nullptr) << "the crystals counter opens the market";
    EXPECT_FALSE(market->Find("Panel/Scroll/Viewport/Content/Vip")->ActiveSelf());
    EXPECT_FALSE(market->Find("Panel/Scroll/Viewport/Content/Hard/NoAds")->ActiveSelf())
        << "no-ads cannot be bought either";
    engine::Node* note = market->Find("Panel/Scroll/Viewport/Content/Hard/StoreAway");
    // ActiveInHierarchy takes the parents into account, so the note has to be really on show; for
    // the hidden entries above, their own flag is enough.
    EXPECT_TRUE(note->ActiveInHierarchy());
    EXPECT_EQ(TextOf(*note), "The store can't be reached right now.");
    engine::Node* packs = market->Find(Packs);
    // Without this check an empty list would pass, as the loop would have nothing to look at.
    ASSERT_GT(packs->ChildCount(), 0u);
    for (std::size_t i = 0; i < packs->ChildCount(); ++i) {
        engine::Node& card = packs->Child(i);
        EXPECT_EQ(Label(&card, "Buy/Label"), "Unavailable") << "pack " << i;
        EXPECT_FALSE(card.Find("Buy")->GetComponent<engine::Button>()->Interactable());
    }
    // The balance is compared as well, because a missing sheet alone would not show that nothing
    // was credited.
    const std::string hard = Hard();
    Touch(packs->Child(0), "Buy");
    app.StepFrames(2);
    EXPECT_EQ(Window<game::PurchaseConfirmationWindow>(), nullptr) << "nothing to confirm";
    EXPECT_EQ(Hard(), hard);
    // English comes last in the list, and the check that follows expects the English note again,
    // so an open window has to follow each change of language.
    Screenshots("MarketWindowStoreAway", {"de", "ja", "en"});
    EXPECT_EQ(TextOf(*note), "The store can't be reached right now.")
        << "the reason follows the language";

    // The crystals shortfall: its cash pack says the same.
    PressBack();
    // The shortfall window is opened directly here, since no purchase is needed to see how its
    // cash pack looks without a store.
    Main().GetGuiController()->ShowNotEnoughHardCurrencyWindow();
    app.StepFrames(2);
    engine::Node* shortfall = Window<game::NotEnoughHardCurrencyWindow>();
    ASSERT_NE(shortfall, nullptr);
    EXPECT_FALSE(ButtonAt(shortfall, "Panel/Cash/Buy").Interactable());
    EXPECT_EQ(Label(shortfall, "Panel/Cash/Buy/Label"), "Unavailable");
}

// Each booster card says what the booster does, in the player's language.
TEST_F(StoreWindowsTest, TheBoosterCardsSayWhatEachBoosterDoes) {
    const auto& entries = Main().GetDatabase()->MarketData().BoosterMarketEntryDatas();
    for (const char* language : {"de", "ja", "en"}) {
        // The language is set before the market opens, so the cards are built with it.
        UseLanguage(language);
        Main().GetGuiController()->ShowMarket(game::MarketWindowSection::BOOSTERS);
        app.StepFrames(2);
        engine::Node* market = Window<game::MarketWindow>();
        ASSERT_NE(market, nullptr);
        engine::Node* cards = market->Find(Boosters);
        // Card i is compared with entry i below, so the counts have to agree before either is
        // indexed.
        ASSERT_EQ(cards->ChildCount(), entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            engine::Node* description = cards->Child(i).Find("Texts/Description");
            EXPECT_TRUE(description->ActiveInHierarchy()) << language << " card " << i;
            EXPECT_EQ(TextOf(*description),
                      Main().Context()->localization.localizationManager->Localizator().Text(
                          entries[i].Description()))
                << language << " card " << i;
            // The comparison above would also hold if both texts were empty, so an empty
            // translation is ruled out separately.
            EXPECT_FALSE(TextOf(*description).empty());
        }
        Screenshot(std::string("MarketWindowBoosters_") + language);
        // Closes the market so that the next round's lookup finds a newly opened window and not
        // this one.
        PressBack();
    }
}

TEST_F(StoreWindowsTest,
       TheMarketSellsAPackThroughTheSheetAndTheBalanceAndOwnershipSurviveARestart) {
    ASSERT_TRUE(Purchases().IsInitialized());
    // The starting balance is read, not assumed, and the later checks are relative to it: before +
    // 80 after the first pack.
    const game::BigInteger before = Main().GetCurrencyController()->HardCurrency().Value();
    Main().GetGuiController()->ShowMarket(game::MarketWindowSection::HARD_CURRENCY);
    app.StepFrames(2);
    engine::Node* market = Window<game::MarketWindow>();
    ASSERT_NE(market, nullptr);
    engine::Node* packs = market->Find(Packs);
    ASSERT_EQ(packs->ChildCount(), 4u) << "one card per paid pack (no video ready)";
    EXPECT_EQ(Label(&packs->Child(0), "Texts/Info"), "💎 80");
    EXPECT_EQ(Label(&packs->Child(0), "Buy/Label"), "$0.99") << "the store's price";
    Screenshot("MarketWindow");

    Press(&packs->Child(0), "Buy");
    app.StepFrames(2);
    engine::Node* sheet = Window<game::PurchaseConfirmationWindow>();
    ASSERT_NE(sheet, nullptr) << "the store asks on its sheet";
    EXPECT_EQ(Label(sheet, "Panel/Product"), "Handful of crystals");
    EXPECT_EQ(Label(sheet, "Panel/Price/Value"), "$0.99");
    // The terms line is for subscriptions; the VIP test below expects it to be filled in.
    EXPECT_FALSE(sheet->Find("Panel/Terms")->ActiveSelf()) << "a pack is paid once";
    Screenshot("PurchaseConfirmationWindow");
    Press(sheet, "Panel/Buttons/Buy");
    app.StepFrames(2);
    EXPECT_EQ(Window<game::PurchaseConfirmationWindow>(), nullptr);
    // Checked before the restart too, so a pack that was not granted can be told from one that was
    // not saved.
    EXPECT_EQ(Hard(), (before + 80).ToString());

    // The no-ads product: cancelled first, then bought.
    Press(market, "Panel/Scroll/Viewport/Content/Hard/NoAds/Buy");
    app.StepFrames(2);
    Press(Window<game::PurchaseConfirmationWindow>(), "Panel/Buttons/Cancel");
    app.StepFrames(2);
    // Cancelling has to leave the entry in place, and the next press relies on it to buy the same
    // product after all.
    EXPECT_TRUE(market->Find("Panel/Scroll/Viewport/Content/Hard/NoAds")->ActiveSelf());
    Press(market, "Panel/Scroll/Viewport/Content/Hard/NoAds/Buy");
    app.StepFrames(2);
    Press(Window<game::PurchaseConfirmationWindow>(), "Panel/Buttons/Buy");
    app.StepFrames(2);
    EXPECT_FALSE(market->Find("Panel/Scroll/Viewport/Content/Hard/NoAds")->ActiveSelf())
        << "the no-ads entry goes once bought";
    EXPECT_TRUE(Main().Context()->store.advertisementsSwitch->DisableAds().Value());

    // Balance, receipt and the ads switch could each be lost on their own, so all three are read
    // again from the restarted game.
    Restart();
    EXPECT_EQ(Hard(), (before + 80).ToString()) << "the pack's crystals were saved";
    EXPECT_TRUE(Purchases().GetProduct("disable_ads")->HasReceipt()) << "still owned";
    EXPECT_TRUE(Main().Context()->store.advertisementsSwitch->DisableAds().Value());
}

TEST_F(StoreWindowsTest, APurchaseWindowTakesNoTouchInItsFirstMomentNorFromTheFingerThatOpenedIt) {
    Main().GetGuiController()->ShowMarket(game::MarketWindowSection::HARD_CURRENCY);
    // Only one frame is stepped, so that the first tap falls within the moment in which the new
    // window ignores touches.
    app.StepFrames(1);
    engine::Node* market = Window<game::MarketWindow>();
    ASSERT_NE(market, nullptr);
    // The position is kept in screen pixels, so it can be used again for the reopened market,
    // where the node behind it is a different one.
    const engine::Vector2 firstBuy = PixelsOf(*market->Find(Packs)->Child(0).Find("Buy"));
    Tap(firstBuy);
    EXPECT_EQ(Window<game::PurchaseConfirmationWindow>(), nullptr)
        << "a tap meant for what stood there before buys nothing";
    app.StepFrames(30);  // half a second
    Tap(firstBuy);
    engine::Node* sheet = Window<game::PurchaseConfirmationWindow>();
    ASSERT_NE(sheet, nullptr) << "a moment later the same tap asks to buy";
    // The sheet has only just been opened by the tap before, so it is in a first moment of its
    // own: waiting for the market does not count for the window above it.
    Tap(PixelsOf(*sheet->Find("Panel/Buttons/Buy")));
    EXPECT_NE(Window<game::PurchaseConfirmationWindow>(), nullptr)
        << "nor does a second quick tap confirm the purchase";
    // Press gets through at once where the tap was ignored, so closing the sheet needs no wait.
    // The back key then has only the market left to close.
    Press(sheet, "Panel/Buttons/Cancel");
    PressBack();
    ASSERT_EQ(Window<game::MarketWindow>(), nullptr);

    // The finger that was down when the window came is not taken for a tap until it is lifted.
    app.GetInput().InjectPointerDown(firstBuy);
    app.StepFrames(1);
    Main().GetGuiController()->ShowMarket(game::MarketWindowSection::HARD_CURRENCY);
    // 60 frames are twice the wait after which a tap went through above, so it has to be the held
    // finger, not the time, that keeps the guard up.
    app.StepFrames(60);
    market = Window<game::MarketWindow>();
    ASSERT_NE(market, nullptr);
    const engine::Node& guard = *market->Find("OpeningTouchGuard");
    EXPECT_TRUE(guard.ActiveSelf()) << "still held";
    app.GetInput().InjectPointerUp(firstBuy);
    // The finger is lifted right over the first Buy button, the place where a release taken for a
    // tap would open the sheet.
    app.StepFrames(2);
    EXPECT_EQ(Window<game::PurchaseConfirmationWindow>(), nullptr) << "lifting it buys nothing";
    EXPECT_FALSE(guard.ActiveSelf()) << "lifted";
}

TEST_F(StoreWindowsTest, AShortfallInTheMarketOpensTheShortfallWindowAndSpendsNothing) {
    game::CurrencyController& currency = *Main().GetCurrencyController();
    // Taking away exactly the current balance leaves 0 whatever the game starts with, so any price
    // in crystals is too high.
    currency.CurrencyDelta({game::CurrencyKeys::Hard, -currency.HardCurrency().Value()});
    Main().GetGuiController()->ShowMarket(game::MarketWindowSection::BOOSTERS);
    app.StepFrames(2);
    engine::Node* boosters =
        Window<game::MarketWindow>()->Find("Panel/Scroll/Viewport/Content/Boosters/List");
    ASSERT_GT(boosters->ChildCount(), 0u);
    Press(&boosters->Child(0), "Buy");
    app.StepFrames(2);
    engine::Node* shortfall = Window<game::NotEnoughHardCurrencyWindow>();
    ASSERT_NE(shortfall, nullptr);
    // The refused purchase must not push the balance below zero or change it in any way.
    EXPECT_EQ(Hard(), "0");
    EXPECT_FALSE(shortfall->Find("Panel/Free")->ActiveSelf()) << "no video ready";
    EXPECT_EQ(Label(shortfall, "Panel/Cash/Texts/Reward"), "💎 500") << "the second pack";
    EXPECT_EQ(Label(shortfall, "Panel/Cash/Buy/Label"), "$4.99");
    Screenshot("NotEnoughHardCurrencyWindow");

    Press(shortfall, "Panel/Cash/Buy");
    app.StepFrames(2);
    Press(Window<game::PurchaseConfirmationWindow>(), "Panel/Buttons/Buy");
    app.StepFrames(2);
    // From a balance of 0 one grant gives exactly 500. If the market and the shortfall window each
    // credited the purchase, it would read 1000.
    EXPECT_EQ(Hard(), "500") << "granted once, though the market is open below";
    EXPECT_NE(Window<game::NotEnoughHardCurrencyWindow>(), nullptr) << "the window stays";

    // From the facade, as the creatures shop and the roulette open it.
    app.GetInput().InjectBackKey();
    // Only the shortfall window on top is closed by this key, which clears the way for opening it
    // again in another language.
    app.StepFrames(2);
    EXPECT_EQ(Window<game::NotEnoughHardCurrencyWindow>(), nullptr);
    Main().SettingsStatesProvider()->States().SetSelectedLanguage("ru");
    Main().GetGuiController()->ShowNotEnoughHardCurrencyWindow();
    app.StepFrames(1);
    ASSERT_NE(Window<game::NotEnoughHardCurrencyWindow>(), nullptr);
    // Russian puts a comma in the amount and the sign after it, joined by a no-break space; an
    // ordinary space in the expected text would not match.
    EXPECT_EQ(Label(Window<game::NotEnoughHardCurrencyWindow>(), "Panel/Cash/Buy/Label"),
              "4,99\u00A0$")
        << "prices follow the language";
}

TEST_F(StoreWindowsTest, BuyingVipClosesItsWindowAndGivesTheDailyGiftOnce) {
    Main().GetGuiController()->ShowVipWindow();
    app.StepFrames(2);
    engine::Node* vip = Window<game::VipWindow>();
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(Label(vip, "Panel/Soft/Value"), "x2");
    EXPECT_EQ(Label(vip, "Panel/Hard/Label"), "Crystal packs");
    EXPECT_EQ(Label(vip, "Panel/Hard/Value"), "+50%") << "a value, as on the other rows";
    EXPECT_EQ(Label(vip, "Panel/Daily/Value"), "+30");
    // Both parts have to be on the button's description: the length of the trial and the price
    // that follows it.
    EXPECT_EQ(Label(vip, "Panel/ButtonDescription"), "Free days: 3, then $4.99");
    Screenshot("VipWindow");

    // Read before the purchase, so the difference of 30 found later is the daily gift and nothing
    // else.
    const game::BigInteger before = Main().GetCurrencyController()->HardCurrency().Value();
    Press(vip, "Panel/Buy");
    app.StepFrames(2);
    engine::Node* sheet = Window<game::PurchaseConfirmationWindow>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(Label(sheet, "Panel/Terms"), "3 days free, then $4.99 every 7 days until you cancel")
        << "the sheet says what the trial leads to";
    Screenshot("PurchaseConfirmationWindow_vip");
    Press(sheet, "Panel/Buttons/Buy");
    app.StepFrames(2);
    EXPECT_EQ(Window<game::VipWindow>(), nullptr) << "closed once bought";
    engine::Node* gift = Window<game::DailyVipRewardWindow>();
    ASSERT_NE(gift, nullptr) << "VIP started: today's gift";
    EXPECT_EQ(Label(gift, "Panel/Reward/Value"), "+💎 30");
    // No button of the gift window has been pressed yet, so the credit cannot depend on the player
    // closing it.
    EXPECT_EQ(Hard(), (before + 30).ToString()) << "credited as it shows";
    Screenshot("DailyVipRewardWindow");

    // The gift window is still open at this point, so the restart also shows that today's gift
    // counts as given without being dismissed.
    Restart();
    EXPECT_TRUE(Main().Context()->store.vipController->IsSubscribed().Value());
    // Further frames give a second gift the chance to appear; the balance below would reveal one
    // credited without a window.
    app.StepFrames(2);
    EXPECT_EQ(Window<game::DailyVipRewardWindow>(), nullptr) << "not twice on one day";
    EXPECT_EQ(Hard(), (before + 30).ToString());
}

TEST_F(StoreWindowsTest, PlayingPastMidnightGivesTheNextDaysVipGiftWithoutARestart) {
    Main().GetGuiController()->ShowVipWindow();
    app.StepFrames(2);
    Press(Window<game::VipWindow>(), "Panel/Buy");
    app.StepFrames(2);
    Press(Window<game::PurchaseConfirmationWindow>(), "Panel/Buttons/Buy");
    app.StepFrames(2);
    ASSERT_NE(Window<game::DailyVipRewardWindow>(), nullptr) << "today's gift";
    // The first gift has to be out of the way, because the later checks take any open gift window
    // for a new one.
    Press(Window<game::DailyVipRewardWindow>(), "Panel/Close");
    app.StepFrames(30);
    ASSERT_EQ(Window<game::DailyVipRewardWindow>(), nullptr);
    // Taken after the first gift, so the 30 crystals at the end are those of the second day alone.
    const game::BigInteger before = Main().GetCurrencyController()->HardCurrency().Value();

    // Two seconds before the in-game midnight; the game's own clock runs over it.
    game::LastIngameTimeProvider& clock = *Main().Context()->time.timeProvider;
    const game::DateTime now = clock.Time();
    // The date without its time plus a day less two seconds is 23:59:58 of the same in-game day,
    // whatever the time was.
    clock.SetTime(now.Date() + (game::TimeSpan::FromDays(1) - game::TimeSpan::FromSeconds(2)));
    // One second of frames brings the clock to 23:59:59, still before midnight.
    app.StepFrames(60);
    EXPECT_EQ(Window<game::DailyVipRewardWindow>(), nullptr) << "still yesterday";
    // Two more seconds bring it to about 00:00:01, so the day changes while frames are running and
    // not through a jump of the clock.
    app.StepFrames(120);
    ASSERT_NE(Window<game::DailyVipRewardWindow>(), nullptr) << "a new day, a new gift";
    EXPECT_EQ(Hard(), (before + 30).ToString());
}

TEST_F(StoreWindowsTest, ThePiggyBankPaysForTimeAwayAndTheBackKeyCannotCloseIt) {
    game::PlanetController& planet = Main().Universe()->CurrentPlanet();
    // Time away is paid only with the piggy bank upgrade bought, so its level is raised directly,
    // without spending currency.
    planet.State()
        .GetUpgradeState(planet.Data().PiggyBankUpgradeData().Id())
        .IncrementUpgradeLevel();
    // The opened box puts a creature on the field, which gives the planet the income that the
    // reward is worked out from. Without it the amount could be zero.
    game::EraController& era = *planet.EraControllers().Value().front();
    era.OpenBox(planet.AddUnit(era.Data().UnitDataIds().back()));
    app.SetPaused(true);
    // The whole absence is one step of 600 s, which passes while the game is paused.
    app.StepFrames(1, 600.0f);  // ten minutes in the background
    app.SetPaused(false);
    app.StepFrames(2);
    engine::Node* piggy = Window<game::PiggyBankWindow>();
    ASSERT_NE(piggy, nullptr) << "offered on resume";
    const std::string shown = Label(piggy, "Panel/Reward/Value");
    // rfind with position 0 is a test for the beginning of the string. The exact amount depends on
    // the creature's income, so only the coin sign and a value other than 0 are required.
    EXPECT_EQ(shown.rfind("🪙 ", 0), 0u) << shown;
    EXPECT_NE(shown, "🪙 0");
    Press(piggy, "Panel/Claim");
    app.StepFrames(2);
    EXPECT_EQ(Window<game::PiggyBankWindow>(), nullptr);

    // Read after the first reward was claimed, so that only the 1500 coins of the second window
    // are measured.
    const game::BigInteger before = Main().GetCurrencyController()->SoftCurrency().Value();
    // Opened directly with a fixed amount, which allows an exact check: 1500 is shown as 1.5K.
    Windows().ShowPiggyBank({game::CurrencyKeys::Soft, 1500});
    app.StepFrames(2);
    piggy = Window<game::PiggyBankWindow>();
    ASSERT_NE(piggy, nullptr);
    EXPECT_EQ(Label(piggy, "Panel/Reward/Value"), "🪙 1.5K");
    EXPECT_FALSE(piggy->Find("Panel/ClaimX2")->ActiveSelf()) << "no video ready";
    Screenshot("PiggyBankWindow");
    app.GetInput().InjectBackKey();
    app.StepFrames(2);
    ASSERT_NE(Window<game::PiggyBankWindow>(), nullptr) << "the back key does nothing";
    // The pointer from before the back key can still be used, because that key left the window
    // open.
    Press(piggy, "Panel/Claim");
    app.StepFrames(2);
    EXPECT_EQ(Window<game::PiggyBankWindow>(), nullptr);
    // The unrounded amount has to arrive: 1500, not a value read back from the shortened label.
    EXPECT_EQ(Main().GetCurrencyController()->SoftCurrency().Value(), before + 1500);
}

}  // namespace

namespace {

// The reopened unnamed namespace is the same one as above within this file, so the fixture is
// still visible here.
TEST_F(StoreWindowsTest, MoreGoldOffersX2OrX4WhileX2Runs) {
    Main().GetGuiController()->ShowMoreGoldWindow();
    app.StepFrames(2);
    engine::Node* window = Window<game::MoreGoldWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Label(window, "Panel/Rate/Value"), "x2");
    EXPECT_EQ(Label(window, "Panel/Description"), "Get x2 income for a while!");
    EXPECT_EQ(Label(window, "Panel/Time"), "⏱ 10m");
    EXPECT_FALSE(window->Find("Panel/Claim")->ActiveSelf()) << "no video ready";
    Screenshot("MoreGoldWindow");
    app.GetInput().InjectBackKey();
    app.StepFrames(2);
    // The first window has to be gone, so that the second half reads a window opened after the
    // booster began.
    ASSERT_EQ(Window<game::MoreGoldWindow>(), nullptr);

    // The x2 booster is started on its controller, since no video is ready that could grant it.
    // The window is then opened afresh and has to offer x4 because x2 is already running.
    Main()
        .Universe()
        ->GetBoosterController(game::BoosterTypes::IncreaseSoftCurrencyIncome_x2)
        .AppendTime(game::TimeSpan::FromMinutes(5));
    app.StepFrames(2);
    Main().GetGuiController()->ShowMoreGoldWindow();
    app.StepFrames(2);
    EXPECT_EQ(Label(Window<game::MoreGoldWindow>(), "Panel/Rate/Value"), "x4");
    EXPECT_EQ(Label(Window<game::MoreGoldWindow>(), "Panel/Time"), "⏱ 5m");
}

}  // namespace
