// Reads the input as an object template and instantiates it in a headless game with every
// component of the engine and the game registered, then runs and draws a frame of it. A template
// either becomes a part of the scene or is refused with its error; the next input starts again
// on an empty scene.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "fuzz/FuzzApp.h"
#include "fuzz/FuzzSupport.h"
#include "game/app/GameComponents.h"
#include "platform/storage/InMemoryPreferenceStore.h"
#include "support/FakeUdpClient.h"

namespace {

// A main component in the input boots the game on these.
platform::InMemoryPreferenceStore store;
testing_support::FakeUdpClient offline;  // without a reply: every request fails
std::unique_ptr<engine::App> app;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::SilenceLog();
    app = fuzz_support::MakeHeadlessApp();
    game::LaunchOptions launch;
    launch.dataDirectory = std::filesystem::temp_directory_path() / "hatchverse-fuzz";
    std::filesystem::create_directories(launch.dataDirectory);
    launch.preferenceStore = &store;
    launch.udpClient = &offline;
    game::RegisterGameComponents(app->Components(), launch);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const nlohmann::json document =
        nlohmann::json::parse(fuzz_support::Text(data, size), nullptr, false);
    if (document.is_discarded()) return 0;
    engine::Scene& scene = app->GetScene();
    engine::Node* instance = nullptr;
    try {
        const engine::Template objectTemplate("Fuzz/Input", document);
        instance = &scene.Instantiate(objectTemplate);
        app->StepFrames(1);
        app->RenderFrame();
    } catch (const std::exception&) {
    }
    if (instance != nullptr) scene.DestroyImmediate(*instance);
    return 0;
}
