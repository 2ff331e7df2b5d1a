/*
 * Builds the running game step by step and then keeps its clock, income and saves right across
 * frames, pauses, resets and quits. Awake fills a shared StartUpContext as far as the loader
 * window, and Start launches the StartUp coroutine, which fills the rest while frames go on. The
 * loading flag separates the two phases: until it clears, Update steps nothing and a return from
 * the background is settled without asking the world time. A pause stops income and writes the
 * saves; a return works out the time away and hands it to SettleTimeAway. The accessors and the
 * routine methods at the end let other objects reach the context and the base component.
 */
#include "game/app/MainController.h"

#include <spdlog/spdlog.h>

#include "engine/app/App.h"
#include "engine/routines/NextFrame.h"
#include "engine/routines/WaitSeconds.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"
#include "game/ads/AdsStartUp.h"
#include "game/ads/RewardWindowsStartUp.h"
#include "game/app/StartUpContext.h"
#include "game/data/DataStartUp.h"
#include "game/economy/CurrencyControllerUpdater.h"
#include "game/economy/EconomyStartUp.h"
#include "game/gui/GuiController.h"
#include "game/gui/GuiStartUp.h"
#include "game/gui/LoaderWindowController.h"
#include "game/layout/LayoutStartUp.h"
#include "game/level/LevelStartUp.h"
#include "game/localization/LocalizationStartUp.h"
#include "game/missions/MissionsManager.h"
#include "game/missions/MissionsStartUp.h"
#include "game/offers/OffersStartUp.h"
#include "game/roulette/RouletteStartUp.h"
#include "game/screens/PlanetWindowsStartUp.h"
#include "game/screens/ScreensStartUp.h"
#include "game/services/ServicesStartUp.h"
#include "game/states/ClosablePreferenceStore.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/states/PrefsMissionsStatesProvider.h"
#include "game/states/PrefsProgressReadWriter.h"
#include "game/states/StatesStartUp.h"
#include "game/store/StoreStartUp.h"
#include "game/time/LastIngameTimeProvider.h"
#include "game/time/LastIngameTimeUpdater.h"
#include "game/time/PauseClock.h"
#include "game/time/TimeStartUp.h"
#include "game/tutorial/TutorialStartUp.h"
#include "game/world/UniverseController.h"
#include "game/world/WorldStartUp.h"
#include "platform/storage/PreferenceStoreError.h"

