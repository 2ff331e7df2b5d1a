#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/ITimeProvider.h"
#include "game/data/BoosterTypes.h"
#include "game/data/CurrencyDatas.h"
#include "game/data/IVipDataReadOnly.h"
#include "game/data/PlanetData.h"
#include "game/economy/BoosterController.h"
#include "game/economy/IBoosterControllersProvider.h"
#include "game/economy/IUnitIncomeProvider.h"
#include "game/economy/IVipStateReadOnly.h"
#include "game/foundation/BoolNotifyProperty.h"
#include "game/states/GameStates.h"
#include "game/states/IGameStatesSaver.h"

namespace game::testing {

// An in-game clock that moves only when the test moves it.
class ManualTimeProvider final : public ITimeProvider {
public:
    DateTime Time() const override { return now; }
    void Advance(TimeSpan span) { now += span; }

    // A fixed start keeps results independent of the machine's clock.
    DateTime now{2030, 5, 1, 12, 0, 0};
};

// Stores nothing and counts the requests, so a test can tell whether and how often a save was
// asked for.
class CountingSaver final : public IGameStatesSaver {
public:
    void Save() override { ++saves; }

    int saves = 0;
};

// The same income for every creature, changeable while a test runs.
class FixedUnitIncome final : public IUnitIncomeProvider {
public:
    explicit FixedUnitIncome(int perCreature) : perCreature(perCreature) {}
    // The creature's name is ignored. The amount is built from the field on each call, so a change
    // shows from the next call on, not in values already handed out.
    CurrencyValue GetUnitMoneyIncome(const std::string&) const override {
        return {CurrencyKeys::Soft, BigInteger(perCreature)};
    }

    int perCreature;
};

// The three currencies; spins refill one per `spinInterval` up to `spinCap`.
inline CurrencyDatas MakeCurrencyDatas(int spinCap = 10,
                                       TimeSpan spinInterval = TimeSpan::FromMinutes(10)) {
    CurrencyDatas datas;
    datas.AddCurrencyData(CurrencyData(CurrencyKeys::Soft, "coin", 0, std::nullopt));
    datas.AddCurrencyData(CurrencyData(CurrencyKeys::Hard, "gem", 0, std::nullopt));
    // With the defaults, one spin per 10 minutes up to 10, an empty balance takes 100 minutes to
    // fill.
    datas.AddCurrencyData(
        CurrencyData(CurrencyKeys::Spin, "spin", spinCap, AutoRecoverableData(spinInterval, 1)));
    return datas;
}

// A VIP subscription that doubles income while `subscribed` is set.
class FakeVip final : public IVipStateReadOnly, public IVipDataReadOnly {
public:
    const INotifyPropertyReadOnly<bool>& IsSubscribed() const override { return subscribed; }
    // The fake is its own data record, so this reference lives as long as the fake does.
    const IVipDataReadOnly& VipData() const override { return *this; }
    int TrialDays() const override { return 3; }
    const std::string& Price() const override { return price; }
    // The rates stay the same whether or not `subscribed` is set; callers have to check
    // IsSubscribed before applying them.
    int SoftCurrencyRate() const override { return 2; }
    float HardCurrencyBoostRate() const override { return 1.5f; }
    const CurrencyValue& HardCurrencyEveryDayBonus() const override { return bonus; }

    BoolNotifyProperty subscribed;
    std::string price = "-";
    CurrencyValue bonus{CurrencyKeys::Hard, BigInteger(5)};
};

// A planet record with the given multipliers and egg timer levels (target seconds); its other
// upgrades have no levels.
inline PlanetData MakePlanetData(int priceModificator, int incomeModificator, int tapRate,
                                 const std::vector<int>& eggTimerTargets = {},
                                 int defaultEggTimerInterval = 10) {
    std::vector<EggTimerUpgradeDataLevel> eggTimerLevels;
    // Each target becomes one level, in the order given, at a price of 1 soft: {8, 5} makes two
    // levels. An empty list makes none.
    for (int seconds : eggTimerTargets) {
        eggTimerLevels.emplace_back(CurrencyValue{CurrencyKeys::Soft, BigInteger(1)}, seconds);
    }
    PlanetData::Upgrades upgrades{
        EggTimerUpgradeData("timer", "n", "i", std::move(eggTimerLevels), "d", 1),
        defaultEggTimerInterval,
        CombineCreaturesRewardUpgradeData("merge", "n", "i", {}, "d", 1),
        EggCreatureLevelUpgradeData("egg", "n", "i", {}, "d", 1),
        PiggyBankUpgradeData("piggy", "n", "i", {}, "d", 1, TimeSpan::FromMinutes(5)),
    };
    // Designated initializers must follow the order in which PlanetDef declares its fields, so
    // reordering them there means reordering them here.
    return PlanetData(PlanetDef{.id = "planet",
                                .name = "name",
                                .positionFactor = 0.5f,
                                .startEraId = "era",
                                .icon = "icon",
                                .price = CurrencyValue{CurrencyKeys::Soft, BigInteger(1)},
                                .unitPriceModificator = BigInteger(priceModificator),
                                .unitIncomeModificator = BigInteger(incomeModificator),
                                .tapModificatorRate = tapRate,
                                .unitBuyPriceIncreaseModificator = 1.0f,
                                .buttonLevels = {},
                                .upgrades = std::move(upgrades)});
}

// The four boosters on the game states' booster states, as the universe holds them.
class BoosterSet final : public IBoosterControllersProvider {
public:
    // The controllers work on the state and clock passed in, so both must outlive this set.
    BoosterSet(GameStates& states, const ITimeProvider& time) {
        for (BoosterTypes type : AllBoosterTypes) {
            // The first `type` is the map key; the rest are constructor arguments, from which the
            // controller is built in place without a copy or move.
            boosters.try_emplace(type, type, states.GetBoosterState(type), time);
        }
    }
    BoosterController& GetBoosterController(BoosterTypes type) const override {
        // A type outside AllBoosterTypes throws std::out_of_range here instead of adding a
        // controller.
        return boosters.at(type);
    }
    void UpdateProcess() {
        for (auto& [type, booster] : boosters) booster.UpdateProcess();
    }

private:
    // Mutable because the const getter hands out a non-const controller. Map nodes stay put, so
    // those references hold while the set lives.
    mutable std::map<BoosterTypes, BoosterController> boosters;
};

}  // namespace game::testing
