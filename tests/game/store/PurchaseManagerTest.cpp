/*
 * Drives purchases through the desktop store, the purchase manager and the VIP and advertisement
 * logic, and checks that paid goods are granted exactly once. A run stands for one launch of the
 * game, while the preference store, signer, clock and VIP states belong to the fixture and outlast
 * it, so starting a new run acts as a restart on the saved data. A purchase is credited, then
 * saved, and only then confirmed to the store; until that it stays pending and is handed over
 * again on request. Failures are injected between these steps to prove that order.
 */
#include <gtest/gtest.h>

#include "StoreTestWorld.h"
#include "engine/core/ScopedLogCapture.h"
#include "game/store/PurchaseConstants.h"
#include "game/store/VipHardCurrencyRate.h"
#include "platform/purchases/PurchaseReceipt.h"

namespace {

using game::DateTime;
using game::TimeSpan;
using game::testing::FailingStore;
using game::testing::StoreRun;

class PurchaseManagerTest : public ::testing::Test {
protected:
    // The old run is destroyed before the new one is built. Assigning directly would build the new
    // run first, and two runs would share the store for a moment.
    std::unique_ptr<StoreRun> Start(float boostRate = 1.5f) {
        run.reset();
        run = std::make_unique<StoreRun>(store, signer, clock, vipStates, boostRate);
        return nullptr;
    }
    std::string Hard() const { return run->balance.hard.Value().ToString(); }
    // Counts the purchases the store still waits to have confirmed, read from its saved text. The
    // "DesktopStore" key must exist, so call this only after the store has written its state.
    std::size_t PendingCount() const {
        const auto state = nlohmann::json::parse(*store.GetString("DesktopStore"));
        return state["pending"].size();
    }

