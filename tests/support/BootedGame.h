#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/GameComponents.h"
#include "game/app/LaunchOptions.h"
#include "game/app/MainController.h"
#include "game/gui/GuiController.h"
#include "game/level/EraView.h"
#include "game/level/LevelSceneController.h"
#include "game/states/PrefsSettingsStatesProvider.h"
#include "game/states/SettingsStates.h"
#include "platform/storage/InMemoryPreferenceStore.h"
#include "support/BootOptions.h"
#include "support/FakeUdpClient.h"
#include "support/RecordingUrlOpener.h"
#include "support/ShiftedDeviceClock.h"

namespace testing_support {

// The whole game booted headless on the manual clock, as tests and benchmarks drive it: on an
// in-memory store (or the store file), a network whose time server never answers unless given
// a reply, a browser that only records and the system's wall clock, which a test may move. Reboot()
// quits and starts it again on the same store, as a player reopening the game. Probes read labels
// and press buttons of open windows by node path, touches and drags go through the real input,
// screenshots are one call. A probe that finds no node throws std::logic_error naming the path (a
// test fails with it).
class BootedGame {
public:
    explicit BootedGame(BootOptions bootOptions = {}) : options(std::move(bootOptions)) {
        if (!options.storeFile) {
            if (options.privacyAnswered)
                store.SetString("PrivacyPolicyStates", R"({"_accepted":true})");
            options.tutorial.SaveTo(store);
        }
        if (options.bootAtOnce) Boot();
    }
    BootedGame(const BootedGame&) = delete;
    BootedGame& operator=(const BootedGame&) = delete;

    // ---- Starting and restarting

    // Starts the game of a harness made with `bootAtOnce = false`.
    void Boot() {
        if (booted) throw std::logic_error("the game runs already: Reboot() restarts it");
        booted = true;
        game::LaunchOptions launch;
        launch.dataDirectory = options.dataDirectory;
        launch.language = options.language;
        launch.randomSeed = options.randomSeed;
        launch.preferenceStore = options.storeFile ? nullptr : &store;
        launch.udpClient = &network;
        launch.urlOpener = &browser;
        launch.storeOutcome = options.storeOutcome;
        launch.adsOutcome = options.adsOutcome;
        launch.deviceClock = &wallClock;
        if (options.adjustLaunch) options.adjustLaunch(launch);
        game::RegisterGameComponents(app.Components(), launch);
        app.LoadScene("Scenes/Main");
    }
    bool Booted() const { return booted; }
    // Ends the running game (its scene is destroyed, its saves are written) and boots a new one
    // on the same store, network and browser, with the same options. Whatever the caller held
    // of the old scene is gone; `app` is the new game.
    void Reboot() {
        running.reset();
        running.emplace(HeadlessAppOptions());
        booted = false;
        Boot();
    }

    game::MainController& Main() {
        game::MainController* main = app.GetScene().FindComponent<game::MainController>();
        if (main == nullptr) throw std::logic_error("the booted scene has no MainController");
        return *main;
    }
    game::GuiController& Gui() { return *Main().GetGuiController(); }
    // The loader has closed: start-up is over.
    bool Started() { return Main().Loader() == nullptr; }
    // Steps frames until start-up is over; false when it was not within `limit` frames.
    bool StepUntilStarted(int limit = 900) {
        return Started() || StepUntil([this] { return Started(); }, limit) > 0;
    }
    // Steps frames until the condition holds; the number of frames it took, or -1.
    template <typename Condition>
    int StepUntil(Condition condition, int limit = 600) {
        for (int frames = 1; frames <= limit; ++frames) {
            app.StepFrames(1);
            if (condition()) return frames;
        }
        return -1;
    }

    // ---- Probes

    // The open view of a type; null when none is open or it is going away.
    template <typename TView>
    TView* OpenView() {
        auto* view = app.GetScene().FindComponent<TView>();
        return view != nullptr && !view->IsDestroyed() ? view : nullptr;
    }
    // The root node of the open window of a view type; null when none is open.
    template <typename TView>
    engine::Node* Window() {
        TView* view = OpenView<TView>();
        return view != nullptr ? &view->GetNode() : nullptr;
    }
    static engine::Node& NodeAt(const engine::Node* root, std::string_view path) {
        if (root == nullptr)
            throw std::logic_error("no window to look in for " + std::string(path));
        engine::Node* node = root->Find(path);
        if (node == nullptr) throw std::logic_error("no node " + std::string(path));
        return *node;
    }
    // The text shown by the node at `path` below `root`.
    static std::string Label(const engine::Node* root, std::string_view path) {
        auto* text = NodeAt(root, path).GetComponent<engine::Text>();
        if (text == nullptr) throw std::logic_error("no text on " + std::string(path));
        return text->GetText();
    }
    static std::string Label(const engine::Node& root, std::string_view path) {
        return Label(&root, path);
    }
    static std::string Label(const engine::Component& view, std::string_view path) {
        return Label(&view.GetNode(), path);
    }
    static engine::Button& ButtonAt(const engine::Node* root, std::string_view path) {
        auto* button = NodeAt(root, path).GetComponent<engine::Button>();
        if (button == nullptr) throw std::logic_error("no button on " + std::string(path));
        return *button;
    }
    static engine::Button& ButtonAt(const engine::Component& view, std::string_view path) {
        return ButtonAt(&view.GetNode(), path);
    }
    // Clicks the button at `path` as a touch would (no frame is stepped).
    static void Press(const engine::Node* root, std::string_view path) {
        ButtonAt(root, path).Press();
    }
    static void Press(const engine::Node& root, std::string_view path) { Press(&root, path); }

