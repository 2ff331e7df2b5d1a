/*
 * Checks when an interstitial may be requested and what follows once it is watched. The fixture
 * puts the interstition controller on a real ads controller over a fake mediation, so each request
 * that gets through appears in `mediation.shows`, where Requests counts it. Its constructor leaves
 * every condition met: a world, a level 2 creature and a full interval gone by. A test can then
 * break one condition and see that no request is made.
 */
#include <gtest/gtest.h>

#include "game/ads/AdsController.h"
#include "game/ads/AdsTestDoubles.h"
#include "game/ads/IInterstitionRewardWindow.h"
#include "game/ads/InterstitionController.h"
#include "game/data/InterstitionData.h"
#include "game/store/AdvertisementsSwitch.h"
#include "game/store/IPurchaseProductsProvider.h"
#include "game/world/WorldFixture.h"

namespace game::testing {
namespace {

class RecordingRewardWindow final : public IInterstitionRewardWindow {
public:
    void ShowInterstitionRewardWindow(PlanetController& planet,
                                      std::vector<PossibleRewardChance> rewards) override {
        shownOn.push_back(&planet);
        rewardCount = rewards.size();
    }
    std::vector<PlanetController*> shownOn;
    std::size_t rewardCount = 0;
};

// Every lookup gives null, so the tests turn ads off through VIP or the switch itself, not through
// a product.
class NoProducts final : public IPurchaseProductsProvider {
public:
    const platform::StoreProduct* GetProduct(const std::string&) const override { return nullptr; }
};

// Interstitials every 60 s from creature level 2 on, over a small world, a real ads controller
// and a mediation the test drives.
class InterstitionControllerTest : public ::testing::Test {
protected:
    InterstitionControllerTest() {
        ads.Initialize("5e1f0c3a");
        interstitions.SetUniverseController(world.universe.get());
        interstitions.SetInterstitionRewardWindow(&rewardWindow);
        world.Place("Unit_2");  // creature level 2
        // The interval counts from the making of the controller, so the clock has to move on after
        // that for a first request to pass.
        world.clock.Advance(Interval);
    }

    int Requests() const { return static_cast<int>(mediation.shows.size()); }

