// Reads the input as the saved "VipStates" root, the way the game loads it at start.
#include <cstddef>
#include <cstdint>

#include "fuzz/SavedRootFuzz.h"
#include "game/states/PrefsVipStatesProvider.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::LoadSavedRoot<game::PrefsVipStatesProvider>(
        "VipStates", fuzz_support::Text(data, size),
        [](game::PrefsVipStatesProvider& provider) { provider.Load(); });
    return 0;
}
