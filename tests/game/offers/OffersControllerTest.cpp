/*
 * Checks how the offers controller decides which limited-time offers are running. Initialize
 * reconciles the saved states with the store's receipts and builds the running offers from those
 * not bought and with time left; later steps remove expired ones, and starting or buying changes
 * both the running list and the states. A test first saves states and sets up the store, then
 * calls Controller(), because the outcome depends on what is there at that moment. Offers are
 * identified by their data id and, where it is given, by a planet.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/core/ITimeProvider.h"
#include "game/data/MultiplyBonusOfferData.h"
#include "game/data/OffersData.h"
#include "game/data/SpinMasterOfferData.h"
#include "game/data/StarterKitOfferData.h"
#include "game/foundation/Random.h"
#include "game/offers/IOffer.h"
#include "game/offers/OffersController.h"
#include "game/states/GameStates.h"
#include "game/states/OfferState.h"
#include "game/store/IPurchaseInitiater.h"
#include "game/store/IPurchaseProductsProvider.h"

namespace {

using game::DateTime;
using game::Guid;
using game::TimeSpan;

// A store that sells the three offer products, each with or without its receipt.
class FakeStore final : public game::IPurchaseProductsProvider, public game::IPurchaseInitiater {
public:
    // Selling the same id again overwrites the product in place, so a test can change the
    // ownership set by the fixture. The owned flag decides whether there is a receipt.
    void Sell(const std::string& id, platform::ProductKind kind, bool owned) {
        platform::StoreProduct& product = products[id];
        product.definition.id = id;
        product.definition.kind = kind;
        product.receipt = owned ? "{\"receipt\":1}" : "";
    }
    // Pointers into the map stay valid when other products are added.
    const platform::StoreProduct* GetProduct(const std::string& id) const override {
        const auto found = products.find(id);
        return found != products.end() ? &found->second : nullptr;
    }
    bool IsInitialized() const override { return initialized; }
    // Does nothing, because the tests report a finished purchase through BuyOffer.
    void InitiatePurchase(const std::string&) override {}

    bool initialized = true;
    std::map<std::string, platform::StoreProduct> products;
};

class FixedClock final : public game::ITimeProvider {
public:
    DateTime Time() const override { return now; }
    // Late enough that taking hours off it for a saved start time stays well above zero. Tests
    // move it by hand.
    DateTime now = DateTime(TimeSpan::FromDays(800).Ticks());
};

// The offers controller on three authored offers, saved states and a store the test fills.
class OffersControllerTest : public ::testing::Test {
protected:
    // Durations differ so that one clock can expire some offers and not others: 6 h for the kit, 3
    // h for the spin offer, 2 h for the bonus. The products start without receipts; two are
    // one-time products and the last is a consumable.
    OffersControllerTest() {
        data.AddOfferData(std::make_unique<game::StarterKitOfferData>(
            kitId, TimeSpan::FromHours(6), "starterkit", "-", "GUI/Offers/StarterKitOfferIcon",
            game::CurrencyValue{"Hard", game::BigInteger(150)}, 15));
        data.AddOfferData(std::make_unique<game::SpinMasterOfferData>(
            spinId, TimeSpan::FromHours(3), "spinmaster", "-", "GUI/Offers/SpinMasterOfferIcon",
            5));
        data.AddOfferData(std::make_unique<game::MultiplyBonusOfferData>(
            multiplyId, TimeSpan::FromHours(2), "multiplybonus", "-",
            "GUI/Offers/MultiplyBonusOfferIcon", 8, 4));
        store.Sell("starterkit", platform::ProductKind::NonConsumable, false);
        store.Sell("spinmaster", platform::ProductKind::NonConsumable, false);
        store.Sell("multiplybonus", platform::ProductKind::Consumable, false);
    }

    game::OfferState& Saved(const Guid& dataId, TimeSpan ago, bool bought,
                            std::string planet = "") {
        // The start time is given as an age, so a row reads as time already used up: an age of 1 h
        // on the 6 h kit leaves 5 h.
        auto state = std::make_unique<game::OfferState>(Guid::NewGuid(random), dataId,
                                                        clock.now - ago, std::move(planet));
        state->SetBuyed(bought);
        states.OfferStates().push_back(std::move(state));
        // The states are held by pointer, so the reference stays good when later calls make the
        // list grow.
        return *states.OfferStates().back();
    }
    game::OffersController& Controller() {
        // Each call replaces the controller, so a reference from an earlier call is no longer
        // valid. Initialize is what reads the saved states and the receipts.
        controller =
            std::make_unique<game::OffersController>(data, states, clock, store, store, random);
        controller->Initialize();
        return *controller;
    }
    // Counts the offers that are running, not the saved states; expired or bought ones have a
    // state but are not counted here.
    int Running(const Guid& dataId) {
        int count = 0;
        for (const game::IOffer* offer : controller->Offers())
            if (offer->Data().Id() == dataId) ++count;
        return count;
    }

    // The ids are declared above the members and used in the constructor body, by which time they
    // are ready. The controller is declared last so that it is destroyed before the data, states,
    // clock and store it refers to.
    const Guid kitId = Guid::Parse("7df04af6-9fa6-4368-8793-4bd61a934aae");
    const Guid spinId = Guid::Parse("31db5701-c700-493e-a686-329f1408a618");
    const Guid multiplyId = Guid::Parse("4ff2ebbc-aa83-47b9-bf47-437f1c532f6c");
    game::OffersData data;
    game::GameStates states;
    FixedClock clock;
    FakeStore store;
    game::Random random{7};
    std::unique_ptr<game::OffersController> controller;
};

TEST_F(OffersControllerTest, AtStartOnlyUnboughtOffersWithTimeLeftRun) {
    Saved(kitId, TimeSpan::FromHours(1), false);                          // running
    // Exactly 3 h of the 3 h duration are gone: an offer ending at this moment counts as over.
    Saved(spinId, TimeSpan::FromHours(3), false);                         // just over
    Saved(multiplyId, TimeSpan::FromMinutes(10), false, "Planet_Ocean");  // running
    Saved(multiplyId, TimeSpan::FromMinutes(10), true, "Planet_Forest");  // bought
    game::OffersController& offers = Controller();
    EXPECT_EQ(Running(kitId), 1);
    EXPECT_EQ(Running(spinId), 0) << "start + duration not later than now";
    ASSERT_EQ(Running(multiplyId), 1);
    // Index 1 is the second running offer: the expired and the bought ones were left out, so only
    // the kit comes before it.
    EXPECT_EQ(offers.Offers().Item(1)->PlanetId(), "Planet_Ocean");

    // Time runs out while playing: the frame's step removes it and raises ItemRemoved.
    int removed = 0;
    engine::Subscription subscription =
        offers.Offers().SubscribeItemRemoved([&](int, game::IOffer* const&) { ++removed; });
    // The bonus offer is now 2 h 10 min old and past its 2 h, while the kit has used 3 h of 6 h
    // and stays.
    clock.now += TimeSpan::FromHours(2);
    // Moving the clock alone removes nothing; expiry is noticed in this step.
    offers.UpdateProcess();
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(Running(kitId), 1);
    EXPECT_EQ(Running(multiplyId), 0);
}

TEST_F(OffersControllerTest, TheStoreUnbuysOnlyAOneTimeProductThatLostItsReceipt) {
    // The fixture's kit product has no receipt, so this saved purchase contradicts the store.
    game::OfferState& kit = Saved(kitId, TimeSpan::FromHours(1), true);
    game::OfferState& multiply = Saved(multiplyId, TimeSpan::FromMinutes(5), true, "Planet_Ocean");
    // The opposite case: a receipt exists but there is no saved state for this offer, so the
    // controller has to make one.
    store.Sell("spinmaster", platform::ProductKind::NonConsumable, true);  // bought elsewhere
    game::OffersController& offers = Controller();

    EXPECT_FALSE(kit.Buyed()) << "a refunded one-time product is not bought any more";
    EXPECT_EQ(Running(kitId), 1) << "and runs again while it has time left";
    EXPECT_TRUE(multiply.Buyed()) << "a consumable keeps no receipt: it stays bought";
    EXPECT_EQ(Running(multiplyId), 0);
    game::OfferState* spin = offers.TryGetOfferState(spinId);
    ASSERT_NE(spin, nullptr) << "a receipt with no saved state makes a bought one";
    EXPECT_TRUE(spin->Buyed());
    EXPECT_TRUE(offers.OfferWasBuyed(spinId));
    EXPECT_TRUE(offers.OfferWasShowed(spinId));
    EXPECT_TRUE(offers.OfferWasBuyed(multiplyId));
}

TEST_F(OffersControllerTest, WithoutTheStoreTheSavedStatesDecide) {
    // Must be switched off before Controller(), since the receipts are compared during Initialize.
    store.initialized = false;
    // Like the refunded kit with a working store, this purchase has no receipt; while the store is
    // not initialized, that must not count against it.
    game::OfferState& kit = Saved(kitId, TimeSpan::FromHours(1), true);
    game::OffersController& offers = Controller();
    EXPECT_TRUE(kit.Buyed());
    EXPECT_TRUE(offers.OfferWasBuyed(kitId));
    EXPECT_FALSE(offers.OfferWasShowed(spinId));
}

TEST_F(OffersControllerTest, StartingAndBuyingAnOffer) {
    game::OffersController& offers = Controller();
    EXPECT_FALSE(offers.OfferWasShowed(multiplyId, "Planet_Ocean"));
    // The same offer data can run once for each planet, as two offers with separate states.
    game::IOffer& ocean = offers.StartOffer(multiplyId, "Planet_Ocean");
    game::IOffer& forest = offers.StartOffer(multiplyId, "Planet_Forest");
    EXPECT_NE(ocean.Id(), forest.Id()) << "every start has its own id";
    EXPECT_EQ(ocean.StartTime(), clock.now);
    EXPECT_EQ(ocean.TimeLeft(clock.now), TimeSpan::FromHours(2));
    // Both planets are asked for, because a lookup that stops at the first state with this data id
    // would miss Planet_Forest.
    EXPECT_TRUE(offers.OfferWasShowed(multiplyId, "Planet_Ocean"));
    EXPECT_TRUE(offers.OfferWasShowed(multiplyId, "Planet_Forest")) << "not only the first state";
    EXPECT_FALSE(offers.OfferWasShowed(multiplyId, "Planet_Ice"));
    ASSERT_EQ(states.OfferStates().size(), 2u);

    offers.BuyOffer(forest.Id());
    // States are kept in the order of the starts, so 0 is Planet_Ocean and 1 is Planet_Forest.
    // Buying marks the state of the given start and not its sibling with the same data id.
    EXPECT_TRUE(states.OfferStates()[1]->Buyed());
    EXPECT_FALSE(states.OfferStates()[0]->Buyed());
    EXPECT_EQ(Running(multiplyId), 1);
    offers.BuyOffer(forest.Id());  // not running any more: only logged
    EXPECT_EQ(Running(multiplyId), 1);
}

}  // namespace
