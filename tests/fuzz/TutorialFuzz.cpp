// Reads the input as the saved "Tutorial" progress, the way the tutorial loads it. A progress
// that reads is saved and read again and must come back equal.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/states/PrefsProgressReadWriter.h"
#include "platform/storage/InMemoryPreferenceStore.h"

namespace {

std::optional<game::TutorialProgress> Load(platform::PreferenceStore& store) {
    std::optional<game::TutorialProgress> loaded;
    bool called = false;
    game::PrefsProgressReadWriter(store).LoadProgress(
        [&](std::optional<game::TutorialProgress> progress) {
            called = true;
            loaded = std::move(progress);
        });
    if (!called) fuzz_support::Fail("the progress was never handed over");
    return loaded;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::InMemoryPreferenceStore store;
    store.SetString(game::PrefsProgressReadWriter::Key,
                    std::string(fuzz_support::Text(data, size)));
    const std::optional<game::TutorialProgress> progress = Load(store);
    if (!progress) return 0;

    platform::InMemoryPreferenceStore again;
    game::PrefsProgressReadWriter(again).SaveProgress(*progress);
    if (Load(again) != progress) fuzz_support::Fail("a saved progress reads back different");
    return 0;
}
