// What the world costs each frame and per merge: one frame step of a universe with 4 planets of
// 5 opened eras holding 16 creatures each (the shown creatures' wandering timers stepped), and one
// merge decision with its save: the whole progress as JSON handed to the SQLite preference
// store, whose background writer puts it on disk after the frame (not timed here), and the same
// with a store in memory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/core/ITimeProvider.h"
#include "game/data/Database.h"
#include "game/data/DatabaseFactory.h"
#include "game/data/UnitAiData.h"
#include "game/economy/CurrencyController.h"
#include "game/economy/IVipStateReadOnly.h"
#include "game/foundation/BoolNotifyProperty.h"
#include "game/foundation/Random.h"
#include "game/states/GameStates.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/world/ISpawnCoordinateProvider.h"
#include "game/world/IUnitAIFactory.h"
#include "game/world/UniverseController.h"
#include "platform/storage/InMemoryPreferenceStore.h"
#include "platform/storage/SqlitePreferenceStore.h"

namespace {

using namespace game;

constexpr int Planets = 4;
// FillWorld adds era states until a planet has this many, so a planet whose loaded state already
// has some receives only the rest.
constexpr int ErasPerPlanet = 5;
// Both the fill level of an era and the ceiling RunMerges works under: it thins the era to 14 so
// that each fresh pair brings it back to 16.
constexpr int CreaturesPerEra = 16;

// Time stands still unless a benchmark writes `now`: the frame step advances it by hand, while the
// merges all happen at one instant.
class SteppedTime final : public ITimeProvider {
public:
    DateTime Time() const override { return now; }
    DateTime now{2030, 1, 1};
};

// Keeps only a reference to the VIP data, so the database must outlive it. Nothing here writes
// `subscribed`, so no change of subscription is raised during a run.
class NoVip final : public IVipStateReadOnly {
public:
    explicit NoVip(const IVipDataReadOnly& data) : data(data) {}
    const INotifyPropertyReadOnly<bool>& IsSubscribed() const override { return subscribed; }
    const IVipDataReadOnly& VipData() const override { return data; }

private:
    const IVipDataReadOnly& data;
    BoolNotifyProperty subscribed;
};

class CentreSpawn final : public ISpawnCoordinateProvider {
public:
    RelativeScreenPosition GetSpawnCoordinate() override { return {0.5f, 0.5f}; }
};

// Wandering timers as a creature runs them: two countdowns per frame.
class CountdownAI final : public IUnitAI {
public:
    // Fires once, on the step that takes the countdown to zero or below. After that the first test
    // fails and the timer rests until StartMoveTimer. At 1/60 s a step, 2 seconds take about 120
    // calls.
    void MoveProcess(float deltaTime) override {
        if (move > 0 && (move -= deltaTime) <= 0) MoveToPoint.Raise({0.5f, 0.5f});
    }
    void ActionProcess(float deltaTime) override {
        if (action > 0 && (action -= deltaTime) <= 0) {
            // Unlike the move timer, this one rearms itself, so the action repeats about every 180
            // steps of 1/60 s. The overshoot is dropped, not carried into the next delay.
            action = 3;
            Action.Raise();
        }
    }
    void StartMoveTimer() override { move = 2; }
    void GenerateNewActionDelay() override { action = 3; }

private:
    float move = 2;
    float action = 3;
};

// Ignores the creature's own AI data, so all creatures share the same delays, and those created
// together fire on the same frame.
class CountdownAIFactory final : public IUnitAIFactory {
public:
    std::unique_ptr<IUnitAI> CreateUnitAI(const UnitAiData&) override {
        return std::make_unique<CountdownAI>();
    }
};

// Every planet of the shipped data bought, each with 5 era states (its own chain first, then
// other eras) of 16 creatures of that era.
void FillWorld(const Database& database, GameStates& states, DateTime now) {
    const auto& eras = database.ErasData().EraDatas();
    for (const PlanetData& planetData : database.PlanetsData().PlanetDatas()) {
        PlanetState* planet = states.GetPlanetState(planetData.Id());
        if (planet == nullptr)
            planet = &states.AddPlanetState(planetData, database.ErasData(), now);
        planet->SetWasOpened(true);
        std::string next = database.ErasData().GetEraData(planetData.StartEraId()).Id();
        // `e` counts passes, not eras added: an era already present is skipped but still advances
        // it. When a chain ends at pass 2, the next candidate is eras[2 % eras.size()]. The size
        // test is the only exit, so the data must offer at least five distinct eras along this
        // walk.
        for (std::size_t e = 0; planet->EraStates().size() < ErasPerPlanet; ++e) {
            const EraData& era = database.ErasData().GetEraData(next);
            if (planet->GetEraState(era.Id()) == nullptr) planet->AddEraState(era.Id());
            next = era.NextEraIds().empty() ? eras[e % eras.size()].Id() : era.NextEraIds().front();
        }
        for (const std::unique_ptr<EraState>& eraState : planet->EraStates()) {
            const EraData& era = database.ErasData().GetEraData(eraState->DataId());
            // Tops up whatever the era already holds. The size before each addition picks the
            // kind, so an empty era gets 6, 5 and 5 creatures of its first three kinds; each era
            // must therefore list at least three.
            while (eraState->UnitStates().size() < CreaturesPerEra) {
                UnitState& unit =
                    eraState->AddUnitState(era.UnitDataIds()[eraState->UnitStates().size() % 3]);
                unit.SetPosition({0.3f, 0.4f});
            }
        }
    }
}

// Wires the real controllers to stub services. They hold references and a pointer to members of
// this object, so it must stay where it was built, and the store passed in must outlive it.
struct World {
    World(platform::PreferenceStore& store, bool fill)
        : database(DatabaseFactory(HATCHVERSE_RESOURCES_DIR).Construct()),
          statesProvider(store),
          vip(database->VipData()) {
        // The order matters: loading gives the states FillWorld extends, and the controllers are
        // constructed only once those states are complete.
        statesProvider.Load(*database, clock.now);
        if (fill) FillWorld(*database, statesProvider.States(), clock.now);
        currency = std::make_unique<CurrencyController>(
            database->CurrencyDatas(), statesProvider.States().GetCurrencyStates(), statesProvider,
            clock, statesProvider.States());
        universe = std::make_unique<UniverseController>(UniverseControllerContext{
            .database = *database,
            .gameStatesProvider = statesProvider,
            .timeProvider = clock,
            .currencyController = *currency,
            .vipController = vip,
            .spawnCoordinateProvider = spawn,
            .random = random,
            .windows = {},
            .unitAIFactory = &ai,
        });
    }

