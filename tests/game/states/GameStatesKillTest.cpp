#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "game/foundation/Random.h"
#include "game/states/GameStates.h"
#include "game/states/StatesJsonTesting.h"
#include "platform/storage/SqlitePreferenceStore.h"

namespace game {
namespace {

using testing::ReadRoot;
using testing::ToJson;

constexpr int Planets = 3;
constexpr int ErasPerPlanet = 4;

void SaveGameStates(platform::PreferenceStore& store, GameStates& states) {
    store.SetString("GameStates", ToJson(states));
    store.Save();
}

// The child: loads the progress, then changes and saves it as fast as it can until killed.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, std::uint64_t seed) {
    try {
        platform::SqlitePreferenceStore store(folder);
        auto states = ReadRoot<GameStates>(*store.GetString("GameStates"));
        Random random(seed);
        for (;;) {
            CurrencyState& soft = states->GetCurrencyStates().GetCurrencyState("Soft");
            soft.SetValue(soft.Value() + BigInteger(1));
            EraState& era = *states->PlanetStates()[random.NextInt(0, Planets)]->EraStates()[random.NextInt(0, ErasPerPlanet)];
            if (era.UnitStates().size() > 8 || (random.NextInt(0, 2) == 0 && !era.UnitStates().empty())) {
                era.RemoveUnitState(*era.UnitStates().front());
            } else {
                era.AddUnitState("Creature" + std::to_string(random.NextInt(0, 10)))
                    .SetPosition({random.NextFloat(), random.NextFloat()});
            }
            SaveGameStates(store, *states);
        }
    } catch (...) {
        _exit(3);
    }
}

TEST(GameStatesKillTest, ASaveKilledAtAnyMomentLeavesAStoreThatLoads) {
    const auto folder = std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / "kill-test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        GameStates states;
        for (int planet = 0; planet < Planets; ++planet) {
            PlanetState& state = states.AddPlanetState("Planet" + std::to_string(planet), "Era0", DateTime(2020, 1, 1));
            for (int era = 1; era < ErasPerPlanet; ++era) state.AddEraState("Era" + std::to_string(era));
        }
        states.SetSelectedPlanetDataId("Planet0");
        platform::SqlitePreferenceStore store(folder);
        SaveGameStates(store, states);
    }

    Random random(7);
    BigInteger lastSoft(0);
    int progressed = 0;
    for (int kill = 0; kill < 100; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(folder, static_cast<std::uint64_t>(kill));
        usleep(static_cast<useconds_t>(random.NextInt(2000, 25000)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped on its own (status " << status << ")";

        platform::SqlitePreferenceStore store(folder);
        const auto text = store.GetString("GameStates");
        ASSERT_TRUE(text.has_value()) << "after kill " << kill;
        std::unique_ptr<GameStates> states;
        ASSERT_NO_THROW(states = ReadRoot<GameStates>(*text)) << "after kill " << kill;
        ASSERT_EQ(states->PlanetStates().size(), static_cast<std::size_t>(Planets)) << "after kill " << kill;
        ASSERT_NE(states->SelectedPlanetState(), nullptr);
        for (const auto& planet : states->PlanetStates()) {
            ASSERT_EQ(planet->EraStates().size(), static_cast<std::size_t>(ErasPerPlanet));
        }
        const BigInteger soft = states->GetCurrencyStates().GetCurrencyState("Soft").Value();
        ASSERT_GE(soft, lastSoft) << "a durable save was lost after kill " << kill;
        if (soft > lastSoft) ++progressed;
        lastSoft = soft;
    }
    EXPECT_GT(progressed, 50) << "the children should mostly get to save before they are killed";
}

}  // namespace
}  // namespace game
