/*
 * Checks how the desktop ad service starts, loads, shows and reports rewarded videos. A fake
 * screen takes the service's request to play and hands the test the callback that ends the video,
 * so the test decides whether it was watched. Most tests then compare the log of events, where
 * order matters: a reward comes before its closing, and the result of the next load comes last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/DesktopAdMediationService.h"

namespace platform {
namespace {

// Keeps the showing it was asked to play and finishes it when the test says.
class FakeScreen final : public IAdVideoScreen {
public:
    // Returns at once without ending the video, so the service counts it as playing until the test
    // calls `finished`: true for watched to the end, false for closed early.
    void Play(const AdVideoShowing& playing, std::function<void(bool)> done) override {
        showing = playing;
        finished = std::move(done);
        ++plays;
    }
    AdVideoShowing showing;
    std::function<void(bool)> finished;
    int plays = 0;
};

// The service started with a valid key on a fake screen; `log` records what it reported.
struct Started {
    explicit Started(DesktopAdsOutcome outcome) : service(&screen, {.outcome = outcome}) {
        // The subscriptions are made before Initialize, because the first load reports its result
        // during that call; made later, they would miss the opening entry of the log.
        subscriptions.push_back(service.RewardedVideoAvailabilityChanged.Subscribe(
            [this](bool available) { log.push_back(available ? "available" : "unavailable"); }));
        subscriptions.push_back(service.RewardedVideoRewarded.Subscribe(
            [this](IAdMediationService::RequestId id, const std::string& placement) {
                log.push_back("rewarded " + std::to_string(id) + " " + placement);
            }));
        subscriptions.push_back(
            service.RewardedVideoClosed.Subscribe([this](IAdMediationService::RequestId id) {
                log.push_back("closed " + std::to_string(id));
            }));
        started = service.Initialize("0a1B2c3D", {IAdMediationService::RewardedVideoAdUnit});
    }
    // Declared before the service, which is given its address: members are built in this order and
    // destroyed in reverse, so the screen outlives the service.
    FakeScreen screen;
    DesktopAdMediationService service;
    std::vector<engine::Subscription> subscriptions;
    std::vector<std::string> log;
    bool started = false;
};

TEST(DesktopAdsOutcomeTest, ReadsEverySettingAndRejectsOthers) {
    EXPECT_EQ(ParseDesktopAdsOutcome("play"), DesktopAdsOutcome::Play);
    EXPECT_EQ(ParseDesktopAdsOutcome("watch"), DesktopAdsOutcome::Watch);
    EXPECT_EQ(ParseDesktopAdsOutcome("skip"), DesktopAdsOutcome::Skip);
    EXPECT_EQ(ParseDesktopAdsOutcome("nofill"), DesktopAdsOutcome::NoFill);
    EXPECT_EQ(ParseDesktopAdsOutcome("fail"), DesktopAdsOutcome::Fail);
    EXPECT_EQ(ParseDesktopAdsOutcome("unavailable"), DesktopAdsOutcome::Unavailable);
    // Matching is exact, so a capital letter is enough to be rejected.
    EXPECT_EQ(ParseDesktopAdsOutcome("Watch"), std::nullopt);
    EXPECT_EQ(ParseDesktopAdsOutcome(""), std::nullopt);
}

TEST(DesktopAdMediationServiceTest, StartsOnlyWithAnEightDigitHexKeyAndTheVideoUnit) {
    struct Case {
        const char* key;
        bool valid;
    };
    // The key must have exactly eight hex digits in either case. Seven, nine, a letter past f and
    // an empty key are each refused.
    const Case cases[] = {{"5e1f0c3a", true},   {"ABCDEF09", true},  {"5e1f0c3", false},
                          {"5e1f0c3a0", false}, {"5e1f0c3g", false}, {"", false}};
    for (const Case& c : cases) {
        // A new service for each key, so that one start cannot influence the next. Nothing is
        // shown, so no screen is given.
        DesktopAdMediationService service(nullptr, {});
        EXPECT_EQ(service.Initialize(c.key, {"rewarded_video"}), c.valid) << c.key;
    }
    DesktopAdMediationService noUnit(nullptr, {});
    EXPECT_FALSE(noUnit.Initialize("5e1f0c3a", {"banner"}));
    DesktopAdMediationService unavailable(nullptr, {.outcome = DesktopAdsOutcome::Unavailable});
    EXPECT_FALSE(unavailable.Initialize("5e1f0c3a", {"rewarded_video"}));
}

TEST(DesktopAdMediationServiceTest, AVideoWatchedToItsEndRewardsItsRequestThenCloses) {
    Started ads(DesktopAdsOutcome::Play);
    ASSERT_TRUE(ads.started);
    ads.service.ShowRewardedVideo(4, "store");
    ASSERT_EQ(ads.screen.plays, 1);
    EXPECT_EQ(ads.screen.showing.placement, "store");
    EXPECT_FALSE(ads.screen.showing.closesItselfAfter.has_value()) << "the player closes it";
    EXPECT_TRUE(ads.service.IsPlaying());
    // Showing has used up the loaded video, hence "unavailable". The end brings the reward, then
    // the closing, then the "available" of the next load.
    ads.screen.finished(true);
    EXPECT_EQ(ads.log, (std::vector<std::string>{"available", "unavailable", "rewarded 4 store",
                                                 "closed 4", "available"}));
}

TEST(DesktopAdMediationServiceTest, AVideoClosedEarlyOnlyCloses) {
    Started ads(DesktopAdsOutcome::Play);
    ads.service.ShowRewardedVideo(2, "x2");
    ads.screen.finished(false);
    EXPECT_EQ(ads.log,
              (std::vector<std::string>{"available", "unavailable", "closed 2", "available"}));
}

TEST(DesktopAdMediationServiceTest, AutomatedOutcomesCloseTheVideoThemselves) {
    Started watch(DesktopAdsOutcome::Watch);
    watch.service.ShowRewardedVideo(1, "store");
    ASSERT_TRUE(watch.screen.showing.closesItselfAfter.has_value());
    // Closing at or after the full length counts as watched, closing before it as skipped; the
    // exact delays are left open.
    EXPECT_GE(*watch.screen.showing.closesItselfAfter, watch.screen.showing.lengthSeconds);
    Started skip(DesktopAdsOutcome::Skip);
    skip.service.ShowRewardedVideo(1, "store");
    ASSERT_TRUE(skip.screen.showing.closesItselfAfter.has_value());
    EXPECT_LT(*skip.screen.showing.closesItselfAfter, skip.screen.showing.lengthSeconds);
}

TEST(DesktopAdMediationServiceTest, NoFillHasNoVideoAndFailureClosesAtOnce) {
    Started noFill(DesktopAdsOutcome::NoFill);
    EXPECT_EQ(noFill.log, std::vector<std::string>{"unavailable"});
    noFill.service.ShowRewardedVideo(1, "store");
    EXPECT_EQ(noFill.screen.plays, 0);
    EXPECT_EQ(noFill.log, (std::vector<std::string>{"unavailable", "unavailable"}))
        << "nothing reported for the request; the next load finds nothing either";

    Started fail(DesktopAdsOutcome::Fail);
    fail.service.ShowRewardedVideo(3, "moneybox");
    EXPECT_EQ(fail.screen.plays, 0);
    // No "unavailable" appears: a failed show does not use up the loaded video, and the request is
    // closed without a reward.
    EXPECT_EQ(fail.log, (std::vector<std::string>{"available", "closed 3"}));
}

TEST(DesktopAdMediationServiceTest, ALoadFindsAVideoWithTheFillRatesChance) {
    FakeScreen screen;
    // One roll per load, against a rate of 0.5. 0.7 finds nothing; the first show therefore plays
    // nothing and loads again, and 0.2 finds a video. The second show uses it up, and closing it
    // loads with 0.9, which finds nothing: false, true, false, false. A fourth load would need a
    // fourth roll here.
    std::vector<float> rolls = {0.7f, 0.2f, 0.9f};
    DesktopAdMediationService service(&screen, {.fillRate = 0.5f, .roll = [&rolls] {
                                                    const float roll = rolls.front();
                                                    rolls.erase(rolls.begin());
                                                    return roll;
                                                }});
    std::vector<bool> availability;
    engine::Subscription followed = service.RewardedVideoAvailabilityChanged.Subscribe(
        [&](bool available) { availability.push_back(available); });
    ASSERT_TRUE(service.Initialize("5e1f0c3a", {"rewarded_video"}));
    service.ShowRewardedVideo(1, "store");
    EXPECT_EQ(screen.plays, 0) << "the first load found nothing";
    service.ShowRewardedVideo(2, "store");
    EXPECT_EQ(screen.plays, 1) << "the load after that found a video";
    screen.finished(true);
    EXPECT_EQ(availability, (std::vector<bool>{false, true, false, false}));
}

TEST(DesktopAdMediationServiceTest, ASecondShowWhileOnePlaysFailsAndLeavesTheFirstAlone) {
    Started ads(DesktopAdsOutcome::Play);
    ads.service.ShowRewardedVideo(1, "store");
    ads.service.ShowRewardedVideo(2, "x4");
    EXPECT_EQ(ads.screen.plays, 1);
    // The refused request is closed at once under its own id, without a reward, so its caller is
    // not left waiting.
    EXPECT_EQ(ads.log.back(), "closed 2");
    ads.screen.finished(true);
    // The first video's end adds three entries, the reward, the closing and the new availability,
    // so its reward is third from last.
    EXPECT_EQ(ads.log[ads.log.size() - 3], "rewarded 1 store");
}

}  // namespace
}  // namespace platform
