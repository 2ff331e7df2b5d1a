/*
 * Builds the chain from screen provider to controller to updater, plus the settings provider, and
 * keeps them in the start-up context. AdaptWindowStack hands out plain pointers to two of them, so
 * it has to run after StartAspectAdaptation, and the context keeps the ownership.
 */
#include "game/layout/LayoutStartUp.h"

#include "engine/app/App.h"
#include "engine/scene/Node.h"
#include "game/app/StartUpContext.h"
#include "game/gui/Gui/GuiController.h"
#include "game/layout/AspectAdaptaionControllerUpdater.h"
#include "game/layout/AspectAdaptationController.h"
#include "game/layout/IAspectAdaptationListener.h"
#include "game/layout/IAspectAdaptationSettingsRequirable.h"
#include "game/layout/PathAspectAdaptationSettingsProvider.h"
#include "game/layout/SceneScreenProvider.h"

namespace game {

void StartAspectAdaptation(StartUpContext& context) {
    context.screenProvider = std::make_unique<SceneScreenProvider>(context.scene);
    // The controller gets a plain pointer to the screen provider, which is why the provider is
    // made first.
    context.aspectAdaptationController =
        std::make_unique<AspectAdaptationController>(context.screenProvider.get());
    context.aspectAdaptationUpdater =
        std::make_unique<AspectAdaptaionControllerUpdater>(*context.aspectAdaptationController);
    context.aspectAdaptationUpdater->StartUpdate(context.routineHost);
    context.aspectAdaptationSettingsProvider =
        std::make_unique<PathAspectAdaptationSettingsProvider>(context.app.GetResources(),
                                                               "AspectAdaptationSettings");
}

void AdaptWindowStack(StartUpContext& context) {
    engine::Node& stack = context.windowStack->GetNode();
    // The settings pass covers the whole stack before the controller pass begins, so the order of
    // controls within the tree does not matter.
    for (auto* control : stack.GetComponentsInChildren<IAspectAdaptationSettingsRequirable>(true))
        control->SetSettingsProvider(context.aspectAdaptationSettingsProvider.get());
    for (auto* control : stack.GetComponentsInChildren<IAspectAdaptationListener>(true))
        control->SetController(context.aspectAdaptationController.get());
}

}  // namespace game
