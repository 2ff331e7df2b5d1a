#include <gtest/gtest.h>

#include <filesystem>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/GameComponents.h"
#include "game/app/MainController.h"
#include "game/app/StartUpContext.h"
#include "game/data/Database.h"
#include "game/data/EraData.h"
#include "game/data/MarketData.h"
#include "game/data/PlanetData.h"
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
#include "game/world/BoosterController.h"
#include "game/world/EraController.h"
#include "game/world/PlanetController.h"
#include "game/world/UniverseController.h"
#include "platform/storage/InMemoryPreferenceStore.h"
#include "support/FakeUdpClient.h"
#include "support/FinishedTutorial.h"
#include "support/HeadlessApp.h"
#include "support/UiTouch.h"
#include "support/WindowProbes.h"

namespace {

// The store's windows in the booted game, on a desktop store that asks on its sheet; the game
// can be restarted on the same saved store.
class StoreWindowsTest : public ::testing::Test, protected testing_support::WindowProbes {
protected:
    // `outcome`: what the desktop store does; `tutorialFinished`: the tutorial is behind the
    // player, so that nothing guards the touches.
    explicit StoreWindowsTest(
        platform::DesktopStoreOutcome outcome = platform::DesktopStoreOutcome::Ask,
        bool tutorialFinished = false)
        : storeOutcome(outcome) {
        store.SetString("PrivacyPolicyStates", R"({"_accepted":true})");  // a returning player
        if (tutorialFinished) testing_support::SaveFinishedTutorial(store);
        Boot();
    }

    void Boot() {
        app.reset();
        app = std::make_unique<engine::App>(testing_support::HeadlessOptions());
        game::LaunchOptions launch;
        launch.dataDirectory = HATCHVERSE_TEST_WORK_DIR;
        launch.preferenceStore = &store;
        launch.udpClient = &offline;
        launch.storeOutcome = storeOutcome;
        // No video is ever ready here, so the windows show only what money and crystals buy.
        launch.adsOutcome = platform::DesktopAdsOutcome::NoFill;
        game::RegisterGameComponents(app->Components(), launch);
        app->LoadScene("Scenes/Main");
        for (int frame = 0; frame < 900 && Main().Loader() != nullptr; ++frame) app->StepFrames(1);
        ASSERT_EQ(Main().Loader(), nullptr) << "start-up ends";
        app->StepFrames(2);
    }

    game::MainController& Main() { return *app->GetScene().FindComponent<game::MainController>(); }
    game::StoreWindows& Windows() { return *Main().Context()->storeWindows; }
    game::PurchaseManager& Purchases() { return *Main().Context()->purchaseManager; }
    std::string Hard() { return Main().GetCurrencyController()->HardCurrency().Value().ToString(); }
    template <typename TView>
    engine::Node* Window() {
        return OpenWindowIn<TView>(app->GetScene());
    }
    void Screenshot(const char* name) {
        app->StepFrames(30);
        app->RenderFrame();
        app->SaveScreenshot(std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / name);
    }

    void UseLanguage(const char* code) {
        Main().SettingsStatesProvider()->States().SetSelectedLanguage(code);
        app->StepFrames(2);
    }

