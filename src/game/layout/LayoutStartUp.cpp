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
    context.layout.screenProvider = &context.owned.Make<SceneScreenProvider>(context.scene);
    context.layout.aspectAdaptationController =
        &context.owned.Make<AspectAdaptationController>(context.layout.screenProvider);
    context.layout.aspectAdaptationUpdater = &context.owned.Make<AspectAdaptaionControllerUpdater>(
        *context.layout.aspectAdaptationController);
    context.layout.aspectAdaptationUpdater->StartUpdate(context.routineHost);
    context.layout.aspectAdaptationSettingsProvider =
        &context.owned.Make<PathAspectAdaptationSettingsProvider>(context.app.GetResources(),
                                                                  "AspectAdaptationSettings");
}

void AdaptWindowStack(StartUpContext& context) {
    engine::Node& stack = context.gui.windowStack->GetNode();
    for (auto* control : stack.GetComponentsInChildren<IAspectAdaptationSettingsRequirable>(true))
        control->SetSettingsProvider(context.layout.aspectAdaptationSettingsProvider);
    for (auto* control : stack.GetComponentsInChildren<IAspectAdaptationListener>(true))
        control->SetController(context.layout.aspectAdaptationController);
}

}  // namespace game