    // Members are built in this order and destroyed in reverse: `vip` reads the database while
    // being initialised, and the universe goes first, before everything it refers to.
    std::unique_ptr<Database> database;
    PrefsGameStatesProvider statesProvider;
    SteppedTime clock;
    NoVip vip;
    CentreSpawn spawn;
    Random random{1};
    CountdownAIFactory ai;
    std::unique_ptr<CurrencyController> currency;
    std::unique_ptr<UniverseController> universe;
};

void BM_UniverseFrameStep(benchmark::State& state) {
    platform::InMemoryPreferenceStore store;
    World world(store, true);
    for (auto _ : state) {
        // Moved before the step, so that code reading the clock sees the new frame's time.
        world.clock.now += TimeSpan::FromMilliseconds(16);
        world.universe->UpdateProcess(1 / 60.f);
    }
    // Counted after the timed loop, over each planet's current era only: four planets with 16
    // creatures there give 64, though their other eras are filled too.
    int shownCreatures = 0;
    for (const auto& planet : world.universe->Planets())
        shownCreatures += static_cast<int>(planet->CurrentEra().Value()->Units().size());
    state.counters["planets"] = static_cast<double>(world.universe->Planets().size());
    state.counters["steppedCreatures"] = shownCreatures;
}
BENCHMARK(BM_UniverseFrameStep)->Unit(benchmark::kMicrosecond);

// Merges two creatures of the first kind on the selected planet's first era, again and again.
void RunMerges(benchmark::State& state, platform::PreferenceStore& store) {
    {
        World world(store, true);
        PlanetController& planet = world.universe->CurrentPlanet();
        EraController& era = *planet.EraControllers().Value().front();
        const std::string kind = era.Data().UnitDataIds().front();
        // Makes room for the pair added in each iteration.
        while (era.UnitsCount() > CreaturesPerEra - 2)
            era.RemoveUnitBonusEvolution(*era.Units().back());
        for (auto _ : state) {
            // Preparing the pair is left out of the measurement. Pausing and resuming has a small
            // cost of its own, which weighs more the shorter the timed part is.
            state.PauseTiming();
            UnitState& a = era.State().AddUnitState(kind);
            UnitState& b = era.State().AddUnitState(kind);
            for (UnitState* fresh : {&a, &b}) {
                fresh->SetInBox(false);
                fresh->Count().SetValue(1);
            }
            UnitController& unitA =
                era.SpawnBuyedUnit(world.database->UnitsData().GetUnitData(kind), a);
            UnitController& unitB =
                era.SpawnBuyedUnit(world.database->UnitsData().GetUnitData(kind), b);
            state.ResumeTiming();
            era.OfferCombine(unitA, unitB);  // decides, merges at once without a view, saves
            state.PauseTiming();
            // Takes away the merged creature, so the count goes 14, 16, 15, 14. Otherwise the era,
            // and the JSON saved with it, would grow with each iteration.
            era.RemoveUnitBonusEvolution(*era.Units().back());
            state.ResumeTiming();
        }
    }
}

void BM_MergeDecisionWithSave(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "hatchverse-world-bench";
    // Clears what an interrupted run may have left, so the world starts from an empty store.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        // The inner block destroys the store before its folder is removed.
        platform::SqlitePreferenceStore store(folder);
        RunMerges(state, store);
    }
    std::filesystem::remove_all(folder);
}
// Wall-clock time sets the iteration count, so waiting on the store counts too, which this
// thread's CPU time would miss.
BENCHMARK(BM_MergeDecisionWithSave)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same with the text kept in memory: the decision, the merge and the JSON of the save.
void BM_MergeDecisionInMemoryStore(benchmark::State& state) {
    // Declared here so that it outlives the World made inside RunMerges.
    platform::InMemoryPreferenceStore store;
    RunMerges(state, store);
}
BENCHMARK(BM_MergeDecisionInMemoryStore)->Unit(benchmark::kMicrosecond);

}  // namespace