    FailingStore store;
    platform::HmacReceiptSigner signer{"test key"};
    game::testing::ManualTimeProvider clock;
    game::testing::MemoryVipStates vipStates;
    // Declared last and so destroyed first, while the store, signer, clock and VIP states it works
    // with still exist.
    std::unique_ptr<StoreRun> run;
};

TEST_F(PurchaseManagerTest, APackIsCreditedSavedAndOnlyThenFinished) {
    Start();
    ASSERT_TRUE(run->manager.IsInitialized());
    run->manager.InitiatePurchase("pack_small");
    EXPECT_EQ(Hard(), "80");
    EXPECT_EQ(run->granted.size(), 1u) << "the grant is recorded by its transaction";
    EXPECT_EQ(PendingCount(), 0u) << "answered Complete once written";

    // From here a flush fails. The credit stays in memory, 80 + 80 = 160, but the purchase must
    // not be confirmed, because the game cannot know that it was saved.
    store.onFlush = FailingStore::OnFlush::Throw;
    run->manager.InitiatePurchase("pack_small");
    EXPECT_EQ(Hard(), "160");
    EXPECT_EQ(PendingCount(), 1u) << "not written: the store keeps the purchase";
    store.onFlush = FailingStore::OnFlush::Write;
    Start();
    // The purchase is still pending and is handed over again. Its transaction is already recorded
    // with the loaded balance, so it is only confirmed; a second grant would show 240.
    run->manager.DeliverPendingPurchases();
    EXPECT_EQ(Hard(), "160") << "the save went through after all: not granted again";
    EXPECT_EQ(PendingCount(), 0u);
}

TEST_F(PurchaseManagerTest,
       APurchaseKilledBeforeItsConfirmationIsGrantedExactlyOnceAtTheNextStart) {
    struct Case {
        const char* name;
        bool killedBeforeSave;  // else killed between the save and the confirmation
    };
    for (const Case c :
         {Case{"killed before the save", true}, Case{"killed after the save", false}}) {
        // Both the game's progress and the store's own state are cleared, so each case starts from
        // a balance of 0 with nothing pending.
        store.DeleteKey("Progress");
        store.DeleteKey("DesktopStore");
        Start();
        engine::Subscription killer;
        if (c.killedBeforeSave) {
            // PurchaseCompleted fires after the credit but before the save, so throwing from its
            // handler ends the run with nothing written, and the next start loads 0.
            killer = run->manager.PurchaseCompleted.Subscribe(
                [](const platform::StoreProduct&) { throw FailingStore::Killed{}; });
        } else {
            // Here the balance does reach the store and the run ends right after, so the next
            // start loads 80 while the purchase is still pending.
            store.onFlush = FailingStore::OnFlush::Kill;
        }
        EXPECT_THROW(run->manager.InitiatePurchase("pack_small"), FailingStore::Killed) << c.name;
        // Both traps are removed before the restart; otherwise the handover below would be
        // interrupted as well.
        killer.Reset();
        store.onFlush = FailingStore::OnFlush::Write;
        EXPECT_EQ(PendingCount(), 1u) << c.name << ": the store never heard Complete";

        Start();
        EXPECT_EQ(Hard(), c.killedBeforeSave ? "0" : "80") << c.name << ": as saved";
        // The same call has to do two things: grant the pack if the credit was lost, or only
        // confirm it if the credit was saved. Both cases end at 80.
        run->manager.DeliverPendingPurchases();
        EXPECT_EQ(Hard(), "80") << c.name;
        EXPECT_EQ(PendingCount(), 0u) << c.name;
        Start();
        run->manager.DeliverPendingPurchases();
        EXPECT_EQ(Hard(), "80") << c.name << ": nothing left to hand over";
    }
}

TEST_F(PurchaseManagerTest, AForgedReceiptGrantsNothingAndIsLogged) {
    const platform::HmacReceiptSigner forger{"guessed key"};
    platform::PurchaseReceipt receipt;
    receipt.store = "DesktopStore";
    receipt.transactionId = "DS.1.1";
    receipt.payload =
        platform::PurchaseReceipt::MakePayload("DS.1.1", "pack_medium", 1, 0, false, false);
    // The receipt is well formed and its signature matches its payload, but under a different key,
    // so only the signature check can tell it apart.
    receipt.signature = forger.Sign(receipt.payload);
    // The nested braces make "pending" an array with one object in it, which is why the warning
    // below names /pending/0.
    nlohmann::json state{
        {"owned", nlohmann::json::object()},
        {"pending", {{{"productId", "pack_medium"}, {"receipt", receipt.ToJson()}}}}};
    // The state has to be in place, and the log capture running, before Start, because the store
    // reads and checks its saved receipts as it starts.
    store.SetString("DesktopStore", state.dump());

    engine::ScopedLogCapture log;
    Start();
    run->manager.DeliverPendingPurchases();
    EXPECT_EQ(Hard(), "0");
    EXPECT_TRUE(run->granted.empty());
    EXPECT_TRUE(log.Contains(spdlog::level::warn,
                             "DesktopStore: left out /pending/0: the receipt fails its signature "
                             "check"))
        << "the store refuses it as it reads it back";
}

TEST_F(PurchaseManagerTest, AProductWhoseReceiptFailsTheGamesCheckIsSeenAsNotOwned) {
    Start();
    // Both products are bought with matching keys first, so the store's saved receipts are good
    // and only the game's check differs later.
    run->manager.InitiatePurchase("vip");
    run->manager.InitiatePurchase("disable_ads");
    ASSERT_TRUE(run->vip.IsSubscribed().Value());

    // The store hands over receipts the game's check does not accept.
    const platform::HmacReceiptSigner otherKey{"another key"};
    engine::ScopedLogCapture log;
    // Does by hand what Start does, which has no parameter for a separate checking key. The store
    // keeps its own signer and therefore still accepts the receipts.
    run.reset();
    run = std::make_unique<StoreRun>(store, signer, clock, vipStates, 1.5f, &otherKey);
    EXPECT_FALSE(run->vip.IsSubscribed().Value());
    EXPECT_TRUE(run->vip.CanBuyVip().Value());
    EXPECT_FALSE(run->manager.SubscriptionInfo().has_value());
    EXPECT_FALSE(run->advertisements->DisableAds().Value()) << "no-ads is not owned either";
    const platform::StoreProduct* ads = run->manager.GetProduct("disable_ads");
    ASSERT_NE(ads, nullptr);
    EXPECT_FALSE(ads->HasReceipt());
    // A refused receipt counts as no purchase, so the product can be bought again.
    EXPECT_TRUE(ads->availableToPurchase);
    EXPECT_TRUE(log.Contains(spdlog::level::err,
                             "The store's receipt of vip failed the check; it is not owned"));
}

TEST_F(PurchaseManagerTest, AFailedOrCancelledPurchaseOnlyLogs) {
    engine::ScopedLogCapture log;
    Start();
    // The outcome is set on the service of the current run, so this has to come after Start.
    run->service.SetOutcome(platform::DesktopStoreOutcome::Cancel);
    run->manager.InitiatePurchase("pack_small");
    run->service.SetOutcome(platform::DesktopStoreOutcome::Fail);
    run->manager.InitiatePurchase("pack_small");
    EXPECT_EQ(Hard(), "0");
    EXPECT_TRUE(log.Contains(spdlog::level::info, "OnPurchaseFailed UserCancelled"));
    EXPECT_TRUE(log.Contains(spdlog::level::info, "OnPurchaseFailed PaymentDeclined"));
}

TEST_F(PurchaseManagerTest, VipBoostsPaidPacksByItsWholePercent) {
    struct Case {
        float rate;
        const char* granted;
    };
    // The pack is worth 100 without a boost, as the rate 1.0 shows. A rate of 1.255 counts as 125
    // percent, so 125 is granted.
    for (const Case c : {Case{1.5f, "150"}, Case{1.255f, "125"}, Case{1.0f, "100"}}) {
        store.DeleteKey("Progress");
        store.DeleteKey("DesktopStore");
        Start(c.rate);
        // VIP has to be active before the pack is bought, because the boost is applied when the
        // pack is granted.
        run->manager.InitiatePurchase("vip");
        ASSERT_TRUE(run->vip.IsSubscribed().Value());
        run->manager.InitiatePurchase("pack_medium");
        EXPECT_EQ(Hard(), c.granted) << c.rate;
    }
}

TEST_F(PurchaseManagerTest, VipIsSubscribedByItsPurchaseAndByItsReceiptAtTheNextStart) {
    Start();
    EXPECT_TRUE(run->vip.CanBuyVip().Value());
    int completed = 0;
    // Release keeps the handler attached after the temporary subscription is gone; otherwise it
    // would be removed at the end of this statement and the count would stay 0.
    run->vip.VipPurchasingCompleted.Subscribe([&] { ++completed; }).Release();
    run->vip.InitiateVipPurchase();
    EXPECT_TRUE(run->vip.IsSubscribed().Value());
    EXPECT_FALSE(run->vip.CanBuyVip().Value());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(vipStates.saves, 1);

    Start();
    EXPECT_TRUE(run->vip.IsSubscribed().Value()) << "read from the receipt";
    // Eight days pass the end of the one-week subscription. The receipt is still stored, so the
    // restart has to compare its end with the clock.
    clock.Advance(TimeSpan::FromDays(8));
    Start();
    EXPECT_FALSE(run->vip.IsSubscribed().Value()) << "the week is over";
    EXPECT_TRUE(run->vip.CanBuyVip().Value());
}

TEST_F(PurchaseManagerTest, TheDailyVipRewardIsDueOncePerCalendarDay) {
    Start();
    EXPECT_FALSE(run->vip.NeedClaimDailyReward()) << "not subscribed";
    run->vip.InitiateVipPurchase();
    EXPECT_TRUE(run->vip.NeedClaimDailyReward()) << "never claimed";
    run->vip.ClaimDailyReward();
    EXPECT_FALSE(run->vip.NeedClaimDailyReward());
    // The clock starts at noon. The reward is due again only 13 hours after the claim, because the
    // date decides and not a span of 24 hours.
    clock.Advance(TimeSpan::FromHours(11));  // 23:00, the same day
    EXPECT_FALSE(run->vip.NeedClaimDailyReward());
    clock.Advance(TimeSpan::FromHours(2));  // 01:00 the next day
    EXPECT_TRUE(run->vip.NeedClaimDailyReward());

    struct Case {
        DateTime last, now;
        bool due;
    };
    // The second case is due after just 61 seconds, since midnight lies between. The last has the
    // same day and month a year apart, so comparing the day of the year alone would wrongly refuse
    // it.
    const Case cases[] = {
        {DateTime(2030, 5, 1, 0, 0, 0), DateTime(2030, 5, 1, 23, 59, 59), false},
        {DateTime(2030, 5, 1, 23, 59, 0), DateTime(2030, 5, 2, 0, 0, 1), true},
        {DateTime(2031, 5, 1, 10, 0, 0), DateTime(2030, 5, 1, 10, 0, 0), false},  // clock went back
        {DateTime(2029, 5, 1, 10, 0, 0), DateTime(2030, 5, 1, 10, 0, 0), true},  // same day of year
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::VipController::IsDailyRewardDue(c.last, c.now), c.due) << c.last.ToString();
}

TEST_F(PurchaseManagerTest, AdvertisementsGoOffByNoAdsVipOrTheStarterKit) {
    Start();
    EXPECT_FALSE(run->advertisements->DisableAds().Value());
    run->starterKit = true;
    // The starter kit flag is only looked at in Update, so each change of it needs this call. The
    // VIP purchase below takes effect without one.
    run->advertisements->Update();
    EXPECT_TRUE(run->advertisements->DisableAds().Value()) << "starter kit";
    run->starterKit = false;
    run->advertisements->Update();
    run->manager.InitiatePurchase("vip");
    EXPECT_TRUE(run->advertisements->DisableAds().Value()) << "VIP, followed at once";

    // Clearing the store's state removes the VIP receipt, so the next purchase is the only
    // possible reason for the ads to be off.
    store.DeleteKey("DesktopStore");
    Start();
    EXPECT_FALSE(run->advertisements->DisableAds().Value());
    run->manager.InitiatePurchase(game::Constants::Purchase::DisableAdsProductId);
    EXPECT_TRUE(run->advertisements->DisableAds().Value()) << "no-ads bought";
    Start();
    EXPECT_TRUE(run->advertisements->DisableAds().Value()) << "no-ads owned at the next start";

    store.DeleteKey("DesktopStore");
    Start();
    // The purchase alone turns the ads off: the run's starterKit flag is not set here and Update
    // is not called.
    run->manager.InitiatePurchase(game::Constants::Purchase::StarterKitProductId);
    EXPECT_TRUE(run->advertisements->DisableAds().Value()) << "the starter kit bought";
}

}  // namespace