namespace game {

namespace {
// Frames per second, so a frame has about 16.7 ms.
constexpr int TargetFrameRate = 60;
}

// The parameter and the member share a name, so code added to the body would see the parameter,
// already moved from; write this->launchOptions there.
MainController::MainController(LaunchOptions launchOptions)
    : launchOptions(std::move(launchOptions)) {}

// Defined here because the header only forward-declares StartUpContext and PauseClock, and
// unique_ptr needs the complete types to delete them.
MainController::~MainController() = default;

void MainController::BindProperties(engine::PropertyBinder& binder) {
    // May stay null; RemoveDefaultBackground then does nothing.
    binder.Reference("defaultBackground", defaultBackground);
}

// The start-up is this list of steps and the routine below; each step is a function of its
// subsystem's folder that reads and fills the context. docs/StartUp.md names every step and
// says how to add one.
void MainController::Awake() {
    GetApp().SetTargetFrameRate(TargetFrameRate);
    spdlog::info("Hatchverse {} starting; saves in {}", Version(),
                 launchOptions.dataDirectory.string());
    // Comes before the steps because they all take the context or parts of it. The context
    // receives this controller through two of its interfaces, so it must not outlive the
    // controller, which owns it.
    context = std::make_unique<StartUpContext>(GetApp(), GetScene(), launchOptions, *this, *this);
    OpenDeviceClock(*context, context->time);
    // Has to follow OpenDeviceClock, since the device clock is dereferenced here.
    pauseClock = std::make_unique<PauseClock>(*context->time.deviceClock);
    LoadDatabase(*context);
    CheckTemplates(*context);
    OpenPreferenceStore(*context, context->states);
    OpenNetworkClients(*context, context->time);
    LoadSettingsStates(*context, context->states);
    StartLocalization(*context, context->states, context->localization);
    CreateCurrencyFormater(*context, context->economy);
    CreateAudio(*context);
    StartAspectAdaptation(*context, context->layout);
    CreateWindowFacade(*context, context->localization, context->economy, context->layout,
                       context->services, context->gui);
    AdaptWindowStack(context->gui, context->layout);
    // Last step of Awake, so that the loader exists when StartUp sets its first progress value.
    ShowLoaderWindow(*context, *this);
}

void MainController::Start() { engine::Component::StartRoutine(StartUp()); }

// A coroutine: at every co_await the game goes on drawing frames, and pauses, quits or resets can
// arrive between two steps. That is why the methods below check parts of the context for null. The
// order of the steps matters, as later ones read what earlier ones put into the context.
engine::Routine MainController::StartUp() {
    SetLoaderProgress(*context, 0.3f);
    co_await engine::WaitSeconds{0.1f};

    RemoveDefaultBackground();
    // The request is answered over later frames, so the loop under it yields one frame at a time
    // until the waiting flag clears, whether or not a time came.
    AskWorldTime(context->routineHost, context->time);
    while (context->time.waitingWorldTime) co_await engine::NextFrame{};
    // Remembered for the whole run: OnApplicationPause asks the world time again on a return only
    // if the start got one.
    context->time.worldTimeAtStart = context->time.worldTime.has_value();

    LoadGameStates(*context, context->time, context->states);
    CreateTutorial(*context, context->states, context->tutorial);
    StartIngameClock(*context, context->states, context->time);
    LoadVipStates(*context, context->states);
    CreateVipController(*context);
    LoadPrivacyPolicyStates(*context, context->states);
    LoadUserFlowStates(*context, context->states);
    CreateNotifications(*context);
    CreateCurrencyController(*context, context->states, context->time, context->economy);
    CreateVibration(*context);
    FindInputController(*context, context->level);
    CreateAds(*context);
    // Start-up stops here, frame by frame, until the waiting flag clears; CreateOffers and the
    // later steps do not run before that.
    StartPurchaseService(*context);
    while (context->store.waitingPurchaseService) co_await engine::NextFrame{};
    CreateOffers(*context);
    CreatePurchaseGrants(*context);
    FollowAdvertisementsSwitch(*context);
    WatchSaveFailures(*context, context->level, context->states, context->gui);
    CreateRateUs(*context);
    PrepareLevelScene(*context, context->level);
    SetLoaderProgress(*context, 0.6f);

    OpenWorldWindows(*context, context->gui, context->level, context->screens, context->world);
    OpenStoreWindows(*context);
    OfferStoreVideos(*context);
    OpenRewardWindows(*context);
    CreateMainScreens(*context);
    CreateUniverse(*context);
    ConnectRewardWindows(*context);
    OpenOfferWindows(*context);
    CreateMissionsStates(*context, context->states);
    CreateMissions(*context);
    ConnectAdsToUniverse(*context);
    RecordFirstEnterTime(context->time, context->states);
    CreateUserFlow(*context);
    WatchRatingMoments(*context);
    CreateAnalytics(*context);
    SendFirstDayReturn(*context);
    SetLoaderProgress(*context, 1.0f);
    // The bar already shows its target of 1.0 during these two seconds; the steps that show the
    // main screens and start income come after them.
    co_await engine::WaitSeconds{2.0f};

    ConnectWorldToLevelScene(*context);
    ShowMainScreens(*context);
    StartMergeHint(*context);
    CatchUpWithWorldTime(context->time, context->states);
    RestartInterstitionInterval(*context);
    StartIncome(*context, context->time, context->economy);
    CreatePlanetWindows(*context);
    ScheduleRetentionNotification(*context);
    CreateSettingsWindows(*context, *this, *this);
    CreateRouletteWindow(*context);
    AskBeforeQuitting(*context);
    OpenMissionWindows(*context);
    FinishStoreStartUp(*context);
    OfferInterstitionsAfterDialogs(*context);
    co_await engine::WaitSeconds{1.0f};

    GetApp().CollectGarbage();
    // From the next Update on, the universe and the updatables are stepped, while the loader still
    // covers the screen for at least 0.3 seconds more.
    loading = false;
    co_await engine::WaitSeconds{0.3f};

    CloseLoaderWindow(context->gui);
    // Gives the closed loader one frame before the privacy policy step runs.
    co_await engine::NextFrame{};
    AskPrivacyPolicy(*context);
    ShowUnreadableProgressNotice(context->states, context->gui);
    WarmWindowPictures(*context);
    spdlog::info("Start-up finished");
}

// Clearing the pointer after Destroy keeps a second call from touching a node that is gone.
void MainController::RemoveDefaultBackground() {
    if (defaultBackground != nullptr) {
        defaultBackground->Destroy();
        defaultBackground = nullptr;
    }
}

void MainController::Update() {
    // Reset before the loading check, so it holds during start-up too. No Update runs between a
    // save in the background and a quit from there, so the flag is still set when OnDestroy looks
    // at it.
    clockSavedSinceLastFrame = false;
    if (loading) return;
    // The universe is stepped before the updatables, with the scene's frame time; the updatables
    // get no time passed in.
    if (UniverseController* universe = context->world.universeController)
        universe->UpdateProcess(GetScene().GetTime().DeltaTime());
    for (IUpdatable* updatable : context->updatables) updatable->UpdateProcess();
}

// Needs the context, so call it after Awake has begun. Only the address is kept and nothing here
// removes it, so the object must live as long as the list is stepped.
void MainController::AddUpdatable(IUpdatable& updatable) {
    context->updatables.push_back(&updatable);
}

void MainController::OnApplicationPause(bool paused) {
    // Read once, so that the pause clock and the in-game clock's updater work from the same
    // instant.
    const double now = GetApp().GetTime().RealTimeSinceStartup();
    CurrencyControllerUpdater* income = GetCurrencyControllerUpdater();
    if (context != nullptr) PauseServices(*context, paused);
    if (context != nullptr) PauseAds(*context, paused);
    // A mission ending in the background is announced by a reminder.
    if (context != nullptr && context->missions.missionsManager != nullptr)
        context->missions.missionsManager->Pause(paused);
    // Stopping a settlement leaves the in-game clock unmoved, because only SettleTimeAway adds the
    // span. When the next return gets a world time, the difference to that clock therefore covers
    // both absences.
    if (paused) {
        pauseClock->Pause(now);
        // A time away still being settled is settled by the next return.
        engine::Component::StopRoutine(settlingTimeAway);
        // Income does not run in the background: the piggy bank pays for the time away.
        if (income != nullptr) income->Stop();
        // The system may end a paused game without a word: the session's clock and what was
        // asked are written now.
        SaveGameStates();
        FlushSaves();
        return;
    }
    // Two measures of the same pause: realTimeSpan is the least that a world time answer may give,
    // and span is what is paid when there is no such answer.
    const TimeSpan realTimeSpan = pauseClock->RealTimeSpan(now);
    const TimeSpan span = pauseClock->Span(now);
    spdlog::info("Resumed after {:.1f} s in the background", span.TotalSeconds());
    // The pause is counted once, below: the in-game clock runs on from now.
    if (context != nullptr && context->time.timeUpdater != nullptr)
        context->time.timeUpdater->SetLastRealtimeSinceStartup(now);
    // During loading, or after a start without world time, the measured span is settled at once.
    // The handle is kept so that another pause can stop a settlement still waiting for its answer.
    if (!loading && context->time.worldTimeAtStart)
        settlingTimeAway =
            engine::Component::StartRoutine(SettleTimeAwayWithWorldTime(realTimeSpan, span));
    else
        SettleTimeAway(span);
}

// Started only when loading is over, so the time and game states providers exist and are used
// without null checks.
engine::Routine MainController::SettleTimeAwayWithWorldTime(TimeSpan realTimeSpan,
                                                            TimeSpan measured) {
    const DateTime clockAtResume = TimeProvider()->Time();
    AskWorldTime(context->routineHost, context->time);
    while (context->time.waitingWorldTime) co_await engine::NextFrame{};
    // Stays as it is when no world time arrives, so the player is still paid for the measured
    // pause.
    TimeSpan span = measured;
    if (context->time.worldTime.has_value()) {
        // The world time as the in-game clock counts, less the time waited for it.
        const TimeSpan waited = TimeProvider()->Time() - clockAtResume;
        // Brought to the UTC offset stored in the game states, so that it can be subtracted from
        // the in-game clock's local time.
        const DateTime world =
            context->time.worldTime->AtUtcOffset(*GameStatesProvider()->States().ClockUtcOffset());
        // The in-game clock runs on during the wait, so that wait is taken off. With the clock at
        // 10:00:00 on return, a 2 s wait and a world time of 11:00:02, the span is one hour; added
        // to the clock's 10:00:02 it lands on 11:00:02. Had the world time given 5 minutes where
        // the real-time clock counted 20, the 20 would stand.
        span = std::max(realTimeSpan, world - waited - clockAtResume);
        spdlog::info("The world time puts the time away at {:.1f} s", span.TotalSeconds());
    }
    SettleTimeAway(span);
}

// Also runs during loading, so each part is skipped when its object has not been made yet.
void MainController::SettleTimeAway(TimeSpan span) {
    PrefsGameStatesProvider* gameStatesProvider = GameStatesProvider();
    LastIngameTimeProvider* timeProvider = TimeProvider();
    // The piggy bank pays for the pause before the clock moves over it.
    if (UniverseController* universe = Universe()) universe->TryShowPiggyBank(span);
    if (gameStatesProvider != nullptr && timeProvider != nullptr) {
        timeProvider->SetTime(timeProvider->Time().PlusClamped(span));
        gameStatesProvider->Save();
    }
    // Income was stopped at the pause; its time is reset before it starts, as the piggy bank has
    // already dealt with the time away.
    if (CurrencyControllerUpdater* income = GetCurrencyControllerUpdater()) {
        income->ResetTime();
        income->Start();
    }
}

void MainController::SaveGameStates() {
    if (context != nullptr && context->states.gameStatesProvider != nullptr &&
        context->time.timeProvider)
        context->states.gameStatesProvider->Save();
    // Set even if there was nothing to save yet; OnDestroy would find nothing either.
    clockSavedSinceLastFrame = true;
}

void MainController::OnDestroy() {
    // A quit that asked first (or one from the background) has saved this very clock already.
    if (!clockSavedSinceLastFrame) SaveGameStates();
    FlushSaves();
}

// A float holds whole and part seconds less finely as the run grows: past 65536 s its steps are
// about 0.008 s.
float MainController::PauseTime() const { return static_cast<float>(pauseClock->PauseRealTime()); }

// The order carries the reset: stop income, reset the saved roots, close their store, then reload.
// Each object is checked for null because a reset may come before start-up has made it.
void MainController::ResetProgress() {
    // Settings, VIP, privacy policy and user flow stay; the reload runs the start-up again and
    // builds the deleted roots anew.
    if (context != nullptr) {
        // No income tick may pay (and save) the old progress before the reload.
        if (context->economy.currencyControllerUpdater != nullptr)
            context->economy.currencyControllerUpdater->Stop();
        if (context->states.gameStatesProvider != nullptr)
            context->states.gameStatesProvider->Reset();
        if (context->states.progressReadWriter != nullptr)
            context->states.progressReadWriter->ClearProgress();
        if (context->states.missionsStatesProvider != nullptr)
            context->states.missionsStatesProvider->Reset();
        // The deletions are written and waited for; any later save of this frame is dropped,
        // so the old progress cannot come back.
        if (context->states.savedRootsStore != nullptr) context->states.savedRootsStore->Close();
    }
    // Must come after the store is closed, because OnDestroy saves the game states again when the
    // old scene goes.
    GetApp().ReloadScene();
}

// Saving before Quit sets the flag that spares OnDestroy a second save of the same clock, unless
// another Update comes in between.
void MainController::ApplicationQuit() {
    SaveGameStates();
    FlushSaves();
    GetApp().Quit();
}

// Does nothing until the preference store is open. A PreferenceStoreError is logged and goes no
// further, so a failed write does not hold up a pause or a quit.
void MainController::FlushSaves() {
    if (context == nullptr || context->states.preferenceStore == nullptr) return;
    try {
        context->states.preferenceStore->Flush();
    } catch (const platform::PreferenceStoreError& error) {
        spdlog::error("Could not save: {}", error.what());
    }
}

std::string MainController::Version() const { return std::string("v") + HATCHVERSE_VERSION; }

// Null at any missing link: no context, no window facade, no loader controller, or no view
// connected to it.
LoaderWindow* MainController::Loader() const {
    if (context == nullptr || context->gui.guiController == nullptr) return nullptr;
    const LoaderWindowController* controller =
        context->gui.guiController->GetLoaderWindowController();
    return controller != nullptr ? controller->ConnectedView() : nullptr;
}

// This and the accessors below guard only against a missing context. After Awake they can still
// return null until the step that makes the object has run, so callers have to check.
GuiController* MainController::GetGuiController() const {
    return context != nullptr ? context->gui.guiController : nullptr;
}

InputController* MainController::GetInputController() const {
    return context != nullptr ? context->level.inputController : nullptr;
}

const Database* MainController::GetDatabase() const {
    return context != nullptr ? context->database : nullptr;
}

PrefsSettingsStatesProvider* MainController::SettingsStatesProvider() const {
    return context != nullptr ? context->states.settingsStatesProvider : nullptr;
}

PrefsGameStatesProvider* MainController::GameStatesProvider() const {
    return context != nullptr ? context->states.gameStatesProvider : nullptr;
}

LastIngameTimeProvider* MainController::TimeProvider() const {
    return context != nullptr ? context->time.timeProvider : nullptr;
}

CurrencyController* MainController::GetCurrencyController() const {
    return context != nullptr ? context->economy.currencyController : nullptr;
}

UniverseController* MainController::Universe() const {
    return context != nullptr ? context->world.universeController : nullptr;
}

CurrencyControllerUpdater* MainController::GetCurrencyControllerUpdater() const {
    return context != nullptr ? context->economy.currencyControllerUpdater : nullptr;
}

// The base class is named explicitly in these forwarding methods; a plain StartRoutine call would
// pick this override again and recurse without end.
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

// StartUp and a settlement of time away are started through the same base class, so this stops
// them along with the routines hosted for others.
void MainController::StopAllRoutines() { engine::Component::StopAllRoutines(); }

}  // namespace game
