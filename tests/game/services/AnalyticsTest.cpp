/*
 * Runs the real analytics controllers against fake services and checks which calls arrive and in
 * what order. A milestone raised on userFlow enters the consent gate, which holds it until the
 * grant; from there it goes to the game, app and attribution controllers, and their fakes write
 * into one list. The social controller takes no milestones but stops and restarts the clock, and
 * purchases reach the attribution service by an event of their own.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "game/core/IUserFlowEventsProvider.h"
#include "game/services/AnalyticsConsentGate.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AppAnalyticsController.h"
#include "game/services/AttributionAnalyticsController.h"
#include "game/services/GameplayAnalyticsController.h"
#include "game/services/PurchasedProduct.h"
#include "game/services/SocialAnalyticsController.h"
#include "platform/analytics/AppAnalyticsService.h"
#include "platform/analytics/AttributionService.h"
#include "platform/analytics/GameAnalyticsService.h"
#include "platform/analytics/SocialAppEventsService.h"

namespace {

// Every service writes what it was asked, in order, into one shared list.
using Calls = std::vector<std::string>;

class FakeGameAnalytics final : public platform::GameAnalyticsService {
public:
    explicit FakeGameAnalytics(Calls& calls) : calls(calls) {}
    void Initialize() override { calls.push_back("game:init"); }
    void NewDesignEvent(const std::string& id) override { calls.push_back("game:" + id); }
    // A reference to the fixture's list, shared by the fakes so that the order across services can
    // be compared.
    Calls& calls;
};

class FakeSocial final : public platform::SocialAppEventsService {
public:
    explicit FakeSocial(Calls& calls) : calls(calls) {}
    bool IsInitialized() const override { return initialized; }
    // Finishes at once, within the call, so social:activate directly follows social:init in the
    // list. The flag is set before done runs, so a callback that asks already finds the service
    // up. The shown callback is kept for the test to fire by hand.
    void Initialize(std::function<void()> done, std::function<void(bool)> shown) override {
        calls.push_back("social:init");
        initialized = true;
        gameShown = std::move(shown);
        done();
    }
    void ActivateApp() override { calls.push_back("social:activate"); }
    Calls& calls;
    bool initialized = false;
    std::function<void(bool)> gameShown;
};

class FakeApp final : public platform::AppAnalyticsService {
public:
    explicit FakeApp(Calls& calls) : calls(calls) {}
    void SetCollectionEnabled(bool) override { calls.push_back("app:collect"); }
    void LogEvent(const std::string& name) override { calls.push_back("app:" + name); }
    // This name comes back through LogEvent and shows up as app:login.
    std::string LoginEventName() const override { return "login"; }
    Calls& calls;
};

class FakeAttribution final : public platform::AttributionService {
public:
    explicit FakeAttribution(Calls& calls) : calls(calls) {}
    // Kept apart from calls, so the opt-in list is compared on its own and does not appear in the
    // expected order.
    void SetOptInParameters(const std::vector<std::string>& parameters) override {
        optIn = parameters;
    }
    void Connect() override { calls.push_back("attribution:connect"); }
    void SendEvent(const std::string& name) override { calls.push_back("attribution:" + name); }
    void ReportTransaction(const platform::AttributionTransaction& transaction) override {
        transactions.push_back(transaction);
    }
    Calls& calls;
    std::vector<std::string> optIn;
    std::vector<platform::AttributionTransaction> transactions;
};

class AnalyticsTest : public ::testing::Test {
protected:
    AnalyticsTest() {
        manager.AddAnalyticsController(
            std::make_unique<game::GameplayAnalyticsController>(gameAnalytics, gate));
        manager.AddAnalyticsController(
            std::make_unique<game::SocialAnalyticsController>(social, time));
        manager.AddAnalyticsController(std::make_unique<game::AppAnalyticsController>(app, gate));
        // The names are a filter for this service alone: Level_1_2 is listed and passes, Level_2_1
        // is not and reaches only the other two.
        manager.AddAnalyticsController(std::make_unique<game::AttributionAnalyticsController>(
            attribution, &purchases, gate,
            std::vector<std::string>{"enter_24", "new_planet2", "Level_1_2", "Level_1_3"}));
    }
    // Initialize comes before the grant, so the services are set up by the time the held
    // milestones are let go.
    void Consent() {
        manager.Initialize();
        gate.Grant();
    }

    // The order of these members matters: the fakes refer to calls, the gate to userFlow, and the
    // controllers to the fakes, time, purchases and gate. The manager comes last and so is
    // destroyed first, while what its controllers refer to still exists.
    Calls calls;
    FakeGameAnalytics gameAnalytics{calls};
    FakeSocial social{calls};
    FakeApp app{calls};
    FakeAttribution attribution{calls};
    engine::Time time;
    game::IUserFlowEventsProvider userFlow;
    game::IPurchaseCompletedProvider purchases;
    game::AnalyticsConsentGate gate{userFlow};
    game::AnalyticsManager manager;
};

TEST_F(AnalyticsTest, NothingReachesAServiceBeforeConsentThenTheHeldMilestonesGoOutInOrder) {
    userFlow.UserFlowStep.Raise("Level_1_2");
    manager.Pause(true);
    manager.Pause(false);
    userFlow.UserFlowStep.Raise("Level_2_1");
    EXPECT_TRUE(calls.empty());
    // Only the two milestones are held; the pause and the resume between them leave nothing behind
    // to be sent later.
    EXPECT_EQ(gate.HeldCount(), 2u);

    Consent();
    // The services start in the order their controllers were added. Then each held milestone goes
    // round the services before the next one begins.
    EXPECT_EQ(calls,
              (Calls{"game:init", "social:init", "social:activate", "app:collect", "app:login",
                     "app:Initialize", "attribution:connect", "game:Level_1_2", "app:Level_1_2",
                     "attribution:Level_1_2", "game:Level_2_1", "app:Level_2_1"}))
        << "the level of planet 2 does not reach the attribution service";
    EXPECT_EQ(attribution.optIn,
              (std::vector<std::string>{"ip_address", "advertising_id", "developer_device_id",
                                        "limit_ad_tracking", "referrer", "iad"}));
    // A second start and grant must not double the forwarding: the milestone raised below still
    // arrives once per service.
    Consent();
    calls.clear();
    userFlow.UserFlowStep.Raise("new_planet2");
    EXPECT_EQ(calls, (Calls{"game:new_planet2", "app:new_planet2", "attribution:new_planet2"}))
        << "after consent each milestone passes once, straight through";
}

TEST_F(AnalyticsTest, ABackgroundTripConnectsTheAttributionServiceOnPauseAndOnResume) {
    Consent();
    // Consent has already connected the attribution service once, so the list is emptied to count
    // only the background trip.
    calls.clear();
    manager.Pause(true);
    manager.Pause(false);
    EXPECT_EQ(calls, (Calls{"attribution:connect", "attribution:connect"}));
}

TEST_F(AnalyticsTest, TheSocialServiceAlreadyUpOnlyHearsTheActivationAndItsScreensStopTheGame) {
    social.initialized = true;
    Consent();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "social:init"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "social:activate"), 1);

    // The fixture's service was already up and never got a shown callback, so its gameShown is
    // empty and calling it would throw. A fresh service with its own controller gets one, on the
    // same clock.
    FakeSocial fresh{calls};
    game::SocialAnalyticsController controller(fresh, time);
    controller.Initialize();
    fresh.gameShown(false);
    EXPECT_EQ(time.TimeScale(), 0.0f);
    fresh.gameShown(true);
    EXPECT_EQ(time.TimeScale(), 1.0f);

    // A faster clock (the development runs' time scale) is kept across a hiding, and a
    // repeated notice neither loses it nor starts a stopped game.
    time.SetTimeScale(20);
    // No hiding came before this notice, so no speed is waiting to be restored; putting back the
    // earlier 1 here would lose the 20.
    fresh.gameShown(true);
    EXPECT_EQ(time.TimeScale(), 20.0f) << "shown without being hidden";
    fresh.gameShown(false);
    // The first notice remembers 20 and stops the clock. If the second remembered again it would
    // store 0, and showing the game would leave it stopped.
    fresh.gameShown(false);
    EXPECT_EQ(time.TimeScale(), 0.0f);
    fresh.gameShown(true);
    EXPECT_EQ(time.TimeScale(), 20.0f);
}

TEST_F(AnalyticsTest, APurchaseIsReportedWithItsStoreCurrencyAndReceiptOrNotAtAll) {
    Consent();
    // JSON text nested in JSON text: the receipt's Payload is a string that parses to json and
    // signature, and json is again a string. That inner string is what gets reported, with its
    // escapes resolved but otherwise as it stands.
    const std::string payload = R"({"json":"{\"orderId\":\"GPA.1\"}","signature":"c2ln"})";
    const nlohmann::json receipt = {{"Store", "GooglePlay"}, {"Payload", payload}};
    purchases.PurchaseCompleted.Raise({"vip", "4.99", "EUR", receipt.dump()});
    ASSERT_EQ(attribution.transactions.size(), 1u);
    const platform::AttributionTransaction& reported = attribution.transactions[0];
    EXPECT_EQ(reported.productId, "vip");
    EXPECT_EQ(reported.currencyCode, "EUR");
    EXPECT_EQ(reported.quantity, 1);
    // The price travels as text, "4.99", and is turned into a number for the report.
    EXPECT_DOUBLE_EQ(reported.unitPrice, 4.99);
    EXPECT_FALSE(reported.transactionId.has_value());
    EXPECT_EQ(reported.receipt, R"({"orderId":"GPA.1"})");
    EXPECT_EQ(reported.signature, "c2ln");

    bool laterListenerRan = false;
    auto later = purchases.PurchaseCompleted.Subscribe(
        [&](const game::PurchasedProduct&) { laterListenerRan = true; });
    // This receipt does not parse. An exception that escaped from the analytics listener would end
    // the raise before later listeners got their turn, so the failure has to stay inside it.
    purchases.PurchaseCompleted.Raise({"vip", "4.99", "EUR", "not json"});
    EXPECT_EQ(attribution.transactions.size(), 1u);
    EXPECT_TRUE(laterListenerRan) << "the grant of the purchase still runs";
}

}  // namespace
