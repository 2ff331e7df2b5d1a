#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/app/LaunchOptions.h"
#include "game/core/IApplicationQuiter.h"
#include "game/core/IProgressReseter.h"
#include "game/core/IRoutineHost.h"
#include "game/core/IUpdatable.h"
#include "game/core/IVersionProvider.h"
#include "game/foundation/TimeSpan.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

class CurrencyController;
class CurrencyControllerUpdater;
class UniverseController;
class Database;
class LastIngameTimeProvider;
class GuiController;
class InputController;
class LoaderWindow;
class PrefsGameStatesProvider;
class PauseClock;
class PrefsSettingsStatesProvider;
struct StartUpContext;

// The scene's main component and the game's composition root. When created it sets the frame
// rate, makes the first services and shows the loader; its start-up routine then runs the steps
// that build the game, one subsystem after another, while the loader fills (0.3, 0.6, 1.0). The
// services live in its start-up context. When loading is over the frame step runs: every frame
// it steps its updatables in the order they were added. It hosts routines for objects that are not
// scene components, tracks pauses on the real clock, quits, and resets progress by reloading
// the scene, which runs all of this again.
class MainController final : public engine::Component,
                             public IProgressReseter,
                             public IApplicationQuiter,
                             public IRoutineHost,
                             public IVersionProvider {
public:
    explicit MainController(LaunchOptions launchOptions);
    ~MainController() override;

    engine::RoutineHandle StartRoutine(engine::Routine routine) override;
    engine::RoutineHandle StartRoutine(std::string_view methodName) override;
    engine::RoutineHandle StartRoutine(std::string_view methodName, std::any value) override;
    void StopRoutine(const engine::RoutineHandle& handle) override;
    void StopRoutine(std::string_view methodName) override;
    void StopAllRoutines() override;

    void ResetProgress() override;
    void ApplicationQuit() override;
    std::string Version() const override;

    // Stepped every frame once loading is over, after those added before it.
    void AddUpdatable(IUpdatable& updatable);
    bool IsLoading() const { return loading; }
    // Writes every save asked so far and waits for it; a failure is logged.
    void FlushSaves();
    // Real time since start, in seconds, at the last pause.
    float PauseTime() const;
    // The loader while it is shown, else null.
    LoaderWindow* Loader() const;
    // The window facade, from creation; the scene's input controller, once start-up found it.
    GuiController* GetGuiController() const;
    InputController* GetInputController() const;
    const LaunchOptions& Options() const { return launchOptions; }
    const Database* GetDatabase() const;
    // The saved roots and the in-game clock, each once start-up has made it.
    PrefsSettingsStatesProvider* SettingsStatesProvider() const;
    PrefsGameStatesProvider* GameStatesProvider() const;
    LastIngameTimeProvider* TimeProvider() const;
    // The balances, once start-up has made them, and the income routine, once the world is
    // connected to the scene.
    CurrencyController* GetCurrencyController() const;
    CurrencyControllerUpdater* GetCurrencyControllerUpdater() const;
    // The game world, once start-up has made it.
    UniverseController* Universe() const;
    // Everything start-up has made so far; null before the component wakes.
    const StartUpContext* Context() const { return context.get(); }

    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    // Quitting, however it comes: the session's clock is saved and every save written.
    void OnDestroy() override;

private:
    engine::Routine StartUp();
    void RemoveDefaultBackground();
    // Where the start had a world time, asks it again and pays the time away it gives (never
    // less than the engine's real-time clock counted); otherwise pays `measured`.
    engine::Routine SettleTimeAwayWithWorldTime(TimeSpan realTimeSpan, TimeSpan measured);
    // The piggy bank pays for the time away, the in-game clock moves over it and is saved, the
    // income and the interstitial interval start again.
    void SettleTimeAway(TimeSpan span);
    // The game states with the in-game clock as it is now, once they are loaded.
    void SaveGameStates();

    LaunchOptions launchOptions;
    engine::Node* defaultBackground = nullptr;  // set in the scene
    bool loading = true;
    std::unique_ptr<StartUpContext> context;
    std::unique_ptr<PauseClock> pauseClock;  // made when the component wakes
    bool clockSavedSinceLastFrame = false;
    engine::RoutineHandle settlingTimeAway;
};

}  // namespace game
