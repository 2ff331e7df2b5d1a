#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "game/data/DatabaseFactory.h"
#include "game/foundation/CurrencyValue.h"
#include "game/foundation/Random.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "platform/storage/SqlitePreferenceStore.h"

namespace game {
namespace {

// The child: loads the progress, then changes and saves it as fast as it can until killed.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, const Database& database, std::uint64_t seed) {
    try {
        platform::SqlitePreferenceStore store(folder);
        PrefsGameStatesProvider provider(store);
        provider.Load(database, DateTime::Now());
        GameStates& states = provider.States();
        const std::vector<std::string>& creatures =
            database.ErasData().GetEraData(states.PlanetStates()[0]->EraStates()[0]->DataId()).UnitDataIds();
        Random random(seed);
        for (;;) {
            CurrencyState& soft = states.GetCurrencyStates().GetCurrencyState(CurrencyKeys::Soft);
            soft.SetValue(soft.Value() + BigInteger(1));
            EraState& era = *states.PlanetStates()[0]->EraStates()[0];
            if (era.UnitStates().size() > 12 || (random.NextInt(0, 2) == 0 && !era.UnitStates().empty())) {
                era.RemoveUnitState(*era.UnitStates().front());
            } else {
                era.AddUnitState(creatures[static_cast<std::size_t>(random.NextInt(0, static_cast<int>(creatures.size())))])
                    .SetPosition({random.NextFloat(), random.NextFloat()});
            }
            provider.Save();
        }
    } catch (...) {
        _exit(3);
    }
}

TEST(GameStatesKillTest, ASaveKilledAtAnyMomentLeavesAStoreThatLoads) {
    const auto folder = std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / "kill-test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto database = DatabaseFactory(HATCHVERSE_RESOURCES_DIR).Construct();
    {
        platform::SqlitePreferenceStore store(folder);
        PrefsGameStatesProvider provider(store);
        provider.Load(*database, DateTime::Now());
    }

    Random random(7);
    BigInteger lastSoft(0);
    int progressed = 0;
    for (int kill = 0; kill < 100; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(folder, *database, static_cast<std::uint64_t>(kill));
        usleep(static_cast<useconds_t>(random.NextInt(2000, 25000)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped on its own (status " << status << ")";

        platform::SqlitePreferenceStore store(folder);
        const auto text = store.GetString(PrefsGameStatesProvider::Key);
        ASSERT_TRUE(text.has_value()) << "after kill " << kill;
        PrefsGameStatesProvider reader(store);
        std::unique_ptr<GameStates> states;
        ASSERT_NO_THROW(states = reader.Deserialize(*text)) << "after kill " << kill;
        ASSERT_EQ(states->PlanetStates().size(), 1u) << "after kill " << kill;
        ASSERT_NE(states->SelectedPlanetState(), nullptr);
        ASSERT_EQ(states->SelectedPlanetState()->EraStates().size(), 1u);
        const BigInteger soft = states->GetCurrencyStates().GetCurrencyState(CurrencyKeys::Soft).Value();
        ASSERT_GE(soft, lastSoft) << "a durable save was lost after kill " << kill;
        if (soft > lastSoft) ++progressed;
        lastSoft = soft;
    }
    EXPECT_GT(progressed, 50) << "the children should mostly get to save before they are killed";
}

}  // namespace
}  // namespace game
