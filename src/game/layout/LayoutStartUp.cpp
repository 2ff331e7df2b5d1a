#include "game/layout/LayoutStartUp.h"

#include "engine/app/App.h"
#include "game/app/StartUpContext.h"
#include "game/layout/AspectAdaptaionControllerUpdater.h"
#include "game/layout/AspectAdaptationController.h"
#include "game/layout/PathAspectAdaptationSettingsProvider.h"
#include "game/layout/SceneScreenProvider.h"

namespace game {

void StartAspectAdaptation(StartUpContext& context) {
    context.screenProvider = std::make_unique<SceneScreenProvider>(context.scene);
    context.aspectAdaptationController =
        std::make_unique<AspectAdaptationController>(context.screenProvider.get());
    context.aspectAdaptationUpdater =
        std::make_unique<AspectAdaptaionControllerUpdater>(*context.aspectAdaptationController);
    context.aspectAdaptationUpdater->StartUpdate(context.routineHost);
    context.aspectAdaptationSettingsProvider =
        std::make_unique<PathAspectAdaptationSettingsProvider>(context.app.GetResources(),
                                                               "AspectAdaptationSettings");
}

}  // namespace game
