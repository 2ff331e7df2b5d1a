#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/DatabaseFixture.h"
#include "game/economy/CurrencyController.h"
#include "game/economy/EconomyTestDoubles.h"
#include "game/foundation/Random.h"
#include "game/states/GameStates.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/states/StatesJsonTesting.h"
#include "game/world/IWorldTutorial.h"
#include "game/world/UniverseController.h"
#include "game/world/WorldTestDoubles.h"
#include "platform/storage/InMemoryPreferenceStore.h"

namespace game::testing {

// The small data file with a longer first planet: Era_A (Unit_1, Unit_2) leads to Era_B
// (Unit_3), which branches into the final eras Era_D (Unit_6) and Era_E (Unit_7).
inline nlohmann::ordered_json WorldDatabaseJson() {
    nlohmann::ordered_json json = SmallDatabaseJson();
    auto& units = json["UnitsData"]["UnitDatas"];
    units.push_back({{"Id", "Unit_6"},
                     {"Name", "UnitName_6"},
                     {"Sprite", "Creature_6"},
                     {"UnitAiData", "Calm"}});
    units.push_back({{"Id", "Unit_7"},
                     {"Name", "UnitName_7"},
                     {"Sprite", "Creature_7"},
                     {"UnitAiData", "Calm"}});
    auto& eras = json["ErasData"]["EraDatas"];
    eras[1]["NextEraIds"] = {"Era_D", "Era_E"};
    for (const char* id : {"Era_D", "Era_E"}) {
        nlohmann::ordered_json era = eras[1];
        era["Id"] = id;
        era["UnitDataIds"] = {std::string(id) == "Era_D" ? "Unit_6" : "Unit_7"};
        era["NextEraIds"] = nlohmann::ordered_json::array();
        eras.push_back(era);
    }
    return json;
}

// A universe on an in-memory store, a manual clock and recording windows, with no level scene
// unless a test connects one. Restart builds the world again from what was saved.
class WorldFixture {
public:
    explicit WorldFixture(const nlohmann::ordered_json& json = WorldDatabaseJson())
        : database(BuildDatabase(json)) {
        Start();
    }

    void Start() {
        universe.reset();
        currency.reset();
        statesProvider = std::make_unique<PrefsGameStatesProvider>(store);
        statesProvider->Load(*database, clock.now);
        currency = std::make_unique<CurrencyController>(database->CurrencyDatas(),
                                                        States().GetCurrencyStates(),
                                                        *statesProvider, clock, States());
        universe = std::make_unique<UniverseController>(UniverseControllerContext{
            .database = *database,
            .gameStatesProvider = *statesProvider,
            .timeProvider = clock,
            .currencyController = *currency,
            .vipController = vip,
            .spawnCoordinateProvider = spawn,
            .random = random,
            .windows = windows.All(),
            .tutorial = tutorial,
        });
    }

    GameStates& States() const { return statesProvider->States(); }
    PlanetController& Planet() const { return universe->CurrentPlanet(); }
    EraController& Era(int index) const { return *Planet().EraControllers().Value().at(index); }

    // The live progress equals what a fresh read of the store gives.
    bool SavedEqualsLive() const {
        const std::optional<std::string> saved = store.GetString(PrefsGameStatesProvider::Key);
        if (!saved) return false;
        std::unique_ptr<GameStates> read = ReadRoot<GameStates>(*saved);
        return ToJson(*read) == ToJson(States());
    }

    // Creatures of the era by kind, in field order.
    static std::vector<std::string> Kinds(const EraController& era) {
        std::vector<std::string> kinds;
        for (const UnitController* unit : era.Units()) kinds.push_back(unit->Data().Id());
        return kinds;
    }

    // Lays an egg on the first era and cracks it.
    UnitController& Hatch() {
        EraController& first = Era(0);
        first.CrackEgg(first.SpawnEgg());
        return *first.Units().back();
    }

    // Places a creature of `unitId` out of its box on the era that holds it.
    UnitController& Place(const std::string& unitId) {
        UnitController& unit = Planet().AddUnit(unitId);
        Planet().GetEraControllerContainsUnitData(unitId)->OpenBox(unit);
        return unit;
    }

    std::unique_ptr<Database> database;
    platform::InMemoryPreferenceStore store;
    std::unique_ptr<PrefsGameStatesProvider> statesProvider;
    ManualTimeProvider clock;
    FakeVip vip;
    SteppingSpawn spawn;
    Random random{7};
    RecordingWindows windows;
    IWorldTutorial* tutorial = nullptr;  // set before Start to teach
    std::unique_ptr<CurrencyController> currency;
    std::unique_ptr<UniverseController> universe;
};

}  // namespace game::testing
