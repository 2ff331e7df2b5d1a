// Reads the input as the font families file (Fonts/Fonts.json) in a resources folder of its
// own, then asks for the file of a few families: each is found among its candidates or refused
// with a ResourceError naming it. The files themselves are not the input and are not opened.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/resources/FontLibrary.h"
#include "engine/resources/ResourceError.h"
#include "fuzz/FuzzSupport.h"

namespace {

std::filesystem::path root;  // holds Fonts/Fonts.json, the input

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::SilenceLog();
    root = std::filesystem::temp_directory_path() / "hatchverse-fuzz-fonts";
    std::filesystem::create_directories(root / "Fonts");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream file(root / "Fonts" / "Fonts.json", std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::FontLibrary fonts(root);
    for (const char* family : {"Regular", "Bold", "Emoji", "Fallback", "Fuzz"}) {
        try {
            if (fonts.HasFamily(family)) fonts.FileOf(family);
        } catch (const engine::ResourceError&) {
        }
    }
    return 0;
}
