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
    context.windowStack = &context.scene.Instantiate<Gui::GuiController>(
        context.app.GetResources().LoadTemplate("Gui"), nullptr);
    WindowServices services;
    services.localizator = &context.localizationManager->Localizator();
    services.currencyFormater = context.currencyFormater;
    services.aspectAdaptationController = context.aspectAdaptationController;
    services.aspectAdaptationSettingsProvider = context.aspectAdaptationSettingsProvider;
    services.audioManager = context.audioManager;
    context.guiController = &context.owned.Make<GuiController>(*context.windowStack, services);
}

void ShowLoaderWindow(StartUpContext& context, const IVersionProvider& versionProvider) {
    context.guiController->SetLoaderWindowController(std::make_unique<LoaderWindowController>());
    context.guiController->ShowLoaderWindow(LoaderWindowModel{&versionProvider});
}

void SetLoaderProgress(StartUpContext& context, float progress) {
    context.guiController->GetLoaderWindowController()->SetProgress(progress);
}

void CloseLoaderWindow(StartUpContext& context) {
    context.guiController->GetLoaderWindowController()->Close();
}

void OpenWorldWindows(StartUpContext& context) {
    context.eraFullWindowOpener = &context.owned.Make<EraFullWindowOpener>(
        *context.guiController, context.inputController->CancelStack());
    context.moneyIncomeController =
        context.owned.Adopt(context.guiController->ShowMoneyIncomePanel());
    context.worldWindows.eraFull = context.eraFullWindowOpener;
    context.worldWindows.moneyIncome = context.moneyIncomeController;
    context.waitingBoxNotice = &context.owned.Make<WaitingBoxNotice>(
        *context.guiController, context.inputController->CancelStack());
    context.worldWindows.waitingBox = context.waitingBoxNotice;
}

void WatchSaveFailures(StartUpContext& context) {
    context.storeNotices = &context.owned.Make<StoreNotices>(
        *context.preferenceStore, *context.guiController, context.inputController->CancelStack());
}

void ShowUnreadableProgressNotice(StartUpContext& context) {
    // The log has named the file it was moved to, or the key its text was kept under; the
    // player needs only to know what happened.
    const bool rootReplaced =
        (context.gameStatesProvider && context.gameStatesProvider->ReplacedUnreadable()) ||
        (context.settingsStatesProvider && context.settingsStatesProvider->ReplacedUnreadable()) ||
        (context.vipStatesProvider && context.vipStatesProvider->ReplacedUnreadable()) ||
        (context.privacyPolicyStatesProvider &&
         context.privacyPolicyStatesProvider->ReplacedUnreadable()) ||
        (context.userFlowStatesProvider && context.userFlowStatesProvider->ReplacedUnreadable()) ||
        (context.missionsStatesProvider && context.missionsStatesProvider->ReplacedUnreadable());
    if (context.damagedStoreMovedTo.has_value() || rootReplaced)
        context.storeNotices->ShowProgressUnreadable();
}

}  // namespace game
