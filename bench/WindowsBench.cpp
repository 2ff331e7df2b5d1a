// The window framework's costs: opening a dialog from its template (the first time, when the
// template is read and parsed, and again), showing a hidden one, switching the language with
// five windows open, and one text lookup.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiRenderPass.h"
#include "game/app/GameComponents.h"
#include "game/app/LaunchOptions.h"
#include "game/data/LocalizationData.h"
#include "game/foundation/NotifyProperty.h"
#include "game/gui/Gui/GuiController.h"
#include "game/gui/GuiController.h"
#include "game/level/CallbackStack.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/ResourceLanguageJsonProvider.h"
#include "game/screens/EraFullPanelController.h"
#include "game/states/ILanguageSettingReadOnly.h"

namespace {

// Stands in for the player's language setting. The property is public so that a benchmark can
// switch the language by writing to it directly, while the localization manager gets the setting
// through its read-only interface.
class LanguageSetting final : public game::ILanguageSettingReadOnly {
public:
    const game::INotifyPropertyReadOnly<std::string>& SelectedLaunguage() const override {
        return language;
    }
    game::NotifyProperty<std::string> language{"en"};
};

// A headless app with the game's window stack and facade over the shipped resources.
struct Windows {
    // Members are destroyed in reverse order, so the facade goes before the localization whose
    // localizator it was handed by pointer, and the app, which owns the scene with the window
    // stack, goes last.
    engine::App app{Options()};
    LanguageSetting setting;
    game::LocalizationData languages{{"en", "ru"}, "en", {}};
    std::unique_ptr<game::LocalizationManager> localization;
    std::unique_ptr<game::GuiController> facade;
    game::CallbackStack cancelStack;

    Windows() {
        // Registered before the Gui template is instantiated below, so the game's component types
        // are known by then.
        game::RegisterGameComponents(app.Components(), game::LaunchOptions{});
        localization = std::make_unique<game::LocalizationManager>(
            setting, languages,
            std::make_unique<game::ResourceLanguageJsonProvider>(HATCHVERSE_RESOURCES_DIR));
        auto& stack = app.GetScene().Instantiate<game::Gui::GuiController>(
            app.GetResources().LoadTemplate("Gui"));
        game::WindowServices services;
        services.localizator = &localization->Localizator();
        facade = std::make_unique<game::GuiController>(stack, services);
        app.StepFrames(1);
    }

    // Opens the era-full dialog and lays it out, as the frame before drawing does.
    void Open(game::EraFullPanelController& controller) {
        // The model is loaded before the dialog is shown. Layout is called directly because no
        // frame is rendered here, which keeps drawing out of the timings.
        controller.LoadModel({12});
        facade->ShowEraFullPanel(controller);
        engine::UiRenderPass::LayOut(app.GetScene());
    }

    static engine::AppOptions Options() {
        engine::AppOptions options;
        options.headless = true;
        options.audio = false;
        options.resources = HATCHVERSE_RESOURCES_DIR;
        return options;
    }
};

// Each iteration builds a new app with its own resources, so no earlier iteration has loaded the
// dialog's template into them. Building and tearing down happen with the timer paused.
void BM_OpenDialogFirstTime(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto windows = std::make_unique<Windows>();
        game::EraFullPanelController controller(windows->cancelStack);
        state.ResumeTiming();
        windows->Open(controller);
        state.PauseTiming();
        windows.reset();
        state.ResumeTiming();
    }
}
// The count is fixed because the library otherwise picks it from the timed part alone, and would
// repeat the untimed app start-up many times over.
BENCHMARK(BM_OpenDialogFirstTime)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_OpenDialogAgain(benchmark::State& state) {
    Windows windows;
    game::EraFullPanelController controller(windows.cancelStack);
    // This opening stays outside the loop, so the first-time cost is not measured.
    windows.Open(controller);
    for (auto _ : state) {
        state.PauseTiming();
        controller.Close();
        windows.app.StepFrames(1);
        state.ResumeTiming();
        windows.Open(controller);
    }
}
BENCHMARK(BM_OpenDialogAgain)->Unit(benchmark::kMicrosecond);

// Unlike opening again, the dialog is only hidden between iterations: its model is not reloaded
// and the facade is not asked for it again.
void BM_ShowHiddenDialog(benchmark::State& state) {
    Windows windows;
    game::EraFullPanelController controller(windows.cancelStack);
    windows.Open(controller);
    for (auto _ : state) {
        state.PauseTiming();
        controller.Hide();
        state.ResumeTiming();
        controller.Show();
        engine::UiRenderPass::LayOut(windows.app.GetScene());
    }
}
BENCHMARK(BM_ShowHiddenDialog)->Unit(benchmark::kMicrosecond);

void BM_SwitchLanguageWithFiveWindowsOpen(benchmark::State& state) {
    Windows windows;
    std::vector<std::unique_ptr<game::EraFullPanelController>> controllers;
    for (int i = 0; i < 5; ++i) {
        // Held by pointer so that each controller keeps its address while the vector grows, as the
        // facade was given a reference to it.
        controllers.push_back(std::make_unique<game::EraFullPanelController>(windows.cancelStack));
        windows.Open(*controllers.back());
    }
    // The setting starts at "en", so "ru" comes first: next runs 0, 1, 0, and every iteration
    // really changes the language.
    const char* codes[] = {"ru", "en"};
    int next = 0;
    for (auto _ : state) {
        windows.setting.language.SetValue(codes[next]);
        next = 1 - next;
        engine::UiRenderPass::LayOut(windows.app.GetScene());
    }
}
BENCHMARK(BM_SwitchLanguageWithFiveWindowsOpen)->Unit(benchmark::kMicrosecond);

void BM_TextLookup(benchmark::State& state) {
    Windows windows;
    const game::ILocalizator& localizator = windows.localization->Localizator();
    std::string text;
    // One buffer serves all lookups; reserved up front, it takes texts of up to 256 bytes without
    // allocating inside the loop.
    text.reserve(256);
    for (auto _ : state) {
        benchmark::DoNotOptimize(localizator.LocalizeText("EraFullWindow_title", text));
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_TextLookup);

}  // namespace
