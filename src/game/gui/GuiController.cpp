/*
 * Opens the game's windows on request and keeps a list of the dialogs that are open. A request
 * either opens a window for a controller stored here or handed in, or is passed on to the missions
 * manager or to the planet, store, offer or reward windows. Those collaborators are borrowed
 * pointers that may still be null, in which case the request is dropped and not repeated later.
 * ShowWindow makes the window through the stack and, for a dialog, adds it to the list, which its
 * Closed and Destroyed events shorten again.
 */
#include "game/gui/GuiController.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/ads/BonusEvolutionWindow.h"
#include "game/ads/BonusEvolutionWindowController.h"
#include "game/ads/IRewardWindows.h"
#include "game/gui/Gui/GuiController.h"
#include "game/gui/Gui/Window.h"
#include "game/gui/LoaderWindowController.h"
#include "game/gui/NoticeDialogWindowController.h"
#include "game/missions/MissionInfoWindowController.h"
#include "game/missions/MissionRewardWindowController.h"
#include "game/missions/MissionsManager.h"
#include "game/missions/SelectMissionWindowController.h"
#include "game/offers/IOfferWindows.h"
#include "game/roulette/RouletteWindowController.h"
#include "game/screens/EraFullPanelController.h"
#include "game/screens/MoneyIncomeController.h"
#include "game/screens/PlanetWindows.h"
#include "game/services/IAudioManager.h"
#include "game/services/SettingsWindowController.h"
#include "game/store/IStoreWindows.h"

