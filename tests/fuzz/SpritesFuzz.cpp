// Reads the input as a sprite description file (Sprites/*.json) in a resources folder of its
// own, then makes every sprite it names at two picture scales: each becomes a picture or is
// refused with a ResourceError naming it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SpriteLibrary.h"
#include "fuzz/FuzzApp.h"
#include "fuzz/FuzzSupport.h"

namespace {

std::unique_ptr<engine::App> app;  // the graphics device and the game's fonts
std::filesystem::path root;        // holds Sprites/Fuzz.json, the input

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::SilenceLog();
    app = fuzz_support::MakeHeadlessApp();
    root = std::filesystem::temp_directory_path() / "hatchverse-fuzz-sprites";
    std::filesystem::create_directories(root / "Sprites");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream file(root / "Sprites" / "Fuzz.json", std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::SpriteLibrary sprites(root, &app->Graphics(), app->GetResources().Fonts());
    try {
        for (const std::string& name : sprites.Names()) {
            for (const float scale : {1.0f, 2.0f}) {
                sprites.SetPictureScale(scale);
                try {
                    sprites.Get(name);
                } catch (const engine::ResourceError&) {
                }
            }
        }
    } catch (const engine::ResourceError&) {
        // The file as a whole was refused.
    }
    return 0;
}
