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

void CheckTemplates(StartUpContext& context) {
    engine::TemplateCheck::CheckFolders(context.app.GetResources(), {"Scenes", "GUI", "Level"});
}

void WarmWindowPictures(StartUpContext& context) {
    engine::Resources& resources = context.app.GetResources();
    for (const char* folder : {"GUI", "Level"}) {
        for (const std::string& path : resources.JsonPaths(folder))
            resources.QueueSpritesNamedIn(path);
    }
}

void CreateWindowFacade(StartUpContext& context) {
    context.gui.windowStack = &context.scene.Instantiate<Gui::GuiController>(
        context.app.GetResources().LoadTemplate("Gui"), nullptr);
    WindowServices services;
    services.localizator = &context.localization.localizationManager->Localizator();
    services.currencyFormater = context.economy.currencyFormater;
    services.aspectAdaptationController = context.layout.aspectAdaptationController;
    services.aspectAdaptationSettingsProvider = context.layout.aspectAdaptationSettingsProvider;
    services.audioManager = context.services.audioManager;
    context.gui.guiController =
        &context.owned.Make<GuiController>(*context.gui.windowStack, services);
}

void ShowLoaderWindow(StartUpContext& context, const IVersionProvider& versionProvider) {
    context.gui.guiController->SetLoaderWindowController(
        std::make_unique<LoaderWindowController>());
    context.gui.guiController->ShowLoaderWindow(LoaderWindowModel{&versionProvider});
}

void SetLoaderProgress(StartUpContext& context, float progress) {
    context.gui.guiController->GetLoaderWindowController()->SetProgress(progress);
}

void CloseLoaderWindow(StartUpContext& context) {
    context.gui.guiController->GetLoaderWindowController()->Close();
}

void OpenWorldWindows(StartUpContext& context) {
    context.screens.eraFullWindowOpener = &context.owned.Make<EraFullWindowOpener>(
        *context.gui.guiController, context.level.inputController->CancelStack());
    context.screens.moneyIncomeController =
        context.owned.Adopt(context.gui.guiController->ShowMoneyIncomePanel());
    context.world.worldWindows.eraFull = context.screens.eraFullWindowOpener;
    context.world.worldWindows.moneyIncome = context.screens.moneyIncomeController;
    context.screens.waitingBoxNotice = &context.owned.Make<WaitingBoxNotice>(
        *context.gui.guiController, context.level.inputController->CancelStack());
    context.world.worldWindows.waitingBox = context.screens.waitingBoxNotice;
}

void WatchSaveFailures(StartUpContext& context) {
    context.gui.storeNotices = &context.owned.Make<StoreNotices>(
        *context.states.preferenceStore, *context.gui.guiController,
        context.level.inputController->CancelStack());
}

void ShowUnreadableProgressNotice(StartUpContext& context) {
    // The log has named the file it was moved to, or the key its text was kept under; the
    // player needs only to know what happened.
    const bool rootReplaced = (context.states.gameStatesProvider &&
                               context.states.gameStatesProvider->ReplacedUnreadable()) ||
                              (context.states.settingsStatesProvider &&
                               context.states.settingsStatesProvider->ReplacedUnreadable()) ||
                              (context.states.vipStatesProvider &&
                               context.states.vipStatesProvider->ReplacedUnreadable()) ||
                              (context.states.privacyPolicyStatesProvider &&
                               context.states.privacyPolicyStatesProvider->ReplacedUnreadable()) ||
                              (context.states.userFlowStatesProvider &&
                               context.states.userFlowStatesProvider->ReplacedUnreadable()) ||
                              (context.states.missionsStatesProvider &&
                               context.states.missionsStatesProvider->ReplacedUnreadable());
    if (context.states.damagedStoreMovedTo.has_value() || rootReplaced)
        context.gui.storeNotices->ShowProgressUnreadable();
}

}  // namespace game