namespace game {

GuiController::GuiController(Gui::GuiController& windowStack, const WindowServices& services)
    : windowStack(windowStack), windowCreator(services), audioManager(services.audioManager) {
    // The stack keeps the address of this member, so the facade must stay in place while it is
    // registered.
    windowStack.SetWindowCreator(&windowCreator);
}

GuiController::~GuiController() {
    // The stack outlives the facade only in tests; it must not keep a creator that is gone.
    windowStack.SetWindowCreator(nullptr);
}

// Takes over the controller and destroys the one held before, so a reference returned earlier by
// ShowLoaderWindow ends with it. The other setters that take a unique_ptr work alike.
void GuiController::SetLoaderWindowController(std::unique_ptr<LoaderWindowController> controller) {
    loaderWindowController = std::move(controller);
}

void GuiController::SetMissionInfoWindowController(
    std::unique_ptr<MissionInfoWindowController> controller) {
    missionInfoWindowController = std::move(controller);
}

void GuiController::SetSelectMissionWindowController(
    std::unique_ptr<SelectMissionWindowController> controller) {
    selectMissionWindowController = std::move(controller);
}

void GuiController::SetMissionRewardWindowController(
    std::unique_ptr<MissionRewardWindowController> controller) {
    missionRewardWindowController = std::move(controller);
}

void GuiController::SetSettingsWindowController(
    std::unique_ptr<SettingsWindowController> controller) {
    settingsWindowController = std::move(controller);
}

void GuiController::ShowSettingsWindow() {
    // A controller drives one view at a time, so a request while the settings are already open is
    // ignored.
    if (settingsWindowController == nullptr || settingsWindowController->HasView()) return;
    Open<SettingsWindow>(*settingsWindowController);
}

// SetLoaderWindowController must have been called before. The model is loaded ahead of opening, so
// the controller already holds it when the window appears.
LoaderWindowController& GuiController::ShowLoaderWindow(const LoaderWindowModel& model) {
    loaderWindowController->LoadModel(model);
    Open<LoaderWindow>(*loaderWindowController);
    return *loaderWindowController;
}

// The caller keeps ownership of the controller, and has to see to it that the panel is not open
// already.
void GuiController::ShowEraFullPanel(EraFullPanelController& controller) {
    Open<EraFullPanelView>(controller);
}

void GuiController::ShowMissions() {
    if (missionsManager == nullptr) {
        spdlog::warn("Missions are not ready yet");
        return;
    }
    missionsManager->ShowMissions();
}

MissionInfoWindowController& GuiController::ShowMissionInfoWindow(IMission* mission) {
    // One mission window at a time: a second request replaces the first.
    return Reopen<MissionInfoWindow, WhenOpen::Replace>(*missionInfoWindowController, mission);
}

SelectMissionWindowController& GuiController::ShowSelectMissionWindow(
    SelectMissionWindowModel model) {
    return Reopen<SelectMissionWindow, WhenOpen::Replace>(*selectMissionWindowController,
                                                          std::move(model));
}

MissionRewardWindowController& GuiController::ShowMissionRewardWindow(
    const std::vector<std::unique_ptr<RewardBase>>& rewards) {
    // The model is the address of the caller's vector, not a copy, so the vector must stay alive
    // and in place for as long as the controller has it loaded.
    return Reopen<MissionRewardWindow, WhenOpen::Replace>(*missionRewardWindowController, &rewards);
}

void GuiController::ShowNoticeDialog(NoticeDialogWindowController& controller) {
    // The controller belongs to the caller; while it still has a view, a further request changes
    // nothing.
    if (controller.HasView()) return;
    Open<NoticeDialogWindow>(controller);
}

void GuiController::ShowCreaturesShop() {
    // Without planet windows the request ends silently, as in the three planet requests below.
    // Controller and model are asked for anew on each call.
    if (planetWindows == nullptr) return;
    Reopen<CreaturesWindowView, WhenOpen::Keep>(planetWindows->CreaturesWindow(),
                                                planetWindows->CreaturesModel());
}

void GuiController::ShowCreaturesCatalog() {
    if (planetWindows == nullptr) return;
    Reopen<CreaturesCatalogWindow, WhenOpen::Keep>(planetWindows->CreaturesCatalogWindow(),
                                                   planetWindows->CatalogModel());
}

void GuiController::ShowUniverseMap() {
    if (planetWindows == nullptr) return;
    // The universe map passes Refresh for a window that is already open, where the other planet
    // windows pass Keep.
    Reopen<UniverseWindow, WhenOpen::Refresh>(planetWindows->UniverseWindow(),
                                              planetWindows->UniverseModel());
}

void GuiController::ShowUpgrades() {
    if (planetWindows == nullptr) return;
    Reopen<UpgradesWindow, WhenOpen::Keep>(planetWindows->UpgradesWindow(),
                                           planetWindows->UpgradesModel());
}

// Only the currency of the price is read; the amount is not passed on. A price in neither of the
// two currencies opens nothing.
void GuiController::ShowNotEnoughCurrencyWindow(const CurrencyValue& price) {
    // Short of crystals: the shortfall window; short of coins: the market's coins.
    if (price.Currency == CurrencyKeys::Hard)
        ShowNotEnoughHardCurrencyWindow();
    else if (price.Currency == CurrencyKeys::Soft)
        ShowMarket(MarketWindowSection::SOFT_CURRENCY);
}

// Borrowed, not owned. Null is accepted and makes ShowRoulette return null.
void GuiController::SetRouletteWindowController(RouletteWindowController* controller) {
    rouletteWindowController = controller;
}

// Callers must check the result, which is null until a controller has been set.
RouletteWindowController* GuiController::ShowRoulette() {
    RouletteWindowController* controller = rouletteWindowController;
    if (controller == nullptr) {
        spdlog::warn("The roulette is not ready yet");
        return nullptr;
    }
    // A second press of the roulette button before the window is gone opens no second one.
    if (controller->HasView()) return controller;
    // Done before opening, and only then: if the selected planet changes while the window is open,
    // a second press does not load it.
    controller->LoadSelectedPlanet();
    Open<RouletteWindow>(*controller);
    return controller;
}

// Each call makes a new controller and opens a panel for it. The caller becomes the owner and must
// hold the result for as long as the panel needs its controller.
std::unique_ptr<MoneyIncomeController> GuiController::ShowMoneyIncomePanel() {
    auto controller = std::make_unique<MoneyIncomeController>();
    Open<MoneyIncomeView>(*controller);
    return controller;
}

Gui::Window& GuiController::ShowWindow(const WindowKind& kind) {
    Gui::Window& window = windowStack.ShowWindow(kind.resourceName, kind.onTop);
    if (kind.dialog) DialogWindowInitInternal(window);
    return window;
}

// Compares addresses, so it holds only while the window is listed. A closed dialog stops counting
// once the handler below has run, even though its object lives on until the end of the frame.
bool GuiController::IsDialogWindow(const Gui::Window& window) const {
    return std::any_of(dialogWindows.begin(), dialogWindows.end(),
                       [&](const DialogEntry& entry) { return entry.window == &window; });
}

void GuiController::DialogWindowInitInternal(Gui::Window& window) {
    // A dialog without a "Shadow" child, or whose child has no image, is left as it is and still
    // listed.
    if (engine::Node* shadow = window.GetNode().FindChild("Shadow")) {
        if (auto* image = shadow->GetComponent<engine::Image>()) {
            image->SetColor(DialogWindowShadowColor);
        }
    }
    // The handlers capture only this and find the entry by the window's address, so moving the
    // entry into the list does not disturb them.
    DialogEntry entry{&window, {}, {}};
    entry.closed =
        window.Closed.Subscribe([this](Gui::Window& closed) { DialogWindowClosedHandler(closed); });
    // A dialog that goes with the scene, unclosed, leaves the count as well.
    entry.destroyed =
        window.Destroyed.Subscribe([this](Gui::Window& gone) { DialogWindowClosedHandler(gone); });
    dialogWindows.push_back(std::move(entry));
    if (audioManager != nullptr) audioManager->PlayWindowShow();
}

// Runs for Closed and again for Destroyed, so it must accept a window that is no longer listed.
// With two dialogs open, closing one takes the list from 2 to 1; when its object is destroyed
// later nothing matches and the list stays at 1.
void GuiController::DialogWindowClosedHandler(Gui::Window& window) {
    std::erase_if(dialogWindows,
                  [&window](const DialogEntry& entry) { return entry.window == &window; });
}

namespace {
// Shared test of the five store requests below: logs a warning and answers false while the store's
// windows are not set.
bool StoreReady(const IStoreWindows* windows) {
    if (windows == nullptr) spdlog::warn("The store's windows are not ready yet");
    return windows != nullptr;
}
}  // namespace

void GuiController::ShowMarket(MarketWindowSection section) {
    if (StoreReady(storeWindows)) storeWindows->ShowMarket(section);
}

void GuiController::ShowNotEnoughHardCurrencyWindow() {
    if (StoreReady(storeWindows)) storeWindows->ShowNotEnoughHardCurrencyWindow();
}

void GuiController::ShowVipWindow() {
    if (StoreReady(storeWindows)) storeWindows->ShowVipWindow();
}

void GuiController::ShowDailyVipRewardWindow() {
    if (StoreReady(storeWindows)) storeWindows->ShowDailyVipRewardWindow();
}

void GuiController::ShowMoreGoldWindow() {
    if (StoreReady(storeWindows)) storeWindows->ShowMoreGoldWindow();
}

void GuiController::ShowSpinMasterOfferWindow(const SpinMasterOfferWindowModel& model) {
    if (offerWindows == nullptr) {
        spdlog::warn("The offers are not ready yet");
        return;
    }
    offerWindows->ShowSpinMasterOfferWindow(model);
}

void GuiController::ShowStarterKitOfferWindow(const StarterKitOfferWindowModel& model) {
    if (offerWindows == nullptr) {
        spdlog::warn("The offers are not ready yet");
        return;
    }
    offerWindows->ShowStarterKitOfferWindow(model);
}

void GuiController::ShowMultiplyBonusOfferWindow(const MultiplyBonusOfferWindowModel& model) {
    if (offerWindows == nullptr) {
        spdlog::warn("The offers are not ready yet");
        return;
    }
    offerWindows->ShowMultiplyBonusOfferWindow(model);
}

namespace {
// The same test for the three chest and interstition requests below. Their models are taken by
// value and moved on only when it passes.
bool RewardWindowsReady(const IRewardWindows* windows) {
    if (windows == nullptr) spdlog::warn("The reward windows are not ready yet");
    return windows != nullptr;
}
}  // namespace

void GuiController::ShowChestPreviewWindow(ChestPreviewWindowModel model) {
    if (RewardWindowsReady(rewardWindows)) rewardWindows->OpenChestPreviewWindow(std::move(model));
}

void GuiController::ShowChestWindow(FlyingChestWindowModel model) {
    if (RewardWindowsReady(rewardWindows)) rewardWindows->OpenChestWindow(std::move(model));
}

void GuiController::ShowInterstitionRewardWindow(InterstitionRewardWindowModel model) {
    if (RewardWindowsReady(rewardWindows))
        rewardWindows->OpenInterstitionRewardWindow(std::move(model));
}

// Needs no reward windows, as the caller supplies the controller. HasView is not consulted here,
// so the caller decides whether the window may be opened.
void GuiController::ShowBonusEvolutionWindow(BonusEvolutionWindowController& controller) {
    Open<BonusEvolutionWindow>(controller);
}

}  // namespace game