    platform::DesktopStoreOutcome storeOutcome;
    platform::InMemoryPreferenceStore store;
    testing_support::FakeUdpClient offline;
    std::unique_ptr<engine::App> app;
};

constexpr const char* Packs = "Panel/Scroll/Viewport/Content/Hard/List";
std::string TextOf(const engine::Node& node) {
    return node.GetComponent<engine::Text>()->GetText();
}
constexpr const char* Boosters = "Panel/Scroll/Viewport/Content/Boosters/List";

// A player whose store cannot be reached (no network, no billing): what money buys says it
// cannot be bought and why, and what cannot be used is not shown.
class StoreAwayTest : public StoreWindowsTest {
protected:
    StoreAwayTest() : StoreWindowsTest(platform::DesktopStoreOutcome::Unavailable, true) {}
};

TEST_F(StoreAwayTest, ThePacksSayTheyCannotBeBoughtAndWhyAndTheVipButtonsAreNotShown) {
    ASSERT_FALSE(Purchases().IsInitialized());
    engine::Node* eraPanel = OpenWindowIn<game::EraPanelView>(app->GetScene());
    ASSERT_NE(eraPanel, nullptr);
    EXPECT_FALSE(eraPanel->GetComponent<game::EraPanelView>()->VipButton().IsVisible())
        << "VIP cannot be bought";
    engine::Node* topPanel = OpenWindowIn<game::TopPanelView>(app->GetScene());
    testing_support::TapWidget(*app, *topPanel->Find("Safe/Bar/Hard"));
    app->StepFrames(2);
    engine::Node* market = Window<game::MarketWindow>();
    ASSERT_NE(market, nullptr) << "the crystals counter opens the market";
    EXPECT_FALSE(market->Find("Panel/Scroll/Viewport/Content/Vip")->ActiveSelf());
    EXPECT_FALSE(market->Find("Panel/Scroll/Viewport/Content/Hard/NoAds")->ActiveSelf())
        << "no-ads cannot be bought either";
    engine::Node* note = market->Find("Panel/Scroll/Viewport/Content/Hard/StoreAway");
    EXPECT_TRUE(note->ActiveInHierarchy());
    EXPECT_EQ(TextOf(*note), "The store can't be reached right now.");
    engine::Node* packs = market->Find(Packs);
    ASSERT_GT(packs->ChildCount(), 0u);
    for (std::size_t i = 0; i < packs->ChildCount(); ++i) {
        engine::Node& card = packs->Child(i);
        EXPECT_EQ(Label(&card, "Buy/Label"), "Unavailable") << "pack " << i;
        EXPECT_FALSE(card.Find("Buy")->GetComponent<engine::Button>()->Interactable());
    }
    const std::string hard = Hard();
    testing_support::TapWidget(*app, *packs->Child(0).Find("Buy"));
    app->StepFrames(2);
    EXPECT_EQ(Window<game::PurchaseConfirmationWindow>(), nullptr) << "nothing to confirm";
    EXPECT_EQ(Hard(), hard);
    for (const char* language : {"de", "ja", "en"}) {
        UseLanguage(language);
        Screenshot((std::string("MarketWindowStoreAway_") + language + ".png").c_str());
    }
    EXPECT_EQ(TextOf(*note), "The store can't be reached right now.")
        << "the reason follows the language";

    // The crystals shortfall: its cash pack says the same.
    app->GetInput().InjectBackKey();
    app->StepFrames(2);
    Main().GetGuiController()->ShowNotEnoughHardCurrencyWindow();
    app->StepFrames(2);
    engine::Node* shortfall = Window<game::NotEnoughHardCurrencyWindow>();
    ASSERT_NE(shortfall, nullptr);
    EXPECT_FALSE(shortfall->Find("Panel/Cash/Buy")->GetComponent<engine::Button>()->Interactable());
    EXPECT_EQ(Label(shortfall, "Panel/Cash/Buy/Label"), "Unavailable");
}

// Each booster card says what the booster does, in the player's language.
TEST_F(StoreWindowsTest, TheBoosterCardsSayWhatEachBoosterDoes) {
    const auto& entries = Main().GetDatabase()->MarketData().BoosterMarketEntryDatas();
    for (const char* language : {"de", "ja", "en"}) {
        UseLanguage(language);
        Main().GetGuiController()->ShowMarket(game::MarketWindowSection::BOOSTERS);
        app->StepFrames(2);
        engine::Node* market = Window<game::MarketWindow>();
        ASSERT_NE(market, nullptr);
        engine::Node* cards = market->Find(Boosters);
        ASSERT_EQ(cards->ChildCount(), entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            engine::Node* description = cards->Child(i).Find("Texts/Description");
            EXPECT_TRUE(description->ActiveInHierarchy()) << language << " card " << i;
            EXPECT_EQ(
                TextOf(*description),
                Main().Context()->localizationManager->Localizator().Text(entries[i].Description()))
                << language << " card " << i;
            EXPECT_FALSE(TextOf(*description).empty());
        }
        Screenshot((std::string("MarketWindowBoosters_") + language + ".png").c_str());
        app->GetInput().InjectBackKey();
        app->StepFrames(2);
    }
}

TEST_F(StoreWindowsTest,
       TheMarketSellsAPackThroughTheSheetAndTheBalanceAndOwnershipSurviveARestart) {
    ASSERT_TRUE(Purchases().IsInitialized());
    const game::BigInteger before = Main().GetCurrencyController()->HardCurrency().Value();
    Main().GetGuiController()->ShowMarket(game::MarketWindowSection::HARD_CURRENCY);
    app->StepFrames(2);
    engine::Node* market = Window<game::MarketWindow>();
    ASSERT_NE(market, nullptr);
    engine::Node* packs = market->Find(Packs);
    ASSERT_EQ(packs->ChildCount(), 4u) << "one card per paid pack (no video ready)";
    EXPECT_EQ(Label(&packs->Child(0), "Texts/Info"), "💎 80");
    EXPECT_EQ(Label(&packs->Child(0), "Buy/Label"), "$0.99") << "the store's price";
    Screenshot("MarketWindow.png");

    Press(&packs->Child(0), "Buy");
    app->StepFrames(2);
    engine::Node* sheet = Window<game::PurchaseConfirmationWindow>();
    ASSERT_NE(sheet, nullptr) << "the store asks on its sheet";
    EXPECT_EQ(Label(sheet, "Panel/Product"), "Handful of crystals");
    EXPECT_EQ(Label(sheet, "Panel/Price/Value"), "$0.99");
    Screenshot("PurchaseConfirmationWindow.png");
    Press(sheet, "Panel/Buttons/Buy");
    app->StepFrames(2);
    EXPECT_EQ(Window<game::PurchaseConfirmationWindow>(), nullptr);
    EXPECT_EQ(Hard(), (before + 80).ToString());

    // The no-ads product: cancelled first, then bought.
    Press(market, "Panel/Scroll/Viewport/Content/Hard/NoAds/Buy");
    app->StepFrames(2);
    Press(Window<game::PurchaseConfirmationWindow>(), "Panel/Buttons/Cancel");
    app->StepFrames(2);
    EXPECT_TRUE(market->Find("Panel/Scroll/Viewport/Content/Hard/NoAds")->ActiveSelf());
    Press(market, "Panel/Scroll/Viewport/Content/Hard/NoAds/Buy");
    app->StepFrames(2);
    Press(Window<game::PurchaseConfirmationWindow>(), "Panel/Buttons/Buy");
    app->StepFrames(2);
    EXPECT_FALSE(market->Find("Panel/Scroll/Viewport/Content/Hard/NoAds")->ActiveSelf())
        << "the no-ads entry goes once bought";
    EXPECT_TRUE(Main().Context()->advertisementsSwitch->DisableAds().Value());

    Boot();
    EXPECT_EQ(Hard(), (before + 80).ToString()) << "the pack's crystals were saved";
    EXPECT_TRUE(Purchases().GetProduct("disable_ads")->HasReceipt()) << "still owned";
    EXPECT_TRUE(Main().Context()->advertisementsSwitch->DisableAds().Value());
}

TEST_F(StoreWindowsTest, AShortfallInTheMarketOpensTheShortfallWindowAndSpendsNothing) {
    game::CurrencyController& currency = *Main().GetCurrencyController();
    currency.CurrencyDelta({game::CurrencyKeys::Hard, -currency.HardCurrency().Value()});
    Main().GetGuiController()->ShowMarket(game::MarketWindowSection::BOOSTERS);
    app->StepFrames(2);
    engine::Node* boosters =
        Window<game::MarketWindow>()->Find("Panel/Scroll/Viewport/Content/Boosters/List");
    ASSERT_GT(boosters->ChildCount(), 0u);
    Press(&boosters->Child(0), "Buy");
    app->StepFrames(2);
    engine::Node* shortfall = Window<game::NotEnoughHardCurrencyWindow>();
    ASSERT_NE(shortfall, nullptr);
    EXPECT_EQ(Hard(), "0");
    EXPECT_FALSE(shortfall->Find("Panel/Free")->ActiveSelf()) << "no video ready";
    EXPECT_EQ(Label(shortfall, "Panel/Cash/Texts/Reward"), "💎 500") << "the second pack";
    EXPECT_EQ(Label(shortfall, "Panel/Cash/Buy/Label"), "$4.99");
    Screenshot("NotEnoughHardCurrencyWindow.png");

    Press(shortfall, "Panel/Cash/Buy");
    app->StepFrames(2);
    Press(Window<game::PurchaseConfirmationWindow>(), "Panel/Buttons/Buy");
    app->StepFrames(2);
    EXPECT_EQ(Hard(), "500") << "granted once, though the market is open below";
    EXPECT_NE(Window<game::NotEnoughHardCurrencyWindow>(), nullptr) << "the window stays";

    // From the facade, as the creatures shop and the roulette open it.
    app->GetInput().InjectBackKey();
    app->StepFrames(2);
    EXPECT_EQ(Window<game::NotEnoughHardCurrencyWindow>(), nullptr);
    Main().SettingsStatesProvider()->States().SetSelectedLanguage("ru");
    Main().GetGuiController()->ShowNotEnoughHardCurrencyWindow();
    app->StepFrames(1);
    ASSERT_NE(Window<game::NotEnoughHardCurrencyWindow>(), nullptr);
    EXPECT_EQ(Label(Window<game::NotEnoughHardCurrencyWindow>(), "Panel/Cash/Buy/Label"),
              "4,99\u00A0$")
        << "prices follow the language";
}

TEST_F(StoreWindowsTest, BuyingVipClosesItsWindowAndGivesTheDailyGiftOnce) {
    Main().GetGuiController()->ShowVipWindow();
    app->StepFrames(2);
    engine::Node* vip = Window<game::VipWindow>();
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(Label(vip, "Panel/Soft/Value"), "x2");
    EXPECT_EQ(Label(vip, "Panel/Hard/Label"), "+50% crystals in every pack");
    EXPECT_EQ(Label(vip, "Panel/Daily/Value"), "+30");
    EXPECT_EQ(Label(vip, "Panel/ButtonDescription"), "Free days: 3, then $4.99");
    Screenshot("VipWindow.png");

    const game::BigInteger before = Main().GetCurrencyController()->HardCurrency().Value();
    Press(vip, "Panel/Buy");
    app->StepFrames(2);
    Press(Window<game::PurchaseConfirmationWindow>(), "Panel/Buttons/Buy");
    app->StepFrames(2);
    EXPECT_EQ(Window<game::VipWindow>(), nullptr) << "closed once bought";
    engine::Node* gift = Window<game::DailyVipRewardWindow>();
    ASSERT_NE(gift, nullptr) << "VIP started: today's gift";
    EXPECT_EQ(Label(gift, "Panel/Reward/Value"), "+💎 30");
    EXPECT_EQ(Hard(), (before + 30).ToString()) << "credited as it shows";
    Screenshot("DailyVipRewardWindow.png");

    Boot();
    EXPECT_TRUE(Main().Context()->vipController->IsSubscribed().Value());
    app->StepFrames(2);
    EXPECT_EQ(Window<game::DailyVipRewardWindow>(), nullptr) << "not twice on one day";
    EXPECT_EQ(Hard(), (before + 30).ToString());
}

TEST_F(StoreWindowsTest, ThePiggyBankPaysForTimeAwayAndTheBackKeyCannotCloseIt) {
    game::PlanetController& planet = Main().Universe()->CurrentPlanet();
    planet.State()
        .GetUpgradeState(planet.Data().PiggyBankUpgradeData().Id())
        .IncrementUpgradeLevel();
    game::EraController& era = *planet.EraControllers().Value().front();
    era.OpenBox(planet.AddUnit(era.Data().UnitDataIds().back()));
    app->SetPaused(true);
    app->StepFrames(1, 600.0f);  // ten minutes in the background
    app->SetPaused(false);
    app->StepFrames(2);
    engine::Node* piggy = Window<game::PiggyBankWindow>();
    ASSERT_NE(piggy, nullptr) << "offered on resume";
    const std::string shown = Label(piggy, "Panel/Reward/Value");
    EXPECT_EQ(shown.rfind("🪙 ", 0), 0u) << shown;
    EXPECT_NE(shown, "🪙 0");
    Press(piggy, "Panel/Claim");
    app->StepFrames(2);
    EXPECT_EQ(Window<game::PiggyBankWindow>(), nullptr);

    const game::BigInteger before = Main().GetCurrencyController()->SoftCurrency().Value();
    Windows().ShowPiggyBank({game::CurrencyKeys::Soft, 1500});
    app->StepFrames(2);
    piggy = Window<game::PiggyBankWindow>();
    ASSERT_NE(piggy, nullptr);
    EXPECT_EQ(Label(piggy, "Panel/Reward/Value"), "🪙 1.5K");
    EXPECT_FALSE(piggy->Find("Panel/ClaimX2")->ActiveSelf()) << "no video ready";
    Screenshot("PiggyBankWindow.png");
    app->GetInput().InjectBackKey();
    app->StepFrames(2);
    ASSERT_NE(Window<game::PiggyBankWindow>(), nullptr) << "the back key does nothing";
    Press(piggy, "Panel/Claim");
    app->StepFrames(2);
    EXPECT_EQ(Window<game::PiggyBankWindow>(), nullptr);
    EXPECT_EQ(Main().GetCurrencyController()->SoftCurrency().Value(), before + 1500);
}

}  // namespace

