#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdVideoWindow.h"
#include "game/ads/ChestPreviewWindow.h"
#include "game/ads/FlyingChestWindow.h"
#include "game/ads/FlyingChestWindowController.h"
#include "game/ads/InterstitionRewardWindow.h"
#include "game/ads/InterstitionRewardWindowController.h"
#include "game/ads/PossibleRewardControl.h"
#include "game/ads/RewardWindows.h"
#include "game/ads/WaitingAdsWindow.h"
#include "game/app/StartUpContext.h"
#include "game/data/Database.h"
#include "game/data/FlyingChestData.h"
#include "game/data/InterstitionData.h"
#include "game/economy/CurrencyController.h"
#include "game/gui/GuiController.h"
#include "game/level/EraView.h"
#include "game/level/FlyingChestView.h"
#include "game/level/LevelSceneController.h"
#include "game/states/CurrencyStates.h"
#include "game/states/EraState.h"
#include "game/states/GameStates.h"
#include "game/states/PlanetState.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/states/StatesJsonTesting.h"
#include "game/store/AdvertisementsSwitch.h"
#include "game/store/MarketWindow.h"
#include "game/store/PurchaseConfirmationWindow.h"
#include "game/time/LastIngameTimeProvider.h"
#include "game/world/BoosterReward.h"
#include "game/world/CreatureReward.h"
#include "game/world/CurrencyReward.h"
#include "game/world/EraController.h"
#include "game/world/PlanetController.h"
#include "game/world/PossibleRewardToRewardConverter.h"
#include "game/world/RandomCreatureReward.h"
#include "game/world/UniverseController.h"
#include "support/BootedGameTest.h"

namespace {

using game::BigInteger;
using game::DateTime;

// The booted game on the desktop ad mediation, played through injected touches: the flying
// chest and the interstitial from the field to the reward found in the saved game.
class AdRewardsPlayTest : public testing_support::BootedGameTest {
protected:
    explicit AdRewardsPlayTest(platform::DesktopAdsOutcome outcome)
        : BootedGameTest(true, HATCHVERSE_TEST_WORK_DIR, outcome) {
        WaitForStartUp();
    }

    // The start counts as finished once Main has no loader. The two frames after it let the shown
    // scene settle before a test looks at it.
    void WaitForStartUp() {
        EXPECT_GT(StepUntil([this] { return Main().Loader() == nullptr; }, 900), 0);
        app.StepFrames(2);
    }
    const game::StartUpContext& Context() { return *Main().Context(); }
    game::PlanetController& Planet() { return Main().Universe()->CurrentPlanet(); }
    DateTime Now() { return Context().time.timeProvider->Time(); }

    // Merges up to a creature of `level` on the first planet, then quits and starts again on
    // the saved game: the planet is shown afresh, with none of the announcements open.
    void ReachLevelAndRestart(int level) {
        // This reference belongs to the world before the reload, which is why the last check calls
        // Planet() again.
        game::PlanetController& planet = Planet();
        // The index counts from 0 and the level from 1: for level 3 the loop runs at indexes 0 and
        // 1 and stops at 2. If the level is already reached, nothing is merged, but the restart
        // still happens.
        while (planet.MaxOpenedUnitIndex().Value() + 1 < level) {
            const int reached = planet.MaxOpenedUnitIndex().Value();
            const std::string kind = *planet.GetUnitId(reached);
            game::EraController& era = *planet.GetEraControllerContainsUnitData(kind);
            // The two new creatures are expected at the end of the era's list, so the merge below
            // takes the last two and leaves the creatures already on the field alone.
            for (int i = 0; i < 2; ++i) era.OpenBox(planet.AddUnit(kind));
            const std::size_t count = era.Units().size();
            era.OfferCombine(*era.Units()[count - 2], *era.Units()[count - 1]);
            // The merge takes frames to finish. Without this wait the next pass would still see
            // the old index and merge the same kind again.
            ASSERT_GT(StepUntil([&] { return planet.MaxOpenedUnitIndex().Value() > reached; }), 0);
        }
        app.StepFrames(1);  // the frame's saves are handed over at its end
        app.ReloadScene();
        // This frame gives the reload a chance to happen. A wait begun on the old scene, whose
        // loader is already gone, would end at once.
        app.StepFrames(1);
        WaitForStartUp();
        ASSERT_EQ(Planet().MaxOpenedUnitIndex().Value() + 1, level) << "the saved game";
    }

