// Reads the input as the saved "GameStates" root, the way the game loads it at start: against
// the shipped database, on a fixed start time.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz/SavedRootFuzz.h"
#include "game/data/Database.h"
#include "game/data/DatabaseFactory.h"
#include "game/foundation/DateTime.h"
#include "game/states/PrefsGameStatesProvider.h"

namespace {
std::unique_ptr<game::Database> database;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::SilenceLog();
    database = game::DatabaseFactory(HATCHVERSE_RESOURCES_DIR).Construct();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const game::DateTime startTime(2026, 12, 24, 12, 0, 0, game::DateTimeKind::Utc);
    fuzz_support::LoadSavedRoot<game::PrefsGameStatesProvider>(
        "GameStates", fuzz_support::Text(data, size),
        [&](game::PrefsGameStatesProvider& provider) { provider.Load(*database, startTime); });
    return 0;
}
