#include "game/core/MainController.h"

#include <spdlog/spdlog.h>

#include <stdexcept>

#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "engine/routines/NextFrame.h"
#include "engine/routines/WaitSeconds.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"
#include "game/core/LastIngameTimeProvider.h"
#include "game/core/LastIngameTimeUpdater.h"
#include "game/core/LoaderView.h"
#include "game/core/WorldTimeProviderFactory.h"
#include "game/data/DatabaseFactory.h"
#include "game/economy/CurrencyController.h"
#include "game/economy/CurrencyControllerUpdater.h"
#include "game/level/InputController.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/states/PrefsMissionsStatesProvider.h"
#include "game/states/PrefsPrivacyPolicyStatesProvider.h"
#include "game/states/PrefsProgressReadWriter.h"
#include "game/states/PrefsSettingsStatesProvider.h"
#include "game/states/PrefsUserFlowStatesProvider.h"
#include "game/states/PrefsVipStatesProvider.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/net/PosixUdpClient.h"
#include "platform/settings/BuildSettings.h"
#include "platform/storage/SqlitePreferenceStore.h"

namespace game {

namespace {
constexpr int TargetFrameRate = 60;
}

MainController::MainController(LaunchOptions launchOptions)
    : launchOptions(std::move(launchOptions)) {}

MainController::~MainController() = default;

void MainController::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("defaultBackground", defaultBackground);
    binder.TemplateRef("loaderWindow", loaderWindowTemplate, true);
}

