// Saving the whole game progress, as every income tick (about once a second) does: the JSON
// text of a large GameStates tree alone, the text plus a durable save in the SQLite preference
// store, and reading it back as a start does (measured against RapidJSON's parse).
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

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

// Through the game's provider, as every income tick saves: the whole text, then a durable
// write of it.
void BM_SerializeAndDurableSave(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "hatchverse-bench-prefs";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        const auto database = DatabaseFactory(HATCHVERSE_RESOURCES_DIR).Construct();
        platform::SqlitePreferenceStore store(folder);
        PrefsGameStatesProvider provider(store);
        provider.Load(*database, DateTime::Now());
        FillLargeGameStates(&provider.States());
        for (auto _ : state) provider.Save();
    }
    std::filesystem::remove_all(folder);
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
