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

float ChosenFillRate(const platform::BuildSettings& settings) {
    const auto text = settings.Find(FillRateSetting);
    if (!text) return 1;
    try {
        std::size_t used = 0;
        const float rate = std::stof(*text, &used);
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
    CallbackStack& cancelStack = context.inputController->CancelStack();
    context.waitingAdsWindowController =
        &context.owned.Make<WaitingAdsWindowController>(*context.guiController, cancelStack);
    context.adVideoWindowController =
        &context.owned.Make<AdVideoWindowController>(*context.guiController, cancelStack);
    context.adMediationService = &context.owned.Make<platform::DesktopAdMediationService>(
        context.adVideoWindowController, platform::DesktopAdMediationService::Options{
                                             .outcome = ChosenOutcome(context, settings),
                                             .fillRate = ChosenFillRate(settings),
                                         });
    context.ownAdsController = &context.owned.Make<AdsController>(
        *context.timeProvider, *context.waitingAdsWindowController, context.adMediationService,
        context.app.IsDevelopmentRun());
    context.ownAdsController->Initialize(settings.Find(Constants::Ads::AppKeySetting).value_or(""));
    context.adsController = context.ownAdsController;
    context.updatables.push_back(context.ownAdsController);
    context.storeRewardedVideos = &context.owned.Make<StoreRewardedVideos>(*context.adsController);
    GuiController* guiController = context.guiController;
    context.interstitionController = &context.owned.Make<InterstitionController>(
        context.database->InterstitionData(), *context.adsController, *context.timeProvider,
        [guiController] { return guiController->HasDialogWindows(); });
    context.worldWindows.ads = context.interstitionController;
}

void FollowAdvertisementsSwitch(StartUpContext& context) {
    context.interstitionController->FollowAdvertisementsSwitch(*context.advertisementsSwitch);
}

void OfferStoreVideos(StartUpContext& context) {
    context.storeWindows->SetRewardedVideos(context.storeRewardedVideos);
}

void ConnectAdsToUniverse(StartUpContext& context) {
    context.interstitionController->SetUniverseController(context.universeController);
}

void RestartInterstitionInterval(StartUpContext& context) {
    // Only a clock that jumped to the world time has left the interval behind; without one the
    // interval runs on from the clock's saved value, as it started.
    if (context.worldTime.has_value()) context.interstitionController->ResetInterstitionInterval();
}

void OfferInterstitionsAfterDialogs(StartUpContext& context) {
    InterstitionController* interstitions = context.interstitionController;
    context.storeWindows->SetInterstitionController(interstitions);
    if (SettingsWindowController* settings = context.guiController->GetSettingsWindowController())
        settings->SetInterstitionController(interstitions);
    if (PlanetWindows* planetWindows = context.planetWindows) {
        planetWindows->CreaturesWindow().SetInterstitionController(interstitions);
        planetWindows->CreaturesCatalogWindow().SetInterstitionController(interstitions);
        planetWindows->UpgradesWindow().SetInterstitionController(interstitions);
        planetWindows->CreaturesWindow().SetAdsController(context.adsController);
    }
    if (RouletteWindowController* roulette = context.rouletteWindowController)
        interstitions->TryShowAfter(roulette->Closed);
}

void PauseAds(StartUpContext& context, bool paused) {
    if (context.ownAdsController != nullptr) context.ownAdsController->Pause(paused);
    if (!paused && context.interstitionController != nullptr)
        context.interstitionController->ResetInterstitionInterval();
}

}  // namespace game
