/*
 * Builds the advertisement objects and then connects them to the rest of the game in separate
 * steps, which share the handles in `context.ads`. CreateAds must come first, because it fills the
 * handles the other steps use, and PauseAds alone checks them for null. Each later step runs once
 * the store, world or windows it reads exist. The simulated videos take their behaviour from the
 * launch options and Settings.json, and unusable settings fall back to videos that play and always
 * load.
 */
#include "game/ads/AdsStartUp.h"

#include <spdlog/spdlog.h>

#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "game/ads/AdVideoWindowController.h"
#include "game/ads/AdsConstants.h"
#include "game/ads/AdsController.h"
#include "game/ads/InterstitionController.h"
#include "game/ads/StoreRewardedVideos.h"
#include "game/ads/WaitingAdsWindowController.h"
#include "game/app/LaunchOptions.h"
#include "game/app/StartUpContext.h"
#include "game/data/Database.h"
#include "game/gui/GuiController.h"
#include "game/level/InputController.h"
#include "game/roulette/RouletteWindowController.h"
#include "game/screens/PlanetWindows.h"
#include "game/services/SettingsWindowController.h"
#include "game/store/StoreWindows.h"
#include "game/time/LastIngameTimeProvider.h"
#include "game/world/UniverseController.h"
#include "platform/ads/DesktopAdMediationService.h"
#include "platform/settings/BuildSettings.h"

namespace game {

namespace {

constexpr const char* OutcomeSetting = "DesktopAdsOutcome";
constexpr const char* FillRateSetting = "DesktopAdsFillRate";

// A launch option wins, and the setting is then not even looked at. A missing setting means Play
// without a word; an unknown one means Play with a warning.
platform::DesktopAdsOutcome ChosenOutcome(const StartUpContext& context,
                                          const platform::BuildSettings& settings) {
    if (context.launchOptions.adsOutcome) return *context.launchOptions.adsOutcome;
    if (const auto text = settings.Find(OutcomeSetting)) {
        if (const auto outcome = platform::ParseDesktopAdsOutcome(*text)) return *outcome;
        spdlog::warn(
            "Settings.json: {} '{}' is none of play, watch, skip, nofill, fail, unavailable; "
            "videos play",
            OutcomeSetting, *text);
    }
    return platform::DesktopAdsOutcome::Play;
}

// A missing setting gives 1 silently, while one that is present but unusable gives 1 with a
// warning.
float ChosenFillRate(const platform::BuildSettings& settings) {
    const auto text = settings.Find(FillRateSetting);
    if (!text) return 1;
    // std::stof throws when the text does not begin with a number or the number does not fit a
    // float; both cases drop through to the warning.
    try {
        std::size_t used = 0;
        const float rate = std::stof(*text, &used);
        // std::stof stops at the first character it cannot read, so "0.5x" yields 0.5 with `used`
        // 3 against a size of 4 and is refused. "1.5" fails the range, and a NaN fails both
        // comparisons.
        if (used == text->size() && rate >= 0 && rate <= 1) return rate;
    } catch (const std::exception&) {
    }
    spdlog::warn("Settings.json: {} '{}' is no number from 0 to 1; every load finds a video",
                 FillRateSetting, *text);
    return 1;
}

}  // namespace

void CreateAds(StartUpContext& context) {
    const platform::BuildSettings settings =
        platform::BuildSettings::Load(context.app.GetResources().Root() / "Settings.json");
    CallbackStack& cancelStack = context.level.inputController->CancelStack();
    // The objects are made in the order they need each other: the mediation takes the video
    // screen, the gate takes the waiting window and the mediation, and the interstitials take the
    // gate.
    context.ads.waitingAdsWindowController =
        &context.owned.Make<WaitingAdsWindowController>(*context.gui.guiController, cancelStack);
    context.ads.adVideoWindowController =
        &context.owned.Make<AdVideoWindowController>(*context.gui.guiController, cancelStack);
    context.ads.adMediationService = &context.owned.Make<platform::DesktopAdMediationService>(
        context.ads.adVideoWindowController, platform::DesktopAdMediationService::Options{
                                                 .outcome = ChosenOutcome(context, settings),
                                                 .fillRate = ChosenFillRate(settings),
                                             });
    context.ads.ownAdsController = &context.owned.Make<AdsController>(
        *context.time.timeProvider, *context.ads.waitingAdsWindowController,
        context.ads.adMediationService, context.app.IsDevelopmentRun());
    context.ads.ownAdsController->Initialize(
        settings.Find(Constants::Ads::AppKeySetting).value_or(""));
    context.ads.adsController = context.ads.ownAdsController;
    context.updatables.push_back(context.ads.ownAdsController);
    context.ads.storeRewardedVideos =
        &context.owned.Make<StoreRewardedVideos>(*context.ads.adsController);
    // Copied to a local so that the lambda holds the pointer itself and not a reference to the
    // context. The window facade must therefore outlive the interstitial controller's use of it.
    GuiController* guiController = context.gui.guiController;
    context.ads.interstitionController = &context.owned.Make<InterstitionController>(
        context.database->InterstitionData(), *context.ads.adsController,
        *context.time.timeProvider, [guiController] { return guiController->HasDialogWindows(); });
    context.world.worldWindows.ads = context.ads.interstitionController;
}

// The switch is dereferenced here, so the store must have made it already.
void FollowAdvertisementsSwitch(StartUpContext& context) {
    context.ads.interstitionController->FollowAdvertisementsSwitch(
        *context.store.advertisementsSwitch);
}

void OfferStoreVideos(StartUpContext& context) {
    context.store.storeWindows->SetRewardedVideos(context.ads.storeRewardedVideos);
}

void ConnectAdsToUniverse(StartUpContext& context) {
    context.ads.interstitionController->SetUniverseController(context.world.universeController);
}

void RestartInterstitionInterval(StartUpContext& context) {
    // Only a clock that jumped to the world time has left the interval behind; without one the
    // interval runs on from the clock's saved value, as it started.
    if (context.time.worldTime.has_value())
        context.ads.interstitionController->ResetInterstitionInterval();
}

void OfferInterstitionsAfterDialogs(StartUpContext& context) {
    InterstitionController* interstitions = context.ads.interstitionController;
    context.store.storeWindows->SetInterstitionController(interstitions);
    // The settings, planet and roulette windows may each be absent, and their part is then
    // skipped. The store windows have no such check and must exist.
    if (SettingsWindowController* settings =
            context.gui.guiController->GetSettingsWindowController())
        settings->SetInterstitionController(interstitions);
    if (PlanetWindows* planetWindows = context.screens.planetWindows) {
        planetWindows->CreaturesWindow().SetInterstitionController(interstitions);
        planetWindows->CreaturesCatalogWindow().SetInterstitionController(interstitions);
        planetWindows->UpgradesWindow().SetInterstitionController(interstitions);
        planetWindows->CreaturesWindow().SetAdsController(context.ads.adsController);
    }
    // The roulette is not handed the controller as the other windows are; the controller is given
    // the roulette's Closed event instead.
    if (RouletteWindowController* roulette = context.roulette.rouletteWindowController)
        interstitions->TryShowAfter(roulette->Closed);
}

void PauseAds(StartUpContext& context, bool paused) {
    // Both handles are null until CreateAds has run, so a pause or resume that arrives earlier
    // does nothing.
    if (context.ads.ownAdsController != nullptr) context.ads.ownAdsController->Pause(paused);
    if (!paused && context.ads.interstitionController != nullptr)
        context.ads.interstitionController->ResetInterstitionInterval();
}

}  // namespace game