    // ---- Touches

    // Where a point of the field stands on the screen, in pixels: what a touch aims at.
    engine::Vector2 Pixels(engine::Vector2 world) {
        const game::RelativeScreenPosition relative = Level().GetScreenRelativePosition(world);
        const engine::Vector2 screen = app.GetScene().ScreenSize();
        return {relative.x * screen.x, relative.y * screen.y};
    }
    // Where the middle of a control is drawn, in pixels; the layout is brought up to date
    // first, as drawing a frame does.
    engine::Vector2 PixelsOf(const engine::Node& control) {
        app.RenderFrame();
        const engine::Rect rect = control.AttachedRectTransform()->WorldRect();
        const engine::Camera* camera = app.GetScene().MainCamera();
        const engine::Vector3 world{rect.x + rect.width / 2, rect.y + rect.height / 2, 0};
        const engine::Vector3 screen =
            camera != nullptr ? camera->WorldToScreenPoint(world) : world;
        return {screen.x, screen.y};
    }
    // A finger down and up again a frame later.
    void Tap(engine::Vector2 pixels) {
        app.GetInput().InjectPointerDown(pixels);
        app.StepFrames(1);
        app.GetInput().InjectPointerUp(pixels);
        app.StepFrames(1);
    }
    // A press and release that both land within one frame: a quick tap.
    void QuickTap(engine::Vector2 pixels) {
        app.GetInput().InjectPointerDown(pixels);
        app.GetInput().InjectPointerUp(pixels);
        app.StepFrames(1);
    }
    // A tap on the middle of the control at `path` below `root`, where it is drawn: whatever
    // covers it takes the touch, as it would from a finger.
    void Touch(const engine::Node& root, std::string_view path) {
        Tap(PixelsOf(NodeAt(&root, path)));
    }
    // A finger down at `from`, moved in `steps` frames to where `to` says (asked again each
    // frame, so it can follow something that moves), lifted there; one frame after lifting.
    void Drag(engine::Vector2 from, const std::function<engine::Vector2()>& to, int steps = 8) {
        app.GetInput().InjectPointerDown(from);
        app.StepFrames(1);
        for (int step = 1; step <= steps; ++step) {
            app.GetInput().InjectPointerMove(from +
                                             (to() - from) * (static_cast<float>(step) / steps));
            app.StepFrames(1);
        }
        app.GetInput().InjectPointerUp(to());
        app.StepFrames(1);
    }
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 8) {
        Drag(
            from, [to] { return to; }, steps);
    }
    // The back key (Escape, Android's back), then `frames` frames.
    void PressBack(int frames = 2) {
        app.GetInput().InjectBackKey();
        app.StepFrames(frames);
    }

    // ---- Languages and pictures

    // Switches the texts to a shipped language, as the settings window does, then `frames`
    // frames.
    void UseLanguage(const char* code, int frames = 1) {
        Main().SettingsStatesProvider()->States().SetSelectedLanguage(code);
        app.StepFrames(frames);
    }

    // Lets `settleFrames` frames pass (tweens end), draws and writes `name`.png into the
    // screenshot folder, for people to look at.
    void Screenshot(const std::string& name, int settleFrames = 30) {
        app.StepFrames(settleFrames);
        app.RenderFrame();
        app.SaveScreenshot(options.screenshotDirectory / (name + ".png"));
    }
    // One screenshot per language, `name`_`code`.png, ending in English.
    void Screenshots(const std::string& name, std::initializer_list<const char*> languages,
                     int settleFrames = 30) {
        std::string last;
        for (const char* code : languages) {
            UseLanguage(code);
            Screenshot(name + "_" + code, settleFrames);
            last = code;
        }
        if (last != "en") UseLanguage("en");
    }

    // The era whose field is on screen.
    game::EraView& ShownEra() {
        game::LevelSceneController& level = Level();
        return level.EraViewAt(0).IsShown() ? level.EraViewAt(0) : level.EraViewAt(1);
    }

    const BootOptions& Options() const { return options; }

private:
    BootOptions options;  // before `app`: making it reads them

public:
    platform::InMemoryPreferenceStore store;  // unused with `storeFile`
    FakeUdpClient network;
    RecordingUrlOpener browser;
    ShiftedDeviceClock wallClock;  // the system's unless a test moves it

private:
    // The running game. Reboot destroys it and makes the next one in the same place, so
    // `app` (a plain name for tests to use) always names the game that runs now.
    std::optional<engine::App> running{std::in_place, HeadlessAppOptions()};

public:
    engine::App& app = *running;

private:
    bool booted = false;

    engine::AppOptions HeadlessAppOptions() const {
        engine::AppOptions appOptions;
        appOptions.headless = options.headless;
        appOptions.audio = false;
        appOptions.resources = options.resources;
        appOptions.width = options.width;
        appOptions.height = options.height;
        appOptions.development = options.development;
        return appOptions;
    }
    game::LevelSceneController& Level() {
        auto* level = app.GetScene().FindComponent<game::LevelSceneController>();
        if (level == nullptr) throw std::logic_error("the booted scene has no field");
        return *level;
    }
};

}  // namespace testing_support
