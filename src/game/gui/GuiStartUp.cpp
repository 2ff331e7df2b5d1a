/*
 * Builds the window layer in separate steps, each leaving plain pointers in the handle structs
 * that later steps read. CreateWindowFacade has to come before every step that opens a window or
 * makes a notice, because those dereference gui.guiController without a check. The loader steps
 * share one controller through the facade's slot, so ShowLoaderWindow must precede
 * SetLoaderProgress and CloseLoaderWindow. What is made or adopted through basics.owned belongs to
 * that ownership stack, while the loader's controller belongs to the facade.
 */
#include "game/gui/GuiStartUp.h"

#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateCheck.h"
#include "game/app/StartUpContext.h"
#include "game/economy/CurrencyFormater.h"
#include "game/gui/Gui/GuiController.h"
#include "game/gui/GuiController.h"
#include "game/gui/LoaderWindowController.h"
#include "game/gui/StoreNotices.h"
#include "game/level/InputController.h"
#include "game/localization/LocalizationManager.h"
#include "game/screens/EraFullWindowOpener.h"
#include "game/screens/MoneyIncomeController.h"
#include "game/screens/WaitingBoxNotice.h"
#include "game/services/AudioManager.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/states/PrefsMissionsStatesProvider.h"
#include "game/states/PrefsPrivacyPolicyStatesProvider.h"
#include "game/states/PrefsSettingsStatesProvider.h"
#include "game/states/PrefsUserFlowStatesProvider.h"
#include "game/states/PrefsVipStatesProvider.h"

namespace game {

// Needs nothing but the app's resources, so it does not depend on the other steps here.
void CheckTemplates(StartUpBasics& basics) {
    engine::TemplateCheck::CheckFolders(basics.app.GetResources(), {"Scenes", "GUI", "Level"});
}

// Only queues the sprites that each JSON file names. "Scenes" is checked by CheckTemplates but not
// warmed here.
void WarmWindowPictures(StartUpContext& context) {
    engine::Resources& resources = context.app.GetResources();
    for (const char* folder : {"GUI", "Level"}) {
        for (const std::string& path : resources.JsonPaths(folder))
            resources.QueueSpritesNamedIn(path);
    }
}

void CreateWindowFacade(StartUpBasics& basics, const LocalizationHandles& localization,
                        const EconomyHandles& economy, const LayoutHandles& layout,
                        const ServicesHandles& services, GuiHandles& gui) {
    // The handle must be set before the facade is made, which takes the stack by reference below.
    gui.windowStack = &basics.scene.Instantiate<Gui::GuiController>(
        basics.app.GetResources().LoadTemplate("Gui"), nullptr);
    WindowServices windowServices;
    // The manager is dereferenced here, so localization must be ready by now; the other services
    // are passed on as plain pointers.
    windowServices.localizator = &localization.localizationManager->Localizator();
    windowServices.currencyFormater = economy.currencyFormater;
    windowServices.aspectAdaptationController = layout.aspectAdaptationController;
    windowServices.aspectAdaptationSettingsProvider = layout.aspectAdaptationSettingsProvider;
    windowServices.audioManager = services.audioManager;
    gui.guiController = &basics.owned.Make<GuiController>(*gui.windowStack, windowServices);
}

void ShowLoaderWindow(StartUpContext& context, const IVersionProvider& versionProvider) {
    // The slot has to be filled before the loader is shown, since the facade opens it with the
    // controller kept there.
    context.gui.guiController->SetLoaderWindowController(
        std::make_unique<LoaderWindowController>());
    // The model is a temporary that ends with this statement and carries only the provider's
    // address.
    context.gui.guiController->ShowLoaderWindow(LoaderWindowModel{&versionProvider});
}

void SetLoaderProgress(StartUpContext& context, float progress) {
    context.gui.guiController->GetLoaderWindowController()->SetProgress(progress);
}

// The slot is not emptied here, so the facade goes on owning the controller after the close.
void CloseLoaderWindow(const GuiHandles& gui) {
    gui.guiController->GetLoaderWindowController()->Close();
}

void OpenWorldWindows(StartUpBasics& basics, const GuiHandles& gui, const LevelHandles& level,
                      ScreensHandles& screens, WorldHandles& world) {
    screens.eraFullWindowOpener = &basics.owned.Make<EraFullWindowOpener>(
        *gui.guiController, level.inputController->CancelStack());
    // The panel call hands over a unique_ptr; adopting it keeps the controller alive after this
    // function returns, and the handles hold only its plain pointer.
    screens.moneyIncomeController = basics.owned.Adopt(gui.guiController->ShowMoneyIncomePanel());
    world.worldWindows.eraFull = screens.eraFullWindowOpener;
    world.worldWindows.moneyIncome = screens.moneyIncomeController;
    screens.waitingBoxNotice = &basics.owned.Make<WaitingBoxNotice>(
        *gui.guiController, level.inputController->CancelStack());
    world.worldWindows.waitingBox = screens.waitingBoxNotice;
}

void WatchSaveFailures(StartUpBasics& basics, const LevelHandles& level,
                       const StatesHandles& states, GuiHandles& gui) {
    gui.storeNotices = &basics.owned.Make<StoreNotices>(*states.preferenceStore, *gui.guiController,
                                                        level.inputController->CancelStack());
}

// Each provider is tested for null first, so an absent one counts as not replaced. The causes are
// joined with "or": a moved store file and two replaced roots still give one notice.
void ShowUnreadableProgressNotice(const StatesHandles& states, const GuiHandles& gui) {
    // The log has named the file it was moved to, or the key its text was kept under; the
    // player needs only to know what happened.
    const bool rootReplaced =
        (states.gameStatesProvider && states.gameStatesProvider->ReplacedUnreadable()) ||
        (states.settingsStatesProvider && states.settingsStatesProvider->ReplacedUnreadable()) ||
        (states.vipStatesProvider && states.vipStatesProvider->ReplacedUnreadable()) ||
        (states.privacyPolicyStatesProvider &&
         states.privacyPolicyStatesProvider->ReplacedUnreadable()) ||
        (states.userFlowStatesProvider && states.userFlowStatesProvider->ReplacedUnreadable()) ||
        (states.missionsStatesProvider && states.missionsStatesProvider->ReplacedUnreadable());
    // The notices are dereferenced only when something was unreadable, and WatchSaveFailures must
    // have made them by then.
    if (states.damagedStoreMovedTo.has_value() || rootReplaced)
        gui.storeNotices->ShowProgressUnreadable();
}

}  // namespace game