    // The stand-in video plays to its end, and the player closes it by its button, which
    // stands inside a notched phone's safe area at the size of every dialog's close button.
    // `counting` and `ended` are the texts under the video while it plays and at its end.
    void WatchTheVideoToItsEnd(const std::string& counting, const std::string& ended) {
        const engine::Vector2 screen = app.GetScene().ScreenSize();
        // Leaves 60 pixels free at the top and 40 at the bottom: on a screen 1000 high the safe
        // area runs from 60 to 960.
        const engine::Rect safe{0, 60, screen.x, screen.y - 100};
        app.GetScene().SetSafeArea(safe);
        game::AdVideoWindow* video = OpenView<game::AdVideoWindow>();
        ASSERT_NE(video, nullptr) << "the stand-in video plays";
        const engine::Text& status =
            *video->GetNode().Find("Safe/Status")->GetComponent<engine::Text>();
        app.StepFrames(2);
        // Only the beginning is compared, so the text after the prefix may change while the video
        // plays. The text at the end must match as a whole.
        EXPECT_EQ(status.GetText().substr(0, counting.size()), counting);
        ASSERT_GT(StepUntil([video] { return video->CloseButtonShown(); }, 900), 0);
        EXPECT_EQ(status.GetText(), ended);
        // Rendered before measuring, so that the positions below belong to the layout inside the
        // safe area.
        app.RenderFrame();
        const engine::Affine2 toPixels = app.GetScene().MainCamera()->WorldToPixels();
        // Turns a node's rectangle into screen pixels from two opposite corners. Minimum and
        // maximum are taken because the transform may flip an axis, which would otherwise give a
        // negative size.
        const auto pixels = [&](const engine::Node& node) {
            engine::Vector2 corners[4];
            engine::RectTransform::Of(node)->WorldCorners(corners);
            const engine::Vector2 a = toPixels.TransformPoint(corners[0]);
            const engine::Vector2 b = toPixels.TransformPoint(corners[2]);
            return engine::Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                                            {std::max(a.x, b.x), std::max(a.y, b.y)});
        };
        const engine::Node& closeNode = *video->GetNode().Find("Safe/CloseGroup/Close");
        const engine::Rect close = pixels(closeNode);
        EXPECT_GE(close.y, safe.y) << "below the notch";
        EXPECT_LE(close.x + close.width, safe.x + safe.width + 0.5f);
        // The dialogs' close button is 44 reference units wide: the same on the video.
        const engine::Rect shadow = pixels(*video->GetNode().Find("Shadow"));
        // Pixels per reference unit, from a node whose size is known in both. A shadow 1080 pixels
        // wide with a local width of 540 gives 2, so the button must measure 88 pixels, give or
        // take 1.
        const float unit =
            shadow.width /
            engine::RectTransform::Of(*video->GetNode().Find("Shadow"))->LocalRect().width;
        EXPECT_NEAR(close.width, 44 * unit, 1) << "no bigger than the others";
        EXPECT_NEAR(close.height, 44 * unit, 1);
        Touch(video->GetNode(), "Safe/CloseGroup/Close");
        app.StepFrames(2);
        // The safe area is cleared before the next assertion, which may return early, so the rest
        // of the test runs on the full screen.
        app.GetScene().SetSafeArea({});
        ASSERT_EQ(OpenView<game::AdVideoWindow>(), nullptr);
        EXPECT_EQ(OpenView<game::WaitingAdsWindow>(), nullptr)
            << "the video's closing ends the wait";
    }

    // Reads the preference store and not the live states, so it shows what a restart would find.
    // Each call builds a separate object, so a state read earlier does not change as the game goes
    // on. With nothing saved it records a failure and parses an empty object.
    std::unique_ptr<game::GameStates> Saved() {
        const auto text = store.GetString(game::PrefsGameStatesProvider::Key);
        EXPECT_TRUE(text.has_value());
        return game::testing::ReadRoot<game::GameStates>(text.value_or("{}"));
    }
    // Counts over all eras of all planets, so a won creature is found wherever it was placed.
    static std::size_t SavedCreatures(const game::GameStates& states) {
        std::size_t count = 0;
        for (const auto& planet : states.PlanetStates())
            for (const auto& era : planet->EraStates()) count += era->UnitStates().size();
        return count;
    }