void MainController::Awake() {
    GetApp().SetTargetFrameRate(TargetFrameRate);
    spdlog::info("Hatchverse {} starting; saves in {}", Version(),
                 launchOptions.dataDirectory.string());
    const std::filesystem::path& resources = GetApp().GetResources().Root();
    // A broken data file throws here, naming the file, the field and what is wrong, and nothing
    // else of the game starts.
    database = DatabaseFactory(resources).Construct();
    // A store that cannot be opened or written stops the start here, naming the file and why:
    // the game never runs on without saving.
    preferenceStore = launchOptions.preferenceStore;
    if (preferenceStore == nullptr) {
        ownPreferenceStore =
            std::make_unique<platform::SqlitePreferenceStore>(launchOptions.dataDirectory);
        preferenceStore = ownPreferenceStore.get();
    }
    const platform::BuildSettings settings =
        platform::BuildSettings::Load(resources / "Settings.json");
    ntpHost = settings.Get(platform::BuildSettings::NtpHost);
    worldTimeAddress = settings.Get(platform::BuildSettings::WorldTimeAddress);
    udpClient = launchOptions.udpClient;
    if (udpClient == nullptr) {
        ownUdpClient = std::make_unique<platform::PosixUdpClient>();
        udpClient = ownUdpClient.get();
    }
    httpClient = std::make_unique<platform::CurlHttpClient>();
    settingsStatesProvider = std::make_unique<PrefsSettingsStatesProvider>(*preferenceStore);
    settingsStatesProvider->Load(
        database->LocalizationData().GetLanguage(launchOptions.language.value_or("")));
    // Localization, the formatter, audio, aspect adaptation and the window facade are created
    // here, in this order, once they exist; then the loader is shown.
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
    AskWorldTime();
    while (waitingWorldTime) co_await engine::NextFrame{};

    const DateTime startTime = networkRequestSuccess ? networkDateTime : DateTime::Now();
    gameStatesProvider = std::make_unique<PrefsGameStatesProvider>(*preferenceStore);
    gameStatesProvider->Load(*database, startTime);
    // The tutorial manager is created on this reader-writer once it exists.
    progressReadWriter = std::make_unique<PrefsProgressReadWriter>(*preferenceStore);
    timeProvider = std::make_unique<LastIngameTimeProvider>(*gameStatesProvider);
    timeUpdater = std::make_unique<LastIngameTimeUpdater>(*timeProvider, GetApp().GetTime());
    AddUpdatable(*timeUpdater);
    vipStatesProvider = std::make_unique<PrefsVipStatesProvider>(*preferenceStore);
    vipStatesProvider->Load();
    // Next come the VIP controller, advertisements and interstitials, and the wait for the
    // purchase service.

    // After it: offers.
    privacyPolicyStatesProvider =
        std::make_unique<PrefsPrivacyPolicyStatesProvider>(*preferenceStore);
    privacyPolicyStatesProvider->Load();
    userFlowStatesProvider = std::make_unique<PrefsUserFlowStatesProvider>(*preferenceStore);
    userFlowStatesProvider->Load();
    // Then notifications.
    GameStates& gameStates = gameStatesProvider->States();
    currencyController = std::make_unique<CurrencyController>(
        database->CurrencyDatas(), gameStates.GetCurrencyStates(), *gameStatesProvider,
        *timeProvider, gameStates);
    // Then vibration; then the scene's input controller, and rate-us on it.
    inputController = GetScene().FindComponent<InputController>();
    if (inputController == nullptr) throw std::logic_error("The scene has no InputController");
    loader->SetProgress(0.6f);
    // Then the universe; the mission controller loads this root when it initializes.
    missionsStatesProvider = std::make_unique<PrefsMissionsStatesProvider>(*preferenceStore);
    // Then user flow and analytics.
    UserFlowStates& userFlow = userFlowStatesProvider->States();
    if (userFlow.FirstEnterTime().Ticks() == 0) {
        userFlow.SetFirstEnterTime(timeProvider->Time());
        userFlowStatesProvider->Save();
    }
    // Then the level scene.
    loader->SetProgress(1.0f);
    co_await engine::WaitSeconds{2.0f};

    // The world meets the level scene here. Time away is paid by the piggy bank once it exists
    // (world time minus the saved clock); the clock then jumps to the world time. Without a
    // world time it runs on from its saved value.
    if (networkRequestSuccess) {
        timeProvider->SetTime(networkDateTime);
        gameStatesProvider->Save();
    }
    currencyControllerUpdater =
        std::make_unique<CurrencyControllerUpdater>(*this, *currencyController, *timeProvider);
    currencyControllerUpdater->Start();
    // Then notifications and the windows. The back key with nothing open ends the game; the
    // exit question takes this entry's place when the dialogs exist.
    exitQuestionEntry = inputController->CancelStack().Push([this] {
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

void MainController::AskWorldTime() {
    networkRequestSuccess = false;
    networkDateTime = DateTime::MinValue();
    const WorldTimeProviderFactory factory(*udpClient, *httpClient, worldTimeAddress);
    const auto provider = factory.CreateNtpServerWorldTimeProvider(ntpHost);
    waitingWorldTime = true;
    provider->GetWorldTime(
        [this](DateTime worldTime) {
            networkDateTime = worldTime;
            waitingWorldTime = false;
            networkRequestSuccess = true;
            spdlog::info("World Time: {}", worldTime.ToString());
        },
        [this] {
            networkRequestSuccess = false;
            waitingWorldTime = false;
        });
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
        // Income does not run in the background: the piggy bank pays for the time away.
        if (currencyControllerUpdater != nullptr) currencyControllerUpdater->Stop();
        return;
    }
    const double pauseSpan = now - pauseTime;
    spdlog::info("Resumed after {:.1f} s in the background", pauseSpan);
    if (gameStatesProvider != nullptr && timeProvider != nullptr) {
        timeProvider->SetTime(timeProvider->Time() + TimeSpan::FromSecondsF(pauseSpan));
        gameStatesProvider->Save();
    }
    if (currencyControllerUpdater != nullptr) {
        currencyControllerUpdater->ResetTime();
        currencyControllerUpdater->Start();
    }
    // The pause is counted once: the in-game clock runs on from now.
    if (timeUpdater != nullptr) timeUpdater->SetLastRealtimeSinceStartup(now);
}

void MainController::ResetProgress() {
    // Settings, VIP, privacy policy and user flow stay; the reload runs the start-up again and
    // builds the deleted roots anew.
    if (gameStatesProvider != nullptr) gameStatesProvider->Reset();
    if (progressReadWriter != nullptr) progressReadWriter->ClearProgress();
    if (missionsStatesProvider != nullptr) missionsStatesProvider->Reset();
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
