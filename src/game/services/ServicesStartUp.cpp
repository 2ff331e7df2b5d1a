#include "game/services/ServicesStartUp.h"

#include "engine/app/App.h"
#include "game/app/StartUpContext.h"
#include "game/gui/GuiController.h"
#include "game/level/InputController.h"
#include "game/services/ExitDialogWindowController.h"
#include "game/services/UiSoundPlayer.h"
#include "game/states/PrefsSettingsStatesProvider.h"

namespace game {

void CreateWindowSounds(StartUpContext& context) {
    context.windowSounds = std::make_unique<UiSoundPlayer>(
        context.app.Audio(), context.app.GetResources(), context.settingsStatesProvider->States());
}

void AskBeforeQuitting(StartUpContext& context) {
    CallbackStack& cancelStack = context.inputController->CancelStack();
    context.exitDialogWindowController =
        std::make_unique<ExitDialogWindowController>(context.applicationQuiter, cancelStack);
    ExitDialogWindowController& exitDialog = *context.exitDialogWindowController;
    GuiController& facade = *context.guiController;
    context.exitQuestionEntry = cancelStack.Push([&exitDialog, &facade] {
        if (!exitDialog.HasView()) facade.ShowSimpleDialogWindow(exitDialog);
    });
}

}  // namespace game
