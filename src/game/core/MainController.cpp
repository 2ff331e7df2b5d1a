#include "game/core/MainController.h"

#include <spdlog/spdlog.h>

#include <stdexcept>

#include "engine/app/App.h"
#include "engine/routines/NextFrame.h"
#include "engine/routines/WaitSeconds.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"
#include "game/core/LoaderView.h"
#include "game/level/InputController.h"

namespace game {

namespace {
constexpr int TargetFrameRate = 60;
}

MainController::MainController(LaunchOptions launchOptions) : launchOptions(std::move(launchOptions)) {}

void MainController::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("defaultBackground", defaultBackground);
    binder.TemplateRef("loaderWindow", loaderWindowTemplate, true);
}

void MainController::Awake() {
    GetApp().SetTargetFrameRate(TargetFrameRate);
    spdlog::info("Hatchverse {} starting; saves in {}", Version(), launchOptions.dataDirectory.string());
    // The database, settings, localization, formatter, audio, aspect adaptation and the window
    // facade are created here, in this order, once they exist; then the loader is shown.
    loader = &GetScene().Instantiate<LoaderView>(*loaderWindowTemplate, nullptr);
    loader->Show(*this);
}

void MainController::Start() { engine::Component::StartRoutine(StartUp()); }

engine::Routine MainController::StartUp() {
    loader->SetProgress(0.3f);
    co_await engine::WaitSeconds{0.1f};

    if (defaultBackground != nullptr) {
        defaultBackground->Destroy();
        defaultBackground = nullptr;
    }
    // Next come the world time, the saved progress, the tutorial, the in-game clock, VIP,
    // advertisements and interstitials, and the wait for the purchase service.

    // After it: offers, currencies and vibration; then the scene's input controller, and
    // rate-us on it.
    inputController = GetScene().FindComponent<InputController>();
    if (inputController == nullptr) throw std::logic_error("The scene has no InputController");
    loader->SetProgress(0.6f);
    // Then the universe, missions, user flow, analytics and the level scene.
    loader->SetProgress(1.0f);
    co_await engine::WaitSeconds{2.0f};

    // The world meets the level scene here: offline income, the income routine, notifications
    // and the windows. The back key with nothing open ends the game; the exit question takes
    // this entry's place when the dialogs exist.
    inputController->CancelStack().Push([this] {
        spdlog::info("Back key with nothing open: quitting");
        ApplicationQuit();
    });
    co_await engine::WaitSeconds{1.0f};

    GetApp().CollectGarbage();
    loading = false;
    co_await engine::WaitSeconds{0.3f};

    loader->Close();
    loader = nullptr;
    co_await engine::NextFrame{};
    // The privacy policy is asked for here when it was never accepted.
    spdlog::info("Start-up finished");
}

void MainController::Update() {
    if (loading) return;
    for (IUpdatable* updatable : updatables) updatable->UpdateProcess();
}

void MainController::AddUpdatable(IUpdatable& updatable) { updatables.push_back(&updatable); }

void MainController::OnApplicationPause(bool paused) {
    const double now = GetApp().GetTime().RealTimeSinceStartup();
    if (paused) {
        pauseTime = static_cast<float>(now);
        return;
    }
    const double pauseSpan = now - pauseTime;
    spdlog::info("Resumed after {:.1f} s in the background", pauseSpan);
}

void MainController::ResetProgress() {
    // The saved roots are reset here once they exist; the reload runs the start-up again.
    GetApp().ReloadScene();
}

void MainController::ApplicationQuit() { GetApp().Quit(); }

std::string MainController::Version() const { return std::string("v") + HATCHVERSE_VERSION; }

engine::RoutineHandle MainController::StartRoutine(engine::Routine routine) {
    return engine::Component::StartRoutine(std::move(routine));
}

engine::RoutineHandle MainController::StartRoutine(std::string_view methodName) {
    return engine::Component::StartRoutine(methodName);
}

engine::RoutineHandle MainController::StartRoutine(std::string_view methodName, std::any value) {
    return engine::Component::StartRoutine(methodName, std::move(value));
}

void MainController::StopRoutine(const engine::RoutineHandle& handle) {
    engine::Component::StopRoutine(handle);
}

void MainController::StopRoutine(std::string_view methodName) {
    engine::Component::StopRoutine(methodName);
}

void MainController::StopAllRoutines() { engine::Component::StopAllRoutines(); }

}  // namespace game
