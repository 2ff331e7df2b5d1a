/*
 * Builds the purchase side of the game on an in-memory preference store, so that a test can buy,
 * fail a write and restart without a real shop. StoreRun wires the desktop purchase service, the
 * purchase manager, VIP and the grants together, with small doubles for the balance, the VIP
 * states and saving. Progress crosses a restart through the store's "Progress" key: ProgressSaver
 * writes it, and the next StoreRun reads it back before it initializes the manager. The store,
 * signer, clock and VIP states belong to the test and must outlive the run.
 */
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "../economy/EconomyTestDoubles.h"
#include "game/data/MarketData.h"
#include "game/data/VipData.h"
#include "game/economy/ICurrencyController.h"
#include "game/foundation/BigIntegerNotifyProperty.h"
#include "game/states/GameStates.h"
#include "game/states/IGameStatesSaver.h"
#include "game/states/IVipStatesProviderReadOnly.h"
#include "game/states/VipStates.h"
#include "game/store/AdvertisementsSwitch.h"
#include "game/store/PurchaseGrants.h"
#include "game/store/PurchaseManager.h"
#include "game/store/VipController.h"
#include "platform/purchases/DesktopPurchaseService.h"
#include "platform/storage/InMemoryPreferenceStore.h"
#include "platform/storage/PreferenceStoreError.h"

namespace game::testing {

// The player's balances, hard currency only.
class HardBalance final : public ICurrencyController {
public:
    const INotifyPropertyReadOnly<BigInteger>& SoftCurrency() const override { return soft; }
    const INotifyPropertyReadOnly<BigInteger>& SoftCurrencyIncome() const override { return soft; }
    const INotifyPropertyReadOnly<BigInteger>& HardCurrency() const override { return hard; }
    const INotifyPropertyReadOnly<BigInteger>& SpinCurrency() const override { return soft; }
    // A delta in another currency is dropped without an error, so `soft` changes only if a test
    // sets it directly.
    void CurrencyDelta(const CurrencyValue& delta) override {
        if (delta.Currency == CurrencyKeys::Hard) hard.SetValue(hard.Value() + delta.Value);
    }
    bool EnoughtCurrency(const CurrencyValue& price) const override {
        return price.Currency == CurrencyKeys::Hard && hard.Value() >= price.Value;
    }
    // There is no data or state here to return a reference to, so both getters throw. The thrown
    // int is not a std::exception, so a handler for that type does not swallow it.
    const CurrencyData& GetCurrencyData(const std::string&) const override { throw 0; }
    CurrencyState& GetCurrencyState(const std::string&) override { throw 0; }
    void UpdateMoneyIncome() override {}

    BigIntegerNotifyProperty soft;
    BigIntegerNotifyProperty hard;
};

// Saves what a purchase changes (the hard balance and the granted transactions) into the store
// under "Progress", as the game states provider saves the whole root.
class ProgressSaver final : public IGameStatesSaver {
public:
    ProgressSaver(platform::PreferenceStore& store, GameStates& states, HardBalance& balance,
                  std::vector<std::string>& granted)
        : store(store), states(states), balance(balance), granted(granted) {}
    // Balance and granted ids go into one string, so a restart cannot read one without the other.
    // A balance of 80 with one granted id "t1" becomes {"granted":["t1"],"hard":"80"}; the balance
    // is text because a BigInteger may not fit a JSON number.
    void Save() override {
        nlohmann::json progress{{"hard", balance.hard.Value().ToString()}, {"granted", granted}};
        store.SetString("Progress", progress.dump());
        store.Save();
    }

