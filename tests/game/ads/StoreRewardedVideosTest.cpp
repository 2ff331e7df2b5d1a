/*
 * Follows a store video from its placement name down to a fake mediation and back to the reward
 * callback, with a real AdsController in between. The fixture wires that chain once. Each test
 * sets availability on the mediation, asks through videos and reads mediation.shows to see what
 * arrived.
 */
#include <gtest/gtest.h>

#include "game/ads/AdsController.h"
#include "game/ads/AdsTestDoubles.h"
#include "game/ads/StoreRewardedVideos.h"
#include "game/economy/EconomyTestDoubles.h"

namespace game::testing {
namespace {

// The store's placements reach the ads controller's request of the same placement, on a
// mediation the test drives.
class StoreRewardedVideosTest : public ::testing::Test {
protected:
    StoreRewardedVideosTest() { ads.Initialize("5e1f0c3a"); }

    // The order matters: members are built from top to bottom, ads is constructed from the three
    // above it and videos from ads.
    ManualTimeProvider clock;
    FakeMediation mediation;
    RecordingWaitingWindow waiting;
    AdsController ads{clock, waiting, &mediation, false};
    StoreRewardedVideos videos{ads};
};

TEST_F(StoreRewardedVideosTest, EachStorePlacementAsksForItsOwnVideoWhileOneIsReady) {
    for (const char* placement : {"store", "moneybox", "x2", "x4"}) {
        // Availability drops at the start of each pass, so the later EXPECT_TRUE proves a change
        // and not a leftover.
        mediation.RewardedVideoAvailabilityChanged(false);
        EXPECT_FALSE(videos.CanShow(placement)) << placement;
        mediation.RewardedVideoAvailabilityChanged(true);
        EXPECT_TRUE(videos.CanShow(placement)) << placement;
        bool rewarded = false;
        videos.Show(
            placement, [&] { rewarded = true; }, nullptr);
        ASSERT_EQ(mediation.shows.back().placement, placement);
        mediation.WatchLatest();
        EXPECT_TRUE(rewarded) << placement;
    }
}

TEST_F(StoreRewardedVideosTest, AnUnknownPlacementOnlyCloses) {
    mediation.RewardedVideoAvailabilityChanged(true);
    EXPECT_FALSE(videos.CanShow("unit"));
    bool rewarded = false;
    bool closed = false;
    videos.Show(
        "unit", [&] { rewarded = true; }, [&] { closed = true; });
    // Nothing reaches the mediation, yet the close callback runs, so a caller waiting for it can
    // go on.
    EXPECT_TRUE(mediation.shows.empty());
    EXPECT_FALSE(rewarded);
    EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace game::testing
