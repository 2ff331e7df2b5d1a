// What paying income costs: a planet of 5 eras with 16 creatures each, its income summed
// through the booster-free creature formulas, and one payment tick of the currency controller
// (income, balance change and the save call; the save itself is measured by the states bench).
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/ITimeProvider.h"
#include "game/data/CurrencyDatas.h"
#include "game/data/EraData.h"
#include "game/economy/CurrencyController.h"
#include "game/economy/CurrencyIncomeCalculator.h"
#include "game/economy/PiggyBankUnitIncomeProvider.h"
#include "game/foundation/BoolNotifyProperty.h"
#include "game/states/GameStates.h"

namespace {

using namespace game;

constexpr int Eras = 5;
constexpr int CreaturesPerEra = 16;

// The clock stands still at the date the planet is created with, so results don't depend on when
// the bench runs; in the payment bench, time passes only through the argument of Update.
class FixedTime final : public ITimeProvider {
public:
    DateTime Time() const override { return DateTime(2030, 1, 1); }
};

class NoSave final : public IGameStatesSaver {
public:
    // Writes nothing, but tells the compiler that memory may be read here, so the state changes
    // made before a save can't be optimised away.
    void Save() override { benchmark::ClobberMemory(); }
};

// Plays both the VIP state and its data, so VipData can return the object itself. The values
// returned by reference are members because a local would be gone by the time the caller reads it.
class NoVip final : public IVipStateReadOnly, public IVipDataReadOnly {
public:
    const INotifyPropertyReadOnly<bool>& IsSubscribed() const override { return subscribed; }
    const IVipDataReadOnly& VipData() const override { return *this; }
    int TrialDays() const override { return 0; }
    const std::string& Price() const override { return price; }
    int SoftCurrencyRate() const override { return 2; }
    float HardCurrencyBoostRate() const override { return 1; }
    const CurrencyValue& HardCurrencyEveryDayBonus() const override { return bonus; }

    BoolNotifyProperty subscribed;
    std::string price = "-";
    CurrencyValue bonus;
};

// Five eras of ten creature kinds, every field full with 16 creatures of its era's kinds.
struct Planet {
    // Builds the states and the era records side by side from the same ids, so that each creature
    // in a state has its kind listed in an EraData.
    Planet() {
        PlanetState& planet = states.AddPlanetState("planet", "era0", DateTime(2030, 1, 1));
        for (int e = 0; e < Eras; ++e) {
            const std::string eraId = "era" + std::to_string(e);
            std::vector<std::string> units;
            for (int u = 0; u < 10; ++u) units.push_back(eraId + "_unit" + std::to_string(u));
            // The id and unit list are passed as copies, not moved, because both are used again
            // below to fill the era's state.
            eras.push_back(std::make_unique<EraData>(EraDef{.id = eraId,
                                                            .name = "name",
                                                            .newEraBigIcon = "big",
                                                            .unitDataIds = units,
                                                            .background = "bg",
                                                            .newEraIcon = "icon",
                                                            .eraIconDefault = "tab",
                                                            .eraIconSelected = "tab_on",
                                                            .nextEraIds = {}}));
            // The planet is created with "era0" already in it, so the first era is looked up and
            // only the other four are added. The lookup is dereferenced unchecked, so the id given
            // to AddPlanetState must match the one built here.
            EraState& era = e == 0 ? *planet.GetEraState(eraId) : planet.AddEraState(eraId);
            // Wraps around the ten kinds: of 16 creatures, kinds 0 to 5 appear twice and 6 to 9
            // once. Five eras make 80 creatures in all.
            for (int c = 0; c < CreaturesPerEra; ++c) era.AddUnitState(units[c % units.size()]);
        }
        // PlanetIncome dereferences the selected planet's state, so a selection must exist before
        // it runs.
        states.SetSelectedPlanetDataId("planet");
        datas.AddCurrencyData(CurrencyData(CurrencyKeys::Soft, "coin", 0, std::nullopt));
        datas.AddCurrencyData(CurrencyData(CurrencyKeys::Hard, "gem", 0, std::nullopt));
        datas.AddCurrencyData(CurrencyData(CurrencyKeys::Spin, "spin", 0, std::nullopt));
    }
    // The pointers lead into eras and are valid only while this Planet lives. Each record sits in
    // its own unique_ptr, so its address holds even when the vector grows.
    std::vector<const EraData*> EraList() const {
        std::vector<const EraData*> list;
        for (const auto& era : eras) list.push_back(era.get());
        return list;
    }

    GameStates states;
    std::vector<std::unique_ptr<EraData>> eras;
    CurrencyDatas datas;
    FixedTime time;
    NoSave saver;
    NoVip vip;
};

// Measures the summing alone: the provider is built and its amount parsed before the loop, and
// DoNotOptimize keeps the unused sum from being dropped.
void PlanetIncome(benchmark::State& state) {
    Planet planet;
    const PiggyBankUnitIncomeProvider income(planet.EraList(), planet.vip,
                                             BigInteger::Parse("1000000000000"));
    const PlanetState& planetState = *planet.states.SelectedPlanetState();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CurrencyIncomeCalculator::GetPlanetIncome(planetState, income));
    }
}
BENCHMARK(PlanetIncome);

// Here planet comes first, then income, then the controller, so they are destroyed in reverse and
// nothing the controller points to goes before it.
void OnePaymentTick(benchmark::State& state) {
    Planet planet;
    const PiggyBankUnitIncomeProvider income(planet.EraList(), planet.vip,
                                             BigInteger::Parse("1000000000000"));
    CurrencyController currency(planet.datas, planet.states.GetCurrencyStates(), planet.saver,
                                planet.time, planet.states);
    // Passes an address, so income has to stay alive for as long as the controller uses it; set
    // before the loop so that the first tick already has it.
    currency.SetUnitPriceProvider(&income);
    // One tick per iteration on the same controller, so the balance carries over from tick to tick
    // instead of starting afresh.
    for (auto _ : state) currency.Update(1);
    benchmark::DoNotOptimize(currency.SoftCurrency().Value());
}
BENCHMARK(OnePaymentTick);

}  // namespace