    // What a won reward adds to the saved game: an amount of a currency, booster time or one
    // creature.
    struct Grant {
        // At most one of the two optionals is set, and neither means a creature. The duration has
        // a meaning only with a booster.
        std::optional<game::CurrencyValue> currency;
        std::optional<game::BoosterTypes> booster;
        game::TimeSpan duration;
    };
    // Copies the values out, so the result stays usable after the reward object is gone. A reward
    // of an unknown type fails the check and is then treated as a creature.
    static Grant GrantOf(const game::RewardBase& reward) {
        if (const auto* currency = dynamic_cast<const game::CurrencyReward*>(&reward))
            return {currency->Value, std::nullopt, {}};
        if (const auto* booster = dynamic_cast<const game::BoosterReward*>(&reward))
            return {std::nullopt, booster->Type, booster->Duration};
        EXPECT_TRUE(dynamic_cast<const game::CreatureReward*>(&reward) != nullptr ||
                    dynamic_cast<const game::RandomCreatureReward*>(&reward) != nullptr);
        return {};
    }

    // The saved game `after` holds `grant` on top of `before`: won between the in-game instants
    // `from` and `to`, during which the income may have paid for whole seconds.
    void ExpectSavedGrant(const Grant& grant, game::GameStates& before, game::GameStates& after,
                          DateTime from, DateTime to) {
        if (grant.currency) {
            const std::string& key = grant.currency->Currency;
            const BigInteger gained = after.GetCurrencyStates().GetCurrencyState(key).Value() -
                                      before.GetCurrencyStates().GetCurrencyState(key).Value();
            SCOPED_TRACE(key + " +" + grant.currency->Value.ToString());
            // Income pays only soft currency, so the others must have grown by exactly the grant.
            if (key != game::CurrencyKeys::Soft) {
                EXPECT_EQ(gained, grant.currency->Value);
                return;
            }
            const BigInteger income = Main().GetCurrencyController()->SoftCurrencyIncome().Value();
            // A span of 2.4 s can contain three payments, so one is added to its whole seconds.
            // With a grant of 500 and an income of 20, the gain may then be 500, 520, 540 or 560;
            // 510 fails.
            const long long seconds = (to - from).Ticks() / game::TimeSpan::TicksPerSecond + 1;
            bool paid = false;
            for (long long ticks = 0; ticks <= seconds && !paid; ++ticks)
                paid = gained == grant.currency->Value + income * BigInteger(ticks);
            EXPECT_TRUE(paid) << "gained " << gained.ToString() << " with an income of "
                              << income.ToString() << " over at most " << seconds << " s";
        } else if (grant.booster) {
            // Booster time is added to the later of its current end and the moment of the grant,
            // which lies somewhere between `from` and `to`. For 60 s granted between 100 and 103,
            // an expired booster must end between 160 and 163, while one still running until 200
            // must end at exactly 260.
            const DateTime end = before.GetBoosterState(*grant.booster).EndTime().Value();
            const DateTime saved = after.GetBoosterState(*grant.booster).EndTime().Value();
            EXPECT_GE(saved, std::max(end, from) + grant.duration);
            EXPECT_LE(saved, std::max(end, to) + grant.duration);
        } else {
            EXPECT_EQ(SavedCreatures(after), SavedCreatures(before) + 1) << "one creature more";
        }
    }

