// Reads the input as the build settings (Settings.json): they either load, with every setting
// readable, or are refused with the settings error.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/settings/BuildSettings.h"

namespace {
// Set once at start, then rewritten and loaded again for each input.
std::filesystem::path file;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::SilenceLog();
    // The process id keeps fuzzers running side by side from overwriting each other's input.
    file = std::filesystem::temp_directory_path() /
           ("hatchverse-fuzz-settings-" + std::to_string(::getpid()) + ".json");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // Load opens it; trunc drops what is left of a longer earlier input.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        // The lookup answers nothing for every name, so the outcome depends on the file alone.
        const platform::BuildSettings settings = platform::BuildSettings::Load(
            file, [](const std::string&) { return std::optional<std::string>(); });
        for (const char* key : {"NtpHost", "WorldTimeAddress", "DesktopStoreOutcome",
                                "DesktopAdsOutcome", "DesktopAdsFillRate", "PrivacyPolicyUrl"})
            settings.Find(key);
    } catch (const platform::BuildSettingsError&) {
    }
    return 0;
}
