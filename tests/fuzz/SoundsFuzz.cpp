// Reads the input as one clip of a sound description (Sounds/*.json) and synthesises it at a
// low rate: it either becomes samples or is refused naming the clip.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/audio/SoundSynth.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const nlohmann::json clip =
        nlohmann::json::parse(fuzz_support::Text(data, size), nullptr, false);
    if (clip.is_discarded()) return 0;
    try {
        engine::SoundSynth::Render(clip, 800, 1, "Sounds/Fuzz.json: /clips/fuzz");
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