    // Reaches the chest's level and waits for the chest that flies when the planet is shown.
    game::FlyingChestView* ChestInFlight() {
        ReachLevelAndRestart(Main().GetDatabase()->FlyingChestData().OpenedCreatureLevelRequired());
        // This method returns a pointer, so it cannot use ASSERT, which needs a void function. It
        // returns null after a failure, and callers must check for that.
        if (::testing::Test::HasFatalFailure()) return nullptr;
        EXPECT_EQ(Saved()->LastOpenChestTime(), DateTime::MinValue()) << "never opened";
        game::FlyingChestView* chest = ShownEra().FlyingChest();
        EXPECT_NE(chest, nullptr) << "ads on, the level reached, never opened: the chest flies";
        if (chest == nullptr) return nullptr;
        // Copied before the frames run, so the flight can be measured against it.
        const engine::Vector2 start = chest->Position();
        app.StepFrames(90);  // into sight
        EXPECT_GT(chest->Position().x, start.x) << "across the field";
        // Looked up again instead of returning the earlier pointer, so the caller gets null if no
        // chest is shown any more.
        return ShownEra().FlyingChest();
    }
    // Touches the chest in flight and opens the preview's chest for a video.
    void TouchTheChestAndOpenIt(game::FlyingChestView& chest) {
        Tap(Pixels(chest.Position()));
        game::ChestPreviewWindow* preview = OpenView<game::ChestPreviewWindow>();
        ASSERT_NE(preview, nullptr) << "touching the chest shows what it may hold";
        EXPECT_EQ(ShownEra().FlyingChest(), nullptr) << "the touched chest is gone";
        // The opening time is saved at the touch, before any video. It must lie within the last
        // second and not in the future.
        const DateTime touched = Saved()->LastOpenChestTime();
        EXPECT_GT(touched, Now() - game::TimeSpan::FromSeconds(1)) << "saved at the touch";
        EXPECT_LE(touched, Now());
        // The soft range ("120-600" times the income) stays whole on its tile.
        ASSERT_GE(preview->TopRow().size(), 2u);
        // The second tile of the top row is the one that holds the soft currency range.
        const engine::Text& softRange =
            *preview->TopRow()[1]->GetNode().Find("Text")->GetComponent<engine::Text>();
        app.RenderFrame();
        EXPECT_EQ(softRange.ShownLines().size(), 1u) << softRange.GetText();
        Screenshot("ChestPreviewWindow_played", 0);

        Touch(preview->GetNode(), "Panel/Open");
        app.StepFrames(2);
        EXPECT_EQ(OpenView<game::ChestPreviewWindow>(), nullptr) << "the preview closes";
        EXPECT_NE(OpenView<game::WaitingAdsWindow>(), nullptr) << "the request is covered";
    }
};

// The outcome is chosen by the fixture class because the game boots in the constructor, before a
// test body could set it. Here the video plays to its end and earns its reward.
class PlayedAdsTest : public AdRewardsPlayTest {
protected:
    PlayedAdsTest() : AdRewardsPlayTest(platform::DesktopAdsOutcome::Play) {}
};

// Here the video closes by itself half-way, so no reward is due.
class SkippedAdsTest : public AdRewardsPlayTest {
protected:
    SkippedAdsTest() : AdRewardsPlayTest(platform::DesktopAdsOutcome::Skip) {}
};

TEST_F(PlayedAdsTest, TheFlyingChestIsTouchedOpenedForAVideoSpunAndItsRewardIsSaved) {
    game::FlyingChestView* chest = ChestInFlight();
    ASSERT_NE(chest, nullptr);
    Screenshot("FlyingChestOnTheField", 0);
    TouchTheChestAndOpenIt(*chest);
    ASSERT_FALSE(HasFatalFailure());
    // Kept to show later that neither the reward nor a restart changes the time saved at the
    // touch.
    const DateTime touched = Saved()->LastOpenChestTime();
    EXPECT_EQ(OpenView<game::FlyingChestWindow>(), nullptr) << "nothing before the video's end";
    WatchTheVideoToItsEnd("Reward in ", "Reward earned!");
    ASSERT_FALSE(HasFatalFailure());

    game::FlyingChestWindow* window = OpenView<game::FlyingChestWindow>();
    ASSERT_NE(window, nullptr) << "the watched video opens the chest";
    game::FlyingChestWindowController& controller = *Context().ads.rewardWindows->Chest();
    // The saved state and the time are both taken before the touch that starts the spin, so they
    // bound the reward from below.
    const std::unique_ptr<game::GameStates> before = Saved();
    const DateTime spun = Now();
    Touch(window->GetNode(), "Panel/Button");
    EXPECT_EQ(controller.CurrentPhase(), game::FlyingChestWindowController::Phase::Spinning);
    // The strip first spins and then snaps to a tile, and both must be over before the phase is
    // checked.
    ASSERT_GT(StepUntil([&] { return !window->IsSpinning() && !window->IsSnapping(); }, 1800), 0)
        << "the strip stops";
    ASSERT_EQ(controller.CurrentPhase(), game::FlyingChestWindowController::Phase::Won);
    ASSERT_NE(controller.CurrentReward(), nullptr);
    // Taken once the reward is won: the end of the span in which income may have been paid on top
    // of it.
    const DateTime stopped = Now();
    EXPECT_EQ(window->GetNode().Find("Panel/Button/Label")->GetComponent<engine::Text>()->GetText(),
              "OK");
    Screenshot("FlyingChestWindow_played", 0);
    const Grant won = GrantOf(*controller.CurrentReward());  // forgotten once closed

    Touch(window->GetNode(), "Panel/Button");
    EXPECT_EQ(OpenView<game::FlyingChestWindow>(), nullptr) << "OK closes the chest";
    const std::unique_ptr<game::GameStates> after = Saved();
    ExpectSavedGrant(won, *before, *after, spun, stopped);
    EXPECT_EQ(after->LastOpenChestTime(), touched) << "the chest's time stays saved";

    // The next start shows the planet again, but the chest waits out its interval.
    app.ReloadScene();
    app.StepFrames(1);
    WaitForStartUp();
    EXPECT_EQ(Main().GameStatesProvider()->States().LastOpenChestTime(), touched);
    // The restart shows the planet afresh, which made the chest fly in ChestInFlight(). Here the
    // saved time alone holds it back.
    EXPECT_EQ(ShownEra().FlyingChest(), nullptr) << "opened less than an interval ago";
}

