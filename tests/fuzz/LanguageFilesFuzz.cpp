// Reads the input as a language file (Localization/Android/<code>.json) through the game's
// reader and builds the language from it, then fills the placeholders of every text as a window
// would. A file either becomes a language or is refused with the reader's error.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "game/localization/CompositeFormat.h"
#include "game/localization/LanguageResourceError.h"
#include "game/localization/LocalizationFactory.h"
#include "game/localization/ResourceLanguageJsonProvider.h"

namespace {

std::filesystem::path resources;  // a folder of its own holding the one language file

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::SilenceLog();
    resources = std::filesystem::temp_directory_path() /
                ("hatchverse-fuzz-language-" + std::to_string(::getpid()));
    std::filesystem::create_directories(resources / "Localization" / "Android");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const game::ResourceLanguageJsonProvider provider(resources);
    std::ofstream(provider.FileOf("en"), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        const auto language = game::LocalizationFactory(provider).CreateLanguage("en");
        if (language == nullptr) fuzz_support::Fail("a language file that exists was not found");
        const std::vector<game::FormatArgument> arguments{"Crab", 42};
        const auto json = provider.GetLanguageJson("en");
        for (const game::KeyValuePair& word : json->words) {
            std::string text;
            if (!language->Localize(word.key, text)) fuzz_support::Fail("a read key is missing");
            game::CompositeFormat(text, arguments);
        }
    } catch (const game::LanguageResourceError&) {
    }
    return 0;
}
