// Saving the whole game progress, as every income tick (about once a second) does: the JSON
// text of a large GameStates tree alone, what asking for a save costs the frame, the writes a
// frame of saves costs, a durable save that is waited for, and reading it back as a start does
// (measured against RapidJSON's parse).
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <sqlite3.h>

#include <filesystem>

#include "game/data/DatabaseFactory.h"
#include "game/foundation/Random.h"
#include "game/states/GameStates.h"
#include "game/states/JsonDocument.h"
#include "game/states/JsonNode.h"
#include "game/states/JsonWriter.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "platform/storage/SqlitePreferenceStore.h"

namespace {

using namespace game;

// 5 planets of 5 eras with 16 creatures and 2 eggs each, all four boosters, the three
// currencies, upgrades, bought counts and started offers.
void FillLargeGameStates(GameStates* states) {
    Random random(42);
    const DateTime now(2026, 12, 23, 11, 0, 0);
    for (int planetIndex = 0; planetIndex < 5; ++planetIndex) {
        const std::string planetId = "Planet" + std::to_string(planetIndex);
        PlanetState& planet = states->AddPlanetState(planetId, planetId + "Era0", now);
        planet.SetWasOpened(true);
        planet.SetLastBonusEvolutionTime(now);
        for (int eraIndex = 0; eraIndex < 5; ++eraIndex) {
            EraState& era = eraIndex == 0
                                ? *planet.EraStates()[0]
                                : planet.AddEraState(planetId + "Era" + std::to_string(eraIndex));
            era.SetLastSpawnEggDateTime(now + TimeSpan::FromSeconds(eraIndex));
            for (int unit = 0; unit < 16; ++unit) {
                UnitState& state = era.AddUnitState(planetId + "Creature" +
                                                    std::to_string(eraIndex * 10 + unit % 10));
                state.SetPosition({random.NextFloat(), random.NextFloat()});
                state.SetInBox(unit % 7 == 0);
            }
            for (int egg = 0; egg < 2; ++egg)
                era.AddEggState().SetPosition({random.NextFloat(), random.NextFloat()});
        }
        for (int creature = 0; creature < 12; ++creature) {
            const std::string creatureId = planetId + "Creature" + std::to_string(creature);
            planet.IncrementSoftCurrencyUnitBuyedCount(creatureId);
            if (creature % 3 == 0) planet.IncrementHardCurrencyUnitBuyedCount(creatureId);
            planet.AddUnitSpawned(creatureId);
        }
        for (const char* upgrade : {"EggTimer", "CombineReward", "EggCreatureLevel", "PiggyBank"}) {
            planet.GetUpgradeState(planetId + upgrade).IncrementUpgradeLevel();
        }
    }
    states->SetSelectedPlanetDataId("Planet4");
    states->SetLastIngameTime(now);
    states->SetLastOpenChestTime(now);
    for (int type = 0; type < 4; ++type) {
        states->GetBoosterState(static_cast<BoosterTypes>(type))
            .EndTime()
            .SetValue(now + TimeSpan::FromMinutes(type));
    }
    for (const char* currency : {"Soft", "Hard", "Spin"}) {
        CurrencyState& state = states->GetCurrencyStates().GetCurrencyState(currency);
        state.SetValue(BigInteger::Pow10(45) + BigInteger(123456789));
        state.SetLastRecoverTime(now);
    }
    for (int offer = 0; offer < 3; ++offer) {
        states->OfferStates().push_back(std::make_unique<OfferState>(
            Guid::NewGuid(random), Guid::NewGuid(random), now, "Planet0"));
    }
}

std::unique_ptr<GameStates> BuildLargeGameStates() {
    auto states = std::make_unique<GameStates>();
    FillLargeGameStates(states.get());
    return states;
}

void Serialize(GameStates& states, std::string& text) {
    text.clear();
    JsonWriter writer(text);
    states.Write(writer);
}

void BM_SerializeGameStates(benchmark::State& state) {
    auto states = BuildLargeGameStates();
    std::string text;
    for (auto _ : state) {
        text.clear();
        JsonWriter writer(text);
        states->Write(writer);
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_SerializeGameStates)->Unit(benchmark::kMicrosecond);

// A store in a fresh folder with the large game loaded through the game's provider.
class LargeSavedGame {
public:
    LargeSavedGame()
        : folder(std::filesystem::temp_directory_path() / "hatchverse-bench-prefs"),
          database(DatabaseFactory(HATCHVERSE_RESOURCES_DIR).Construct()) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        store = std::make_unique<platform::SqlitePreferenceStore>(folder);
        provider = std::make_unique<PrefsGameStatesProvider>(*store);
        provider->Load(*database, DateTime::Now());
        FillLargeGameStates(&provider->States());
    }
    ~LargeSavedGame() {
        provider.reset();
        store.reset();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    std::unique_ptr<Database> database;
    std::unique_ptr<platform::SqlitePreferenceStore> store;
    std::unique_ptr<PrefsGameStatesProvider> provider;
};

// What a frame's thread pays when the game asks for a save, as every income tick does: the
// whole text, and handing it to the background writer at the end of the frame.
void BM_AskSaveMainThread(benchmark::State& state) {
    LargeSavedGame game;
    const std::uint64_t writesBefore = game.store->WriteCount();
    for (auto _ : state) {
        game.provider->Save();
        game.store->EndFrame();
    }
    game.store->Flush();
    state.counters["writes_per_frame"] =
        static_cast<double>(game.store->WriteCount() - writesBefore) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_AskSaveMainThread)->Unit(benchmark::kMicrosecond);

// Ten saves asked in one frame (spawn, hatch, merge, income...), then the frame ends and the
// writer finishes: one durable write per frame.
void BM_TenSavesInOneFrame(benchmark::State& state) {
    LargeSavedGame game;
    const std::uint64_t writesBefore = game.store->WriteCount();
    for (auto _ : state) {
        for (int save = 0; save < 10; ++save) game.provider->Save();
        game.store->EndFrame();
        game.store->Flush();
    }
    state.counters["writes_per_frame"] =
        static_cast<double>(game.store->WriteCount() - writesBefore) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_TenSavesInOneFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Another process holds the store file locked: the frame's cost of asking stays the same, the
// writer waits on its own thread.
void BM_AskSaveWhileTheFileIsLocked(benchmark::State& state) {
    LargeSavedGame game;
    sqlite3* other = nullptr;
    sqlite3_open((game.folder / platform::SqlitePreferenceStore::FileName).c_str(), &other);
    sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    for (auto _ : state) {
        game.provider->Save();
        game.store->EndFrame();
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    game.store->Flush();
}
BENCHMARK(BM_AskSaveWhileTheFileIsLocked)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// The text plus a durable write that is waited for, as pausing and quitting do.
void BM_SerializeAndDurableSave(benchmark::State& state) {
    LargeSavedGame game;
    for (auto _ : state) {
        game.provider->Save();
        game.store->Flush();
    }
}
BENCHMARK(BM_SerializeAndDurableSave)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Reading back as a start does: parse and read into GameStates, and the parse alone, beside
// RapidJSON parsing the same text into its document.
void BM_ReadGameStates(benchmark::State& state) {
    auto states = BuildLargeGameStates();
    std::string text;
    Serialize(*states, text);
    for (auto _ : state) {
        const JsonDocument document = JsonDocument::Parse(text);
        GameStates read;
        read.Read(document.Root());
        benchmark::DoNotOptimize(read.PlanetStates().data());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadGameStates)->Unit(benchmark::kMicrosecond);

void BM_ParseGameStatesText(benchmark::State& state) {
    auto states = BuildLargeGameStates();
    std::string text;
    Serialize(*states, text);
    for (auto _ : state) {
        const JsonDocument document = JsonDocument::Parse(text);
        benchmark::DoNotOptimize(&document);
    }
}
BENCHMARK(BM_ParseGameStatesText)->Unit(benchmark::kMicrosecond);

void BM_RapidJsonParseGameStatesText(benchmark::State& state) {
    auto states = BuildLargeGameStates();
    std::string text;
    Serialize(*states, text);
    for (auto _ : state) {
        rapidjson::Document document;
        document.Parse(text.data(), text.size());
        if (document.HasParseError()) state.SkipWithError("RapidJSON refused the saved text");
        benchmark::DoNotOptimize(&document);
    }
}
BENCHMARK(BM_RapidJsonParseGameStatesText)->Unit(benchmark::kMicrosecond);

}  // namespace
