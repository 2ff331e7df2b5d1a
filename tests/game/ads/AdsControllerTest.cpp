/*
 * Checks how the ads controller turns a request for a rewarded video into callbacks. A test calls
 * Start, asks for a video, then raises the mediation's rewarded and closed events with the request
 * id and placement that the fake recorded. The callbacks append to one shared log, so both their
 * number and their order can be compared. Other tests cover late or mismatched reports, runs
 * without a working service, and the cool-down, which is read after setting the clock by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ads/AdsController.h"
#include "game/ads/AdsTestDoubles.h"
#include "game/economy/EconomyTestDoubles.h"

namespace game::testing {
namespace {

// The ads controller on a mediation the test drives; `log` records the callbacks in order.
class AdsControllerTest : public ::testing::Test {
protected:
    // Has to run before a test uses `ads`, which is null until then. The service may be null, and
    // a second call replaces the controller with a fresh one.
    void Start(platform::IAdMediationService* service, bool developmentRun = false) {
        ads = std::make_unique<AdsController>(clock, waiting, service, developmentRun);
        ads->Initialize("5e1f0c3a");
    }

    // The entry is captured by value, so the callback can run long after this call has returned.
    IAdsController::Callback Record(std::string entry) {
        return [this, entry] { log.push_back(entry); };
    }

    ManualTimeProvider clock;
    FakeMediation mediation;
    RecordingWaitingWindow waiting;
    // Declared after the clock, the mediation and the window it is given, so it is destroyed
    // before them.
    std::unique_ptr<AdsController> ads;
    std::vector<std::string> log;
};

TEST_F(AdsControllerTest, StartsTheServiceWithTheKeyAndTheRewardedVideoUnit) {
    Start(&mediation);
    EXPECT_TRUE(ads->HasService());
    EXPECT_EQ(mediation.initializedWith, "5e1f0c3a");
    EXPECT_EQ(mediation.units, std::vector<std::string>{"rewarded_video"});
    mediation.RewardedVideoAvailabilityChanged(true);
    EXPECT_TRUE(ads->RewardedVideoAvailability().Value());
    mediation.RewardedVideoAvailabilityChanged(false);
    EXPECT_FALSE(ads->RewardedVideoAvailability().Value());
}

TEST_F(AdsControllerTest, EveryRequestAsksForItsPlacementBehindTheWaitingWindow) {
    Start(&mediation);
    using Request = void (IAdsController::*)(IAdsController::Callback, IAdsController::Callback);
    // The placement can't be derived from the method's name: ShowPiggyBankAds asks for "moneybox"
    // and ShowCreatureAds for "unit". A new request method needs its own row here.
    const std::pair<Request, const char*> requests[] = {
        {&IAdsController::ShowInterstitionAds, "interstition"},
        {&IAdsController::ShowChestAds, "chest"},
        {&IAdsController::ShowX2Ads, "x2"},
        {&IAdsController::ShowX4Ads, "x4"},
        {&IAdsController::ShowRouletteAds, "roulette"},
        {&IAdsController::ShowBonusEvolutionAds, "bonus_evolution"},
        {&IAdsController::ShowStoreAds, "store"},
        {&IAdsController::ShowPiggyBankAds, "moneybox"},
        {&IAdsController::ShowCreatureAds, "unit"},
        {&IAdsController::ShowMissionAds, "missions"},
    };
    // The closed callback is null, so closing the video has to work without one.
    for (const auto& [request, placement] : requests) {
        (ads.get()->*request)(Record(placement), nullptr);
        ASSERT_EQ(mediation.shows.back().placement, placement);
        EXPECT_TRUE(waiting.open) << placement;
        EXPECT_EQ(waiting.closeButtonDelay, 3.0f) << placement;
        mediation.WatchLatest();
        EXPECT_FALSE(waiting.open) << placement;
        EXPECT_EQ(log.back(), placement);
    }
    // One entry per request, so no reward was granted twice along the way.
    EXPECT_EQ(log.size(), std::size(requests));
}

TEST_F(AdsControllerTest, AWatchedVideoRewardsThenCloses) {
    Start(&mediation);
    ads->ShowStoreAds(Record("rewarded"), Record("closed"));
    mediation.WatchLatest();
    EXPECT_EQ(log, (std::vector<std::string>{"rewarded", "closed"}));
}

TEST_F(AdsControllerTest, AVideoClosedEarlyOnlyCloses) {
    Start(&mediation);
    ads->ShowX2Ads(Record("rewarded"), Record("closed"));
    // Closing without a reward before it runs only the closed callback, and still takes the
    // waiting window down.
    mediation.RewardedVideoClosed(mediation.shows.back().request);
    EXPECT_EQ(log, std::vector<std::string>{"closed"});
    EXPECT_FALSE(waiting.open);
}

TEST_F(AdsControllerTest, ARewardReportedForAnotherPlacementGrantsNothing) {
    Start(&mediation);
    ads->ShowStoreAds(Record("store rewarded"), Record("store closed"));
    const auto request = mediation.shows.back().request;
    // Each of these two reports is wrong in one part: the first has the right id with another
    // placement, the second the right placement with an unknown id. Neither uses up the request,
    // so the matching report below still grants the reward.
    mediation.RewardedVideoRewarded(request, "x4");
    mediation.RewardedVideoRewarded(request + 7, "store");
    EXPECT_TRUE(log.empty());
    mediation.RewardedVideoRewarded(request, "store");
    EXPECT_EQ(log, std::vector<std::string>{"store rewarded"});
}

TEST_F(AdsControllerTest, OnlyTheSecondOfTwoRequestsInARowIsAnswered) {
    Start(&mediation);
    ads->ShowStoreAds(Record("first rewarded"), Record("first closed"));
    const auto first = mediation.shows.back().request;
    ads->ShowStoreAds(Record("second rewarded"), Record("second closed"));
    const auto second = mediation.shows.back().request;
    // The ids must differ, because they are what tells a late report of the first video from one
    // of the second.
    ASSERT_NE(first, second);
    EXPECT_EQ(waiting.shown, 2);

    // The first video's late reports reach nobody and leave the second request's window up.
    mediation.RewardedVideoRewarded(first, "store");
    mediation.RewardedVideoClosed(first);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(waiting.open);

    mediation.RewardedVideoRewarded(second, "store");
    mediation.RewardedVideoClosed(second);
    // The first request's callbacks are dropped altogether: not even its closed callback runs.
    EXPECT_EQ(log, (std::vector<std::string>{"second rewarded", "second closed"}));
    EXPECT_FALSE(waiting.open);
}

TEST_F(AdsControllerTest, AReportedRewardGrantsOnceEvenWhenItComesAfterTheClosing) {
    Start(&mediation);
    ads->ShowPiggyBankAds(Record("rewarded"), Record("closed"));
    const auto request = mediation.shows.back().request;
    // Closing runs the closed callback but leaves the reward open, so a report that comes later
    // still grants it. The repeated reward and the repeated closing then add nothing to the log.
    mediation.RewardedVideoClosed(request);
    mediation.RewardedVideoRewarded(request, "moneybox");
    mediation.RewardedVideoRewarded(request, "moneybox");
    mediation.RewardedVideoClosed(request);
    EXPECT_EQ(log, (std::vector<std::string>{"closed", "rewarded"}));
}

TEST_F(AdsControllerTest, WithoutAServiceNoVideoCountsAsWatched) {
    // This service exists but its Initialize returns false, and the controller must treat it just
    // like a null one.
    FakeMediation failing;
    failing.starts = false;
    // The casts give both list elements the same pointer type, without which the list's type could
    // not be deduced.
    for (platform::IAdMediationService* service :
         {static_cast<platform::IAdMediationService*>(nullptr),
          static_cast<platform::IAdMediationService*>(&failing)}) {
        log.clear();
        Start(service);
        EXPECT_FALSE(ads->HasService());
        EXPECT_FALSE(ads->RewardedVideoAvailability().Value());
        // The closed callback runs inside this call, as there is no video to wait for, and the
        // waiting window never opens.
        ads->ShowStoreAds(Record("rewarded"), Record("closed"));
        EXPECT_EQ(log, std::vector<std::string>{"closed"});
        EXPECT_EQ(waiting.shown, 0);
        // A service that failed to start reports nothing that could reach the request.
        failing.RewardedVideoRewarded(1, "store");
        EXPECT_EQ(log, std::vector<std::string>{"closed"});
    }
}

TEST_F(AdsControllerTest, ADevelopmentRunWithoutAServiceCountsEveryVideoAsWatched) {
    Start(nullptr, /*developmentRun=*/true);
    // No service has reported a video here; the development run alone makes one available.
    EXPECT_TRUE(ads->RewardedVideoAvailability().Value());
    ads->ShowMissionAds(Record("rewarded"), Record("closed"));
    EXPECT_EQ(log, (std::vector<std::string>{"rewarded", "closed"}));
    EXPECT_EQ(waiting.shown, 0);
}

