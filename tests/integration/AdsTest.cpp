/*
 * Integration tests that boot the whole game with a fixed desktop ad outcome and drive rewarded
 * videos and interstitials through the real windows. The fixture waits for loading to finish, and
 * its small subclasses differ just in the outcome they pass. A test opens a window, presses its ad
 * button or calls the ads controller, then steps frames and compares the windows, the live game
 * state and the saved state. Timing is counted in frames at 60 per second, so the order and number
 * of steps are part of what is checked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdVideoWindow.h"
#include "game/ads/AdsButtonControl.h"
#include "game/ads/AdsController.h"
#include "game/ads/InterstitionController.h"
#include "game/ads/WaitingAdsWindow.h"
#include "game/app/StartUpContext.h"
#include "game/data/InterstitionData.h"
#include "game/data/UnitData.h"
#include "game/economy/BoosterController.h"
#include "game/economy/CurrencyController.h"
#include "game/gui/GuiController.h"
#include "game/screens/CreatureControl.h"
#include "game/screens/CreaturesWindowView.h"
#include "game/screens/PlanetWindows.h"
#include "game/states/GameStates.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/states/StatesJsonTesting.h"
#include "game/store/MarketWindow.h"
#include "game/store/MarketWindowController.h"
#include "game/store/MoreGoldWindow.h"
#include "game/store/StoreWindows.h"
#include "game/time/LastIngameTimeProvider.h"
#include "game/world/EraController.h"
#include "game/world/PlanetController.h"
#include "game/world/UnitController.h"
#include "game/world/UniverseController.h"
#include "support/BootedGameTest.h"

namespace {

using testing_support::BootedGameTest;

// The booted game on the desktop ad mediation with the given outcome.
class AdsTest : public BootedGameTest {
protected:
    // The outcome must be handed over at construction because the base class boots the game with
    // it, so a test picks its ad behaviour by choosing a fixture subclass.
    explicit AdsTest(platform::DesktopAdsOutcome outcome)
        : BootedGameTest(true, HATCHVERSE_TEST_WORK_DIR, outcome) {
        // Loading is finished once the loader is gone, and 900 frames give it up to 15 seconds. A
        // negative result from StepUntil fails the check. EXPECT is used since gtest's ASSERT
        // macros contain a return statement that a constructor does not allow.
        EXPECT_GE(StepUntil([this] { return Main().Loader() == nullptr; }, 900), 0);
        app.StepFrames(2);
    }

    const game::StartUpContext& Context() { return *Main().Context(); }
    // The live booster, as opposed to SavedX2End, which reads the same booster from the saved
    // state. Tests compare both to tell a credited booster from one that was also saved.
    game::BoosterController& X2() {
        return Main().Universe()->GetBoosterController(
            game::BoosterTypes::IncreaseSoftCurrencyIncome_x2);
    }
    // Parses the stored game states afresh on every call, so the result shows what was really
    // written to the store and not what the running game holds in memory.
    game::DateTime SavedX2End() {
        const auto saved = store.GetString(game::PrefsGameStatesProvider::Key);
        EXPECT_TRUE(saved.has_value());
        auto states = game::testing::ReadRoot<game::GameStates>(*saved);
        return states->GetBoosterState(game::BoosterTypes::IncreaseSoftCurrencyIncome_x2)
            .EndTime()
            .Value();
    }
};

class WatchedAdsTest : public AdsTest {
protected:
    WatchedAdsTest() : AdsTest(platform::DesktopAdsOutcome::Watch) {}
};

class NoFillAdsTest : public AdsTest {
protected:
    NoFillAdsTest() : AdsTest(platform::DesktopAdsOutcome::NoFill) {}
};

class NoServiceAdsTest : public AdsTest {
protected:
    NoServiceAdsTest() : AdsTest(platform::DesktopAdsOutcome::Unavailable) {}
};

// Without a service the request must still be answered: the closed callback runs, the rewarded one
// does not, and no waiting window is left covering the game.
TEST_F(NoServiceAdsTest, WithoutTheServiceNoVideoIsOfferedAndNoRequestCountsAsWatched) {
    EXPECT_FALSE(Context().ads.ownAdsController->HasService());
    Main().GetGuiController()->ShowMoreGoldWindow();
    app.StepFrames(2);
    ASSERT_NE(OpenView<game::MoreGoldWindow>(), nullptr);
    // The claim button's node exists but is inactive, so the window itself still opens when there
    // is no video to offer.
    EXPECT_FALSE(OpenView<game::MoreGoldWindow>()->GetNode().Find("Panel/Claim")->ActiveSelf());
    bool rewarded = false;
    bool closed = false;
    Context().ads.adsController->ShowStoreAds([&] { rewarded = true; }, [&] { closed = true; });
    app.StepFrames(2);
    EXPECT_FALSE(rewarded);
    EXPECT_TRUE(closed);
    EXPECT_EQ(OpenView<game::WaitingAdsWindow>(), nullptr);
}

TEST_F(WatchedAdsTest, AMoreGoldVideoPlaysOnTheStandInAndItsBoosterIsSavedWhenEarned) {
    ASSERT_TRUE(Context().ads.ownAdsController->HasService());
    // Having a service is not enough for the button to show; a video must also be available, so
    // both are established before the window is opened.
    ASSERT_TRUE(Context().ads.adsController->RewardedVideoAvailability().Value());
    Main().GetGuiController()->ShowMoreGoldWindow();
    app.StepFrames(2);
    game::MoreGoldWindow* moreGold = OpenView<game::MoreGoldWindow>();
    ASSERT_NE(moreGold, nullptr);
    ASSERT_TRUE(moreGold->GetNode().Find("Panel/Claim")->ActiveSelf()) << "a video is ready";
    // Taken before the press, so that the later comparison proves this video moved the saved end
    // time and not an earlier save.
    const game::DateTime endBefore = SavedX2End();
    Press(moreGold->GetNode(), "Panel/Claim");
    app.StepFrames(2);

    ASSERT_NE(OpenView<game::WaitingAdsWindow>(), nullptr) << "the request is covered";
    game::AdVideoWindow* video = OpenView<game::AdVideoWindow>();
    ASSERT_NE(video, nullptr) << "the stand-in plays on top";
    app.StepFrames(120);  // two seconds in
    EXPECT_FALSE(video->CloseButtonShown()) << "no close button before the end";
    EXPECT_FALSE(X2().TimeLeftMoreThenZero()) << "nothing is granted before the end";
    Screenshot("AdVideoWindow", 0);

    // The video runs to its end and closes by itself: the booster is credited and saved.
    EXPECT_GE(StepUntil([this] { return OpenView<game::AdVideoWindow>() == nullptr; }, 600), 0);
    // Checked before any further frame is stepped, so the save must already have happened by the
    // time the video window is gone. A save that came later would fail here.
    EXPECT_GT(SavedX2End(), endBefore) << "saved when earned";
    app.StepFrames(2);
    EXPECT_TRUE(X2().TimeLeftMoreThenZero());
    EXPECT_EQ(OpenView<game::WaitingAdsWindow>(), nullptr);
    EXPECT_EQ(OpenView<game::MoreGoldWindow>(), nullptr) << "closing the video closes the window";
    // Integer division drops the fraction, so any remainder from 4 up to just under 5 seconds
    // passes; 4.7 seconds gives 4, for example. The time spent watching has already been taken off
    // because the cooldown starts with the request.
    EXPECT_EQ(Context().ads.adsController->RewardedVideoAvailabilityTime().Value().Ticks() /
                  game::TimeSpan::TicksPerSecond,
              4)
        << "the buttons cool down from the request";
}

// Leaving after about one second has to take down both the video and the waiting window beneath
// it, while the booster stays at zero.
TEST_F(WatchedAdsTest, TheBackKeyClosesTheStandInEarlyAndNothingIsGranted) {
    Main().GetGuiController()->ShowMoreGoldWindow();
    app.StepFrames(2);
    Press(OpenView<game::MoreGoldWindow>()->GetNode(), "Panel/Claim");
    app.StepFrames(60);
    ASSERT_NE(OpenView<game::AdVideoWindow>(), nullptr);
    app.GetInput().InjectBackKey();
    app.StepFrames(2);
    EXPECT_EQ(OpenView<game::AdVideoWindow>(), nullptr);
    EXPECT_EQ(OpenView<game::WaitingAdsWindow>(), nullptr);
    EXPECT_FALSE(X2().TimeLeftMoreThenZero());
}

// Follows a free creature from the shop row to the field: the unit appears only when the video
// ends, the states are saved with it, and neither the currency nor the purchase count moves.
TEST_F(WatchedAdsTest, TheShopsNewestCreatureComesForAVideoAndItsButtonCountsDownAfterwards) {
    Main().GetGuiController()->ShowCreaturesShop();
    app.StepFrames(2);
    game::CreaturesWindowView* shop = OpenView<game::CreaturesWindowView>();
    ASSERT_NE(shop, nullptr);
    const auto& ids = Context().screens.planetWindows->CreaturesWindow().RowUnitIds();
    // Guards both ids.back() and the ids.size() - 1 index below, which would wrap around to a huge
    // number for an empty list.
    ASSERT_FALSE(ids.empty());
    // A copy of the string, since it is still needed after the purchase and should not depend on
    // the list it was read from.
    const std::string id = ids.back();
    game::CreatureControl* row = shop->VisibleControl(ids.size() - 1);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->AdsButtonShown()) << "the newest row has it";
    EXPECT_TRUE(row->AdsButton().IsReady());
    EXPECT_EQ(row->AdsButton().ShownText(), "Free");

    game::PlanetController& planet = Main().Universe()->CurrentPlanet();
    // The era is found by the creature's id, because the new unit is expected among the units of
    // the era that contains that creature.
    game::EraController& era = *planet.GetEraControllerContainsUnitData(id);
    // Counts units of this creature on each call, so calling it before and after the video shows
    // the difference directly.
    auto ofKind = [&] {
        return std::count_if(
            era.Units().begin(), era.Units().end(),
            [&](const game::UnitController* unit) { return unit->Data().Id() == id; });
    };
    const auto onField = ofKind();
    const game::BigInteger soft = Main().GetCurrencyController()->SoftCurrency().Value();
    const int bought = planet.State().GetUnitTotalBuyedCount(id);
    Press(row->GetNode(), "IconSlot/Ads");
    app.StepFrames(2);
    ASSERT_NE(OpenView<game::AdVideoWindow>(), nullptr);
    EXPECT_EQ(ofKind(), onField) << "nothing before the video ends";
    EXPECT_GE(StepUntil([this] { return OpenView<game::AdVideoWindow>() == nullptr; }, 600), 0);
    EXPECT_EQ(ofKind(), onField + 1);
    const auto saved = store.GetString(game::PrefsGameStatesProvider::Key);
    ASSERT_TRUE(saved.has_value());
    // Both sides go through the same JSON writer, the saved text after being parsed, so formatting
    // cannot cause a mismatch and any state that differs from the live game does.
    EXPECT_EQ(game::testing::ToJson(*game::testing::ReadRoot<game::GameStates>(*saved)),
              game::testing::ToJson(Context().states.gameStatesProvider->States()))
        << "saved when earned";
    EXPECT_EQ(Main().GetCurrencyController()->SoftCurrency().Value(), soft) << "nothing is paid";
    EXPECT_EQ(planet.State().GetUnitTotalBuyedCount(id), bought) << "nor counted";

    // The shop is still open; its video button waits out the rest of the ten seconds.
    app.StepFrames(2);
    // The row is looked up again after the purchase instead of reusing the earlier pointer.
    row = shop->VisibleControl(ids.size() - 1);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->AdsButton().IsReady());
    EXPECT_EQ(row->AdsButton().ShownText(), "4s");
    Screenshot("CreaturesWindowAdsButton", 0);
    // Sixty frames are one second, which takes the label from 4s to 3s. The 200 frames that follow
    // are about 3.3 seconds, enough to use up what is left and bring the button back.
    app.StepFrames(60);
    EXPECT_EQ(row->AdsButton().ShownText(), "3s");
    app.StepFrames(200);
    EXPECT_TRUE(row->AdsButton().IsReady());
    EXPECT_EQ(row->AdsButton().ShownText(), "Free");
}

// Counts the interstitials asked for and passes every request on.
class CountingAds final : public game::IAdsController {
public:
    // Holds just a reference, so the wrapped controller must outlive this object.
    explicit CountingAds(game::IAdsController& ads) : ads(ads) {}
    const game::INotifyPropertyReadOnly<bool>& RewardedVideoAvailability() const override {
        return ads.RewardedVideoAvailability();
    }
    const game::INotifyPropertyReadOnly<game::TimeSpan>& RewardedVideoAvailabilityTime()
        const override {
        return ads.RewardedVideoAvailabilityTime();
    }
    void ShowInterstitionAds(Callback rewarded, Callback closed) override {
        // Counted before forwarding, so the number is that of requests made, whether or not an ad
        // is then shown.
        ++interstitions;
        ads.ShowInterstitionAds(std::move(rewarded), std::move(closed));
    }
    void ShowChestAds(Callback r, Callback c) override { ads.ShowChestAds(r, c); }
    void ShowX2Ads(Callback r, Callback c) override { ads.ShowX2Ads(r, c); }
    void ShowX4Ads(Callback r, Callback c) override { ads.ShowX4Ads(r, c); }
    void ShowRouletteAds(Callback r, Callback c) override { ads.ShowRouletteAds(r, c); }
    void ShowBonusEvolutionAds(Callback r, Callback c) override { ads.ShowBonusEvolutionAds(r, c); }
    void ShowStoreAds(Callback r, Callback c) override { ads.ShowStoreAds(r, c); }
    void ShowPiggyBankAds(Callback r, Callback c) override { ads.ShowPiggyBankAds(r, c); }
    void ShowCreatureAds(Callback r, Callback c) override { ads.ShowCreatureAds(r, c); }
    void ShowMissionAds(Callback r, Callback c) override { ads.ShowMissionAds(r, c); }

    int interstitions = 0;

private:
    game::IAdsController& ads;
};

TEST_F(NoFillAdsTest, ClosingTheMarketTwiceWithinTheIntervalShowsOneInterstitialAtMost) {
    // Interstitials from the first creature on, every three minutes, on the game's clock and
    // its window facade.
    const game::InterstitionData everyThreeMinutes(game::TimeSpan::FromMinutes(3), {}, 1);
    // Declared before the interstitial controller that uses it, so it is destroyed after it.
    CountingAds counting(*Context().ads.adsController);
    game::GuiController* gui = Main().GetGuiController();
    game::InterstitionController interstitions(everyThreeMinutes, counting,
                                               *Context().time.timeProvider,
                                               [gui] { return gui->HasDialogWindows(); });
    interstitions.SetUniverseController(Main().Universe());
    Context().store.storeWindows->SetInterstitionController(&interstitions);
    // One single frame that lasts 181 seconds, just past the 180 of the three-minute interval,
    // instead of stepping thousands of short ones.
    app.StepFrames(1, 181.0f);  // the interval since the game started has passed

    // Opens the market and closes it as a player would, by the back key or the close button. The
    // lambda returns void, which the ASSERT macros inside it require.
    auto openAndClose = [this](bool byBackKey) {
        Main().GetGuiController()->ShowMarket(game::MarketWindowSection::HARD_CURRENCY);
        app.StepFrames(2);
        game::MarketWindow* market = OpenView<game::MarketWindow>();
        ASSERT_NE(market, nullptr);
        if (byBackKey) {
            app.GetInput().InjectBackKey();
        } else {
            market->CloseButtonClicked();
        }
        app.StepFrames(2);
        ASSERT_EQ(OpenView<game::MarketWindow>(), nullptr);
    };
    // Closed by code (a purchase, another window): no interstitial.
    Main().GetGuiController()->ShowMarket(game::MarketWindowSection::HARD_CURRENCY);
    app.StepFrames(2);
    Context().store.storeWindows->Market()->Close();
    app.StepFrames(2);
    EXPECT_EQ(counting.interstitions, 0);

    openAndClose(false);
    EXPECT_EQ(counting.interstitions, 1);
    // No video comes: the player closes the waiting window once it offers its button.
    game::WaitingAdsWindow* waiting = OpenView<game::WaitingAdsWindow>();
    ASSERT_NE(waiting, nullptr);
    // 190 frames are nearly 3.2 seconds, past the three after which the waiting window offers its
    // button.
    app.StepFrames(190);
    EXPECT_TRUE(waiting->CloseGroupShown());
    waiting->CloseButtonClicked();
    app.StepFrames(2);
    ASSERT_EQ(OpenView<game::WaitingAdsWindow>(), nullptr);

    // The second close uses the other route, so the unchanged count is down to the interval.
    // Little more than three seconds have passed since the first request, far short of three
    // minutes.
    openAndClose(true);
    EXPECT_EQ(counting.interstitions, 1) << "within the interval";
    // The controller set above is a local of this test, so the game's own one is put back before
    // the local is destroyed.
    Context().store.storeWindows->SetInterstitionController(Context().ads.interstitionController);
}

TEST_F(NoFillAdsTest, TheWaitingWindowOffersItsCloseButtonAfterThreeSecondsAndIgnoresTheBackKey) {
    ASSERT_FALSE(Context().ads.adsController->RewardedVideoAvailability().Value());
    bool rewarded = false;
    bool closed = false;
    Context().ads.adsController->ShowStoreAds([&] { rewarded = true; }, [&] { closed = true; });
    app.StepFrames(2);
    game::WaitingAdsWindow* waiting = OpenView<game::WaitingAdsWindow>();
    ASSERT_NE(waiting, nullptr);
    EXPECT_FALSE(waiting->CloseGroupShown());
    // With the two frames before it this makes 152 frames, about 2.5 seconds; the 40 after the
    // back key bring it to 192, or 3.2 seconds. The two checks of the close group thus fall on
    // either side of the three-second mark.
    app.StepFrames(150);  // 2.5 s
    EXPECT_FALSE(waiting->CloseGroupShown());
    EXPECT_GT(waiting->SliderValue(), 0.5f);
    EXPECT_LE(waiting->SliderValue(), game::WaitingAdsWindow::SliderTarget);
    app.GetInput().InjectBackKey();
    app.StepFrames(40);
    // Comparing with the earlier pointer, and not just with null, shows that the same window is
    // still open.
    ASSERT_EQ(OpenView<game::WaitingAdsWindow>(), waiting) << "the back key does nothing";
    EXPECT_TRUE(waiting->CloseGroupShown());
    Screenshot("WaitingAdsWindow", 0);
    waiting->CloseButtonClicked();
    app.StepFrames(2);
    EXPECT_EQ(OpenView<game::WaitingAdsWindow>(), nullptr);
    EXPECT_FALSE(rewarded);
    EXPECT_FALSE(closed) << "the request stays pending";
}

}  // namespace