TEST_F(SkippedAdsTest, AChestVideoClosedHalfWayGrantsNothing) {
    game::FlyingChestView* chest = ChestInFlight();
    ASSERT_NE(chest, nullptr);
    TouchTheChestAndOpenIt(*chest);
    ASSERT_FALSE(HasFatalFailure());
    // Read after the chest was touched, so it already holds the new opening time. The last check
    // of this test therefore shows that the skipped video does not give the chest back.
    const std::unique_ptr<game::GameStates> before = Saved();
    ASSERT_NE(OpenView<game::AdVideoWindow>(), nullptr);
    ASSERT_GT(StepUntil([this] { return OpenView<game::AdVideoWindow>() == nullptr; }, 900), 0)
        << "the video closes itself half-way";
    // Further frames, so that a reward window opening late would still be noticed.
    app.StepFrames(120);
    EXPECT_EQ(OpenView<game::FlyingChestWindow>(), nullptr) << "no chest for an unwatched video";
    EXPECT_EQ(OpenView<game::WaitingAdsWindow>(), nullptr);
    const std::unique_ptr<game::GameStates> after = Saved();
    // Soft currency is left out because income may raise it while the frames run.
    for (const char* key : {game::CurrencyKeys::Hard, game::CurrencyKeys::Spin})
        EXPECT_EQ(after->GetCurrencyStates().GetCurrencyState(key).Value(),
                  before->GetCurrencyStates().GetCurrencyState(key).Value())
            << key;
    for (game::BoosterTypes type : game::AllBoosterTypes)
        EXPECT_EQ(after->GetBoosterState(type).EndTime().Value(),
                  before->GetBoosterState(type).EndTime().Value());
    // Together with the currencies and boosters above, this covers each kind of grant that GrantOf
    // knows.
    EXPECT_EQ(SavedCreatures(*after), SavedCreatures(*before));
    EXPECT_EQ(after->LastOpenChestTime(), before->LastOpenChestTime()) << "the chest is spent";
}

