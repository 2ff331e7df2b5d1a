/*
 * Builds the aspect-ratio chain from screen to controller to updater, loads the authored settings,
 * and passes controller and settings to the components under the window stack.
 * StartAspectAdaptation fills the handles that AdaptWindowStack reads, so it has to run first.
 */
#include "game/layout/LayoutStartUp.h"

#include "engine/app/App.h"
#include "engine/scene/Node.h"
#include "game/app/StartUpBasics.h"
#include "game/gui/Gui/GuiController.h"
#include "game/gui/GuiHandles.h"
#include "game/layout/AspectAdaptaionControllerUpdater.h"
#include "game/layout/AspectAdaptationController.h"
#include "game/layout/IAspectAdaptationListener.h"
#include "game/layout/IAspectAdaptationSettingsRequirable.h"
#include "game/layout/LayoutHandles.h"
#include "game/layout/PathAspectAdaptationSettingsProvider.h"
#include "game/layout/SceneScreenProvider.h"

namespace game {

void StartAspectAdaptation(StartUpBasics& basics, LayoutHandles& layout) {
    // The controller takes this pointer and the updater takes the controller, so the three are
    // made in this order; the handles only borrow what basics.owned keeps.
    layout.screenProvider = &basics.owned.Make<SceneScreenProvider>(basics.scene);
    layout.aspectAdaptationController =
        &basics.owned.Make<AspectAdaptationController>(layout.screenProvider);
    layout.aspectAdaptationUpdater =
        &basics.owned.Make<AspectAdaptaionControllerUpdater>(*layout.aspectAdaptationController);
    layout.aspectAdaptationUpdater->StartUpdate(basics.routineHost);
    layout.aspectAdaptationSettingsProvider =
        &basics.owned.Make<PathAspectAdaptationSettingsProvider>(basics.app.GetResources(),
                                                                 "AspectAdaptationSettings");
}

void AdaptWindowStack(const GuiHandles& gui, const LayoutHandles& layout) {
    engine::Node& stack = gui.windowStack->GetNode();
    // Settings go to the whole stack before any controller does, because SetController delivers
    // the last measured ratio at once and a component needs its groups by then.
    for (auto* control : stack.GetComponentsInChildren<IAspectAdaptationSettingsRequirable>(true))
        control->SetSettingsProvider(layout.aspectAdaptationSettingsProvider);
    for (auto* control : stack.GetComponentsInChildren<IAspectAdaptationListener>(true))
        control->SetController(layout.aspectAdaptationController);
}

}  // namespace game
