/*
 * Kills a process in the middle of saving and checks that the SQLite store still holds a whole
 * game. A forked child loads the progress, then changes and saves it in a loop, and sends one byte
 * down a pipe after its first flushed save. The parent waits for that byte, sleeps up to about 8
 * ms, sends SIGKILL, reopens the folder and parses the text. All rounds share one folder, so each
 * child goes on from what the previous one left, and the soft currency must grow from round to
 * round.
 */
#include <gtest/gtest.h>
#include <poll.h>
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

// The child: loads the progress, then changes and saves it as fast as it can until killed, one
// save per frame as the game asks them, written by the store's background writer. It tells the
// parent through `savedOnce` when its first save is durable.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, const Database& database,
                              std::uint64_t seed, int savedOnce) {
    try {
        platform::SqlitePreferenceStore store(folder);
        PrefsGameStatesProvider provider(store);
        provider.Load(database, DateTime::Now());
        GameStates& states = provider.States();
        const std::vector<std::string>& creatures =
            database.ErasData()
                .GetEraData(states.PlanetStates()[0]->EraStates()[0]->DataId())
                .UnitDataIds();
        Random random(seed);
        for (;;) {
            CurrencyState& soft = states.GetCurrencyStates().GetCurrencyState(CurrencyKeys::Soft);
            soft.SetValue(soft.Value() + BigInteger(1));
            EraState& era = *states.PlanetStates()[0]->EraStates()[0];
            // Keeps the list between 0 and 13 units: at 13 one is always removed, below that a
            // coin toss decides. The saved text therefore keeps changing its length between saves.
            if (era.UnitStates().size() > 12 ||
                (random.NextInt(0, 2) == 0 && !era.UnitStates().empty())) {
                era.RemoveUnitState(*era.UnitStates().front());
            } else {
                era.AddUnitState(creatures[static_cast<std::size_t>(
                                     random.NextInt(0, static_cast<int>(creatures.size())))])
                    .SetPosition({random.NextFloat(), random.NextFloat()});
            }
            provider.Save();
            store.EndFrame();
            // Only the first pass waits for the disk. Later saves are left to the background
            // writer, so the kill can land while it is writing.
            if (savedOnce >= 0) {
                store.Flush();
                const char saved = 's';
                if (write(savedOnce, &saved, 1) != 1) _exit(4);
                savedOnce = -1;
            }
        }
    } catch (...) {
        _exit(3);
    }
}

TEST(GameStatesKillTest, ASaveKilledAtAnyMomentLeavesAStoreThatLoads) {
    const auto folder =
        std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / ("kill-test-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto database = DatabaseFactory(HATCHVERSE_RESOURCES_DIR).Construct();
    {
        // Writes the default game and closes the store again before the first fork, so that the
        // child does not inherit an open one.
        platform::SqlitePreferenceStore store(folder);
        PrefsGameStatesProvider provider(store);
        provider.Load(*database, DateTime::Now());
    }

    Random random(7);
    BigInteger lastSoft(0);
    for (int kill = 0; kill < 100; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            SaveForever(folder, *database, static_cast<std::uint64_t>(kill), pipeEnds[1]);
        }
        // The parent must drop its copy of the write end. If the child dies early, the pipe then
        // hangs up and poll returns at once instead of waiting out the 30 s.
        close(pipeEnds[1]);
        // Once a first save has returned, the child is killed at a random moment of its saving.
        pollfd firstSave{pipeEnds[0], POLLIN, 0};
        const bool saved = poll(&firstSave, 1, 30000) == 1;
        close(pipeEnds[0]);
        usleep(static_cast<useconds_t>(random.NextInt(0, 8000)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Tested before `saved`, because a hang-up also makes poll return 1. A child that left
        // through _exit(3) or _exit(4) is reported here with its status.
        ASSERT_TRUE(WIFSIGNALED(status))
            << "the saving child stopped on its own (status " << status << ")";
        ASSERT_TRUE(saved) << "the child did not save within 30 s";

        platform::SqlitePreferenceStore store(folder);
        const auto text = store.GetString(PrefsGameStatesProvider::Key);
        ASSERT_TRUE(text.has_value()) << "after kill " << kill;
        PrefsGameStatesProvider reader(store);
        std::unique_ptr<GameStates> states;
        // Parses the text directly, since Load would replace an unreadable game by the default and
        // hide the damage.
        ASSERT_NO_THROW(states = reader.Deserialize(*text)) << "after kill " << kill;
        ASSERT_EQ(states->PlanetStates().size(), 1u) << "after kill " << kill;
        ASSERT_NE(states->SelectedPlanetState(), nullptr);
        ASSERT_EQ(states->SelectedPlanetState()->EraStates().size(), 1u);
        const BigInteger soft =
            states->GetCurrencyStates().GetCurrencyState(CurrencyKeys::Soft).Value();
        // The child adds 1 before its first flush, so if the last round ended at 40, at least 41
        // must be on disk now.
        ASSERT_GT(soft, lastSoft) << "a save that had returned was lost by kill " << kill;
        lastSoft = soft;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace game