TEST_F(PlayedAdsTest, ClosingTheMarketAfterTheIntervalShowsAVideoWhoseGiftIsSavedThenNoAdsStopsIt) {
    ReachLevelAndRestart(Main().GetDatabase()->InterstitionData().UnitLevelRequired());
    ASSERT_FALSE(HasFatalFailure());
    // Taken after the restart, like the GUI controller below, because the reload builds the game
    // again.
    const game::InterstitionData& interstition = Main().GetDatabase()->InterstitionData();
    game::GuiController& gui = *Main().GetGuiController();
    // A failed ASSERT in this lambda ends only the lambda, so the test looks at HasFatalFailure
    // after a call whose result it depends on.
    const auto closeTheMarket = [&] {
        gui.ShowMarket(game::MarketWindowSection::HARD_CURRENCY);
        app.StepFrames(30);  // a window that sells takes touches only after its first moment
        game::MarketWindow* market = OpenView<game::MarketWindow>();
        ASSERT_NE(market, nullptr);
        Touch(market->GetNode(), "Panel/Close");
        app.StepFrames(2);
        ASSERT_EQ(OpenView<game::MarketWindow>(), nullptr);
    };

    // Within the interval from the start no interstitial comes.
    closeTheMarket();
    EXPECT_EQ(OpenView<game::AdVideoWindow>(), nullptr) << "too early";
    // One long frame carries the game past the interval: for an interval of 180 s it lasts 181 s.
    app.StepFrames(1, static_cast<float>(interstition.Interval().TotalSeconds()) + 1);
    app.StepFrames(2);
    ASSERT_FALSE(gui.HasDialogWindows());
    // The interval passing shows nothing by itself; closing the market is what brings the
    // interstitial.
    closeTheMarket();
    ASSERT_FALSE(HasFatalFailure());
    // An interstitial rewards nothing by itself: its card speaks of no reward.
    WatchTheVideoToItsEnd("Ad ends in ", "Thanks for watching!");
    ASSERT_FALSE(HasFatalFailure());

    game::InterstitionRewardWindow* gift = OpenView<game::InterstitionRewardWindow>();
    ASSERT_NE(gift, nullptr) << "the watched interstitial opens its gift";
    EXPECT_FALSE(gui.HasDialogWindows()) << "a window, not a dialog: nothing waits for it";
    game::InterstitionRewardWindowController& controller =
        *Context().ads.rewardWindows->InterstitionReward();
    const std::unique_ptr<game::GameStates> before = Saved();
    const DateTime pressed = Now();
    Touch(gift->GetNode(), "Panel/Claim");
    // The reward is drawn at the press, before the animation has ended, so the index can be read
    // at once. A negative index would mean that nothing was drawn.
    const int drawn = controller.RewardIndex();
    ASSERT_GE(drawn, 0);
    // The expected grant is worked out from the drawn entry of the data, separately from what the
    // window credited.
    const std::unique_ptr<game::RewardBase> reward =
        Context().world.possibleRewardConverter->Convert(
            *interstition.PossibleRewards()[static_cast<std::size_t>(drawn)].Reward, Planet());
    // Read before the animation ends, which shows that the reward is saved at the press and would
    // survive quitting during the animation.
    const std::unique_ptr<game::GameStates> credited = Saved();
    ExpectSavedGrant(GrantOf(*reward), *before, *credited, pressed, Now());
    ASSERT_GT(StepUntil([&] {
                  return controller.CurrentPhase() ==
                         game::InterstitionRewardWindowController::Phase::Won;
              }),
              0);
    // The tile the animation stops on must be the one drawn at the press.
    EXPECT_TRUE(gift->PossibleRewards()[static_cast<std::size_t>(drawn)]->IsSelected());
    Screenshot("InterstitionRewardWindow_played", 0);
    // The same button now only closes the window. The hard balance is compared because income does
    // not move it.
    Touch(gift->GetNode(), "Panel/Claim");
    EXPECT_EQ(OpenView<game::InterstitionRewardWindow>(), nullptr) << "claimed and closed";
    EXPECT_EQ(Saved()->GetCurrencyStates().GetCurrencyState(game::CurrencyKeys::Hard).Value(),
              credited->GetCurrencyStates().GetCurrencyState(game::CurrencyKeys::Hard).Value())
        << "the claim credits nothing more";

    // The player buys "disable_ads" in the market through the store's sheet: no interstitial
    // comes after the next interval.
    gui.ShowMarket(game::MarketWindowSection::HARD_CURRENCY);
    app.StepFrames(30);
    game::MarketWindow* market = OpenView<game::MarketWindow>();
    ASSERT_NE(market, nullptr);
    Touch(market->GetNode(), "Panel/Scroll/Viewport/Content/Hard/NoAds/Buy");
    app.StepFrames(30);
    game::PurchaseConfirmationWindow* sheet = OpenView<game::PurchaseConfirmationWindow>();
    ASSERT_NE(sheet, nullptr) << "the store asks on its sheet";
    Touch(sheet->GetNode(), "Panel/Buttons/Buy");
    app.StepFrames(2);
    // Checked before the next interval, so that a missing video below can be put down to the
    // purchase and not to a purchase that never went through.
    ASSERT_TRUE(Context().store.advertisementsSwitch->DisableAds().Value());
    // The market stayed open under the store's sheet, so it is closed here before the interval is
    // allowed to pass.
    Touch(market->GetNode(), "Panel/Close");
    app.StepFrames(1, static_cast<float>(interstition.Interval().TotalSeconds()) + 1);
    app.StepFrames(2);
    // The same steps brought the video earlier in this test, so the purchase is what makes the
    // difference now.
    closeTheMarket();
    app.StepFrames(2);
    EXPECT_EQ(OpenView<game::AdVideoWindow>(), nullptr) << "advertisements are off";
    EXPECT_EQ(OpenView<game::WaitingAdsWindow>(), nullptr);
}

}  // namespace