    static constexpr TimeSpan Interval = TimeSpan::FromSeconds(60);
    // The order of these members matters: `ads` is built from the clock, the window and the
    // mediation, and `interstitions` from `data` and `ads`, so each must be declared before its
    // user.
    WorldFixture world;
    FakeMediation mediation;
    RecordingWaitingWindow waiting;
    AdsController ads{world.clock, waiting, &mediation, false};
    InterstitionData data{Interval, {}, 2};
    bool dialogOpen = false;
    // The flag is read at each call, so a test can open and close the dialog at will.
    InterstitionController interstitions{data, ads, world.clock, [this] { return dialogOpen; }};
    RecordingRewardWindow rewardWindow;
};

TEST_F(InterstitionControllerTest, AWatchedInterstitialOpensTheRewardWindowOnTheSelectedPlanet) {
    interstitions.TryShowInterstition();
    ASSERT_EQ(Requests(), 1);
    EXPECT_EQ(mediation.shows.back().placement, "interstition");
    EXPECT_TRUE(rewardWindow.shownOn.empty());
    mediation.WatchLatest();
    ASSERT_EQ(rewardWindow.shownOn.size(), 1u);
    EXPECT_EQ(rewardWindow.shownOn[0], &world.Planet());
}

TEST_F(InterstitionControllerTest, AtMostOneInterstitialPerInterval) {
    interstitions.TryShowInterstition();
    mediation.RewardedVideoClosed(mediation.shows.back().request);  // skipped: still counts
    // 59 s after the request one second is left and the next try is refused; at exactly 60 s it
    // passes.
    world.clock.Advance(Interval - TimeSpan::FromSeconds(1));
    interstitions.TryShowInterstition();
    EXPECT_EQ(Requests(), 1);
    EXPECT_EQ(interstitions.NextInterstitionTimeLeft(), TimeSpan::FromSeconds(1));
    world.clock.Advance(TimeSpan::FromSeconds(1));
    interstitions.TryShowInterstition();
    EXPECT_EQ(Requests(), 2);
}

TEST_F(InterstitionControllerTest, TheIntervalStartsWithTheGameAndAgainAtEveryReset) {
    // The fixture's own controller has already waited out its interval, so a new one is needed to
    // see the wait at the start.
    InterstitionController fresh{data, ads, world.clock, [] { return false; }};
    fresh.SetUniverseController(world.universe.get());
    fresh.TryShowInterstition();
    EXPECT_EQ(Requests(), 0) << "the clock starts when the controller is made";
    world.clock.Advance(Interval);
    // The wait was just over, so a refusal after this call can only come from the reset.
    fresh.ResetInterstitionInterval();
    fresh.TryShowInterstition();
    EXPECT_EQ(Requests(), 0);
    world.clock.Advance(Interval);
    fresh.TryShowInterstition();
    EXPECT_EQ(Requests(), 1);
}

TEST_F(InterstitionControllerTest, NoneBeforeTheCreatureLevel) {
    // This world has its own clock, but `gated` still asks through the fixture's ads controller,
    // so Requests counts its videos too.
    WorldFixture newcomer;  // only the first creature so far
    InterstitionController gated{data, ads, newcomer.clock, [] { return false; }};
    gated.SetUniverseController(newcomer.universe.get());
    newcomer.clock.Advance(Interval);
    gated.TryShowInterstition();
    EXPECT_EQ(Requests(), 0);
    // The clock does not move again, so the refused try above must not have restarted the
    // interval.
    newcomer.Place("Unit_2");
    gated.TryShowInterstition();
    EXPECT_EQ(Requests(), 1);
}

TEST_F(InterstitionControllerTest, NoneWhileADialogIsOpenOrBeforeTheWorldExists) {
    dialogOpen = true;
    interstitions.TryShowInterstition();
    EXPECT_EQ(Requests(), 0);
    dialogOpen = false;
    interstitions.SetUniverseController(nullptr);
    interstitions.TryShowInterstition();
    EXPECT_EQ(Requests(), 0);
    interstitions.SetUniverseController(world.universe.get());
    // Passes without advancing the clock: neither refused try used up the interval.
    interstitions.TryShowInterstition();
    EXPECT_EQ(Requests(), 1);
}

TEST_F(InterstitionControllerTest, VipOrTheNoAdsPurchaseStopInterstitialsButNotRequestedVideos) {
    NoProducts products;
    FakeVip vip;
    bool starterKitBought = false;
    AdvertisementsSwitch adsSwitch(products, vip, [&] { return starterKitBought; });
    interstitions.FollowAdvertisementsSwitch(adsSwitch);
    EXPECT_FALSE(interstitions.DisableAds());

    vip.subscribed.SetValue(true);
    EXPECT_TRUE(interstitions.DisableAds());
    interstitions.TryShowInterstition();
    EXPECT_EQ(Requests(), 0);
    // Ads come back when the subscription ends, so VIP does not leave the switch off for good.
    vip.subscribed.SetValue(false);
    EXPECT_FALSE(interstitions.DisableAds());

    // "disable_ads" bought: the store turns the switch off.
    adsSwitch.TurnOff();
    // VIP has ended by now, so the switch alone holds this one back.
    interstitions.TryShowInterstition();
    EXPECT_EQ(Requests(), 0);

    bool rewarded = false;
    // Goes straight to the ads controller, past the conditions for interstitials.
    ads.ShowStoreAds([&] { rewarded = true; }, nullptr);
    mediation.WatchLatest();
    EXPECT_TRUE(rewarded) << "a video the player asks for still plays";
}

TEST_F(InterstitionControllerTest, DisablingThroughTheControllerTurnsTheStoreSwitchOffToo) {
    NoProducts products;
    FakeVip vip;
    AdvertisementsSwitch adsSwitch(products, vip, [] { return false; });
    interstitions.FollowAdvertisementsSwitch(adsSwitch);
    // The link works both ways: above, the controller followed the switch; here, the switch
    // follows the controller.
    interstitions.SetDisableAds(true);
    EXPECT_TRUE(adsSwitch.DisableAds().Value());
    EXPECT_TRUE(interstitions.DisableAds());
    interstitions.TryShowInterstition();
    EXPECT_EQ(Requests(), 0);
}

}  // namespace
}  // namespace game::testing