namespace {

TEST_F(StoreWindowsTest, MoreGoldOffersX2OrX4WhileX2Runs) {
    Main().GetGuiController()->ShowMoreGoldWindow();
    app->StepFrames(2);
    engine::Node* window = Window<game::MoreGoldWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Label(window, "Panel/Rate/Value"), "x2");
    EXPECT_EQ(Label(window, "Panel/Description"), "Get x2 income for a while!");
    EXPECT_EQ(Label(window, "Panel/Time"), "⏱ 10m 0s");
    EXPECT_FALSE(window->Find("Panel/Claim")->ActiveSelf()) << "no video ready";
    Screenshot("MoreGoldWindow.png");
    app->GetInput().InjectBackKey();
    app->StepFrames(2);
    ASSERT_EQ(Window<game::MoreGoldWindow>(), nullptr);

    Main()
        .Universe()
        ->GetBoosterController(game::BoosterTypes::IncreaseSoftCurrencyIncome_x2)
        .AppendTime(game::TimeSpan::FromMinutes(5));
    app->StepFrames(2);
    Main().GetGuiController()->ShowMoreGoldWindow();
    app->StepFrames(2);
    EXPECT_EQ(Label(Window<game::MoreGoldWindow>(), "Panel/Rate/Value"), "x4");
    EXPECT_EQ(Label(Window<game::MoreGoldWindow>(), "Panel/Time"), "⏱ 5m 0s");
}

}  // namespace