    platform::PreferenceStore& store;
    GameStates& states;
    HardBalance& balance;
    std::vector<std::string>& granted;
};

// The granted transactions, mirrored so that the saver can write them.
class RecordedGrants final : public IGrantedPurchases {
public:
    explicit RecordedGrants(std::vector<std::string>& ids) : ids(ids) {}
    bool WasPurchaseGranted(const std::string& id) const override {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    // Appends to the vector that ProgressSaver writes, so the id reaches the store only with the
    // next Save. Duplicates are not filtered.
    void RecordGrantedPurchase(const std::string& id) override { ids.push_back(id); }
    std::vector<std::string>& ids;
};

// VIP states that never reach the store: they survive a restart because the test owns them and
// hands the same object to the next StoreRun. Save only counts its calls.
class MemoryVipStates final : public IVipStatesProviderReadOnly {
public:
    VipStates& States() const override { return states; }
    void Save() override { ++saves; }
    // Mutable because the const States() hands out a writable reference.
    mutable VipStates states;
    int saves = 0;
};

// A preference store whose Flush can be made to fail or to end the process.
class FailingStore final : public platform::InMemoryPreferenceStore {
public:
    // Not derived from std::exception, so code that handles PreferenceStoreError or std::exception
    // does not catch it, much as nothing catches the end of a process.
    struct Killed {};
    enum class OnFlush { Write, Throw, Kill };
    // Both failing modes throw before the base Flush is reached, so that flush writes nothing.
    void Flush() override {
        if (onFlush == OnFlush::Kill) throw Killed{};
        if (onFlush == OnFlush::Throw) throw platform::PreferenceStoreError("disk full");
        InMemoryPreferenceStore::Flush();
    }
    OnFlush onFlush = OnFlush::Write;
};

// The last argument of each pack is its product id and must match an id in TestCatalogue, as
// "pack_small" does.
inline MarketData MakeMarketData() {
    std::vector<HardCurrencyMarketEntryData> packs;
    packs.emplace_back("Small", "icon", CurrencyValue{CurrencyKeys::Hard, 80}, "-", "pack_small");
    packs.emplace_back("Medium", "icon", CurrencyValue{CurrencyKeys::Hard, 100}, "-",
                       "pack_medium");
    return MarketData(
        {}, std::move(packs),
        HardCurrencyMarketEntryData("Ads", "icon", {CurrencyKeys::Hard, 5}, "Ads", ""), {}, "-");
}

inline constexpr const char* TestCatalogue = R"({"products": [
    {"id": "pack_small", "kind": "consumable", "price": 99, "currency": "USD"},
    {"id": "pack_medium", "kind": "consumable", "price": 199, "currency": "USD"},
    {"id": "disable_ads", "kind": "one-time", "price": 299, "currency": "USD"},
    {"id": "starterkit", "kind": "one-time", "price": 199, "currency": "USD"},
    {"id": "vip", "kind": "subscription", "price": 499, "currency": "USD", "periodDays": 7}]})";

// One run of the game's purchase side on a store that outlives it: the desktop store, the
// purchase manager, VIP, the grants. A new run on the same store is a restart. The manager checks
// receipts with the store's signer unless given another verifier.
struct StoreRun {
    // The service's clock counts milliseconds made from whole seconds: 12 s becomes 12000, and
    // fractions of a second are lost.
    StoreRun(FailingStore& store, const platform::HmacReceiptSigner& signer,
             ManualTimeProvider& clock, MemoryVipStates& vipStates, float boostRate = 1.5f,
             const platform::IReceiptVerifier* verifier = nullptr)
        : vipData(3, "-", 2, boostRate, {CurrencyKeys::Hard, 30}),
          market(MakeMarketData()),
          grants(granted),
          saver(store, states, balance, granted),
          service(platform::ProductCatalog::Parse(TestCatalogue, "test"), store, signer, nullptr,
                  {.outcome = platform::DesktopStoreOutcome::Approve,
                   .languageCode = "en",
                   .clock = [&clock] { return clock.Time().ToUnixSeconds() * 1000; }}),
          manager(service, verifier != nullptr ? *verifier : signer, grants, saver, store),
          vip(vipData, vipStates, clock) {
        // What the last run saved.
        if (const auto text = store.GetString("Progress")) {
            // Restored before manager.Initialize(), so earlier grants are known when the manager
            // starts. Assigning to `granted` keeps the same vector object, which `grants` and
            // `saver` refer to.
            const auto progress = nlohmann::json::parse(*text);
            balance.hard.SetValue(BigInteger::Parse(progress["hard"].get<std::string>()));
            granted = progress["granted"].get<std::vector<std::string>>();
        }
        // Subscribed before Initialize(), so the event is not missed if it is raised inside that
        // call.
        manager.Initialized.Subscribe([this] { vip.Initialize(manager); }).Release();
        manager.Initialize();
        // The callback reads `starterKit` whenever it is called, so a test can change the flag
        // after construction.
        advertisements =
            std::make_unique<AdvertisementsSwitch>(manager, vip, [this] { return starterKit; });
        packGrants =
            std::make_unique<PurchaseGrants>(manager, market, balance, vip, *advertisements);
    }

    // Members are built in this order and destroyed in reverse: the balance and the granted list
    // come before the objects that refer to them, and the service before the manager. Because of
    // those references and the captured `this`, a StoreRun must stay where it was built.
    VipData vipData;
    MarketData market;
    GameStates states;
    HardBalance balance;
    std::vector<std::string> granted;
    RecordedGrants grants;
    ProgressSaver saver;
    platform::DesktopPurchaseService service;
    PurchaseManager manager;
    VipController vip;
    bool starterKit = false;
    std::unique_ptr<AdvertisementsSwitch> advertisements;
    std::unique_ptr<PurchaseGrants> packGrants;
};

}  // namespace game::testing
