#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/IApplicationQuiter.h"
#include "game/core/IProgressReseter.h"
#include "game/core/IRoutineHost.h"
#include "game/core/IUpdatable.h"
#include "game/core/IVersionProvider.h"
#include "game/core/LaunchOptions.h"
#include "game/foundation/DateTime.h"
#include "game/level/CallbackStackEntry.h"

namespace engine {
class Node;
class Template;
}  // namespace engine

namespace platform {
class HttpClient;
class PreferenceStore;
class UdpClient;
}  // namespace platform

namespace game {

class CurrencyController;
class CurrencyControllerUpdater;
class Database;
class InputController;
class LastIngameTimeProvider;
class LastIngameTimeUpdater;
class LoaderView;
class PrefsGameStatesProvider;
class PrefsMissionsStatesProvider;
class PrefsPrivacyPolicyStatesProvider;
class PrefsProgressReadWriter;
class PrefsSettingsStatesProvider;
class PrefsUserFlowStatesProvider;
class PrefsVipStatesProvider;

// The scene's main component and the game's composition root. When created it sets the frame
// rate and shows the loader; its start-up routine then builds the game step by step while the
// loader fills (0.3, 0.6, 1.0), and when it is done the frame step runs: every frame it steps
// its updatables in the order they were added. It hosts routines for objects that are not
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
    // Real time since start, in seconds, at the last pause.
    float PauseTime() const { return pauseTime; }
    // The loader while it is shown, else null.
    LoaderView* Loader() const { return loader; }
    const LaunchOptions& Options() const { return launchOptions; }
    const Database* GetDatabase() const { return database.get(); }
    // The saved roots and the in-game clock, each once start-up has made it.
    PrefsSettingsStatesProvider* SettingsStatesProvider() const {
        return settingsStatesProvider.get();
    }
    PrefsGameStatesProvider* GameStatesProvider() const { return gameStatesProvider.get(); }
    LastIngameTimeProvider* TimeProvider() const { return timeProvider.get(); }
    // The balances, once start-up has made them, and the income routine, once the world is
    // connected to the scene.
    CurrencyController* GetCurrencyController() const { return currencyController.get(); }
    CurrencyControllerUpdater* GetCurrencyControllerUpdater() const {
        return currencyControllerUpdater.get();
    }

    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine StartUp();
    void AskWorldTime();

    LaunchOptions launchOptions;
    engine::Node* defaultBackground = nullptr;               // set in the scene
    const engine::Template* loaderWindowTemplate = nullptr;  // set in the scene
    LoaderView* loader = nullptr;
    InputController* inputController = nullptr;
    CallbackStackEntry
        exitQuestionEntry;  // the bottom entry of the cancel stack, for the whole run
    bool loading = true;
    std::vector<IUpdatable*> updatables;
    float pauseTime = 0;

    std::unique_ptr<Database> database;
    std::unique_ptr<platform::PreferenceStore> ownPreferenceStore;  // unless the launch gave one
    platform::PreferenceStore* preferenceStore = nullptr;
    std::unique_ptr<platform::UdpClient> ownUdpClient;  // unless the launch gave one
    platform::UdpClient* udpClient = nullptr;
    std::unique_ptr<platform::HttpClient> httpClient;
    std::string ntpHost;
    std::string worldTimeAddress;
    std::unique_ptr<PrefsSettingsStatesProvider> settingsStatesProvider;
    std::unique_ptr<PrefsGameStatesProvider> gameStatesProvider;
    std::unique_ptr<PrefsProgressReadWriter> progressReadWriter;
    std::unique_ptr<LastIngameTimeProvider> timeProvider;
    std::unique_ptr<LastIngameTimeUpdater> timeUpdater;
    std::unique_ptr<PrefsVipStatesProvider> vipStatesProvider;
    std::unique_ptr<PrefsPrivacyPolicyStatesProvider> privacyPolicyStatesProvider;
    std::unique_ptr<PrefsUserFlowStatesProvider> userFlowStatesProvider;
    std::unique_ptr<PrefsMissionsStatesProvider> missionsStatesProvider;
    std::unique_ptr<CurrencyController> currencyController;
    // Last: its routine refers to the controllers above and stops when it is destroyed.
    std::unique_ptr<CurrencyControllerUpdater> currencyControllerUpdater;
    // The start-up routine's world-time request.
    bool waitingWorldTime = false;
    bool networkRequestSuccess = false;
    DateTime networkDateTime;
};

}  // namespace game