// The development flag grants nothing once a service is there: a video closed early gives no
// reward, as in a normal run.
TEST_F(AdsControllerTest, ADevelopmentRunWithAServiceStillWaitsForTheVideo) {
    Start(&mediation, /*developmentRun=*/true);
    ads->ShowStoreAds(Record("rewarded"), Record("closed"));
    EXPECT_TRUE(log.empty());
    mediation.RewardedVideoClosed(mediation.shows.back().request);
    EXPECT_EQ(log, std::vector<std::string>{"closed"});
}

TEST_F(AdsControllerTest, ButtonsCoolDownForTenWholeSecondsAfterARequest) {
    Start(&mediation);
    ads->UpdateProcess();
    EXPECT_EQ(ads->RewardedVideoAvailabilityTime().Value(), TimeSpan::Zero());
    // Only the time of the request matters here, so both callbacks are null.
    ads->ShowCreatureAds(nullptr, nullptr);
    struct Case {
        std::int64_t afterMilliseconds;
        std::int64_t secondsLeft;
    };
    // The time left is rounded up to whole seconds and stops at zero. After 999 ms, 9.001 s remain
    // and 10 is shown; after 9500 ms, 0.5 s remain and 1 is shown; after 60000 ms it is still 0.
    const Case cases[] = {{0, 10}, {999, 10}, {1000, 9}, {9500, 1}, {10000, 0}, {60000, 0}};
    const DateTime requested = clock.now;
    for (const Case& c : cases) {
        // Each case is measured from the request, not from the case before it. UpdateProcess has
        // to follow the clock change, so that the value is read for the new time.
        clock.now = requested + TimeSpan::FromMilliseconds(c.afterMilliseconds);
        ads->UpdateProcess();
        EXPECT_EQ(ads->RewardedVideoAvailabilityTime().Value(),
                  TimeSpan::FromSeconds(c.secondsLeft))
            << c.afterMilliseconds << " ms after the request";
    }
}

TEST_F(AdsControllerTest, PausesReachTheService) {
    Start(&mediation);
    ads->Pause(true);
    ads->Pause(false);
    EXPECT_EQ(mediation.pauses, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace game::testing
