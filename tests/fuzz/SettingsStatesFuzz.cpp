// Reads the input as the saved "SettingsStates" root, the way the game loads it at start.
#include <cstddef>
#include <cstdint>

#include "fuzz/SavedRootFuzz.h"
#include "game/states/PrefsSettingsStatesProvider.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::LoadSavedRoot<game::PrefsSettingsStatesProvider>(
        "SettingsStates", fuzz_support::Text(data, size),
        [](game::PrefsSettingsStatesProvider& provider) { provider.Load("en"); });
    return 0;
}
