#include "game/level/LevelStartUp.h"

#include <memory>
#include <stdexcept>

#include "engine/app/App.h"
#include "engine/app/FrameInput.h"
#include "engine/scene/Scene.h"
#include "game/app/StartUpContext.h"
#include "game/foundation/Random.h"
#include "game/gui/GuiController.h"
#include "game/gui/LoaderWindowController.h"
#include "game/level/InputController.h"
#include "game/level/LevelSceneController.h"
#include "game/level/MergeHintView.h"
#include "game/level/UnitAIFactory.h"
#include "game/screens/EraPanelController.h"
#include "game/states/PrefsSettingsStatesProvider.h"
#include "game/tutorial/TutorialMoments.h"
#include "game/world/MergeHintController.h"
#include "game/world/UniverseController.h"

namespace game {

void FindInputController(StartUpContext& context) {
    context.inputController = context.scene.FindComponent<InputController>();
    if (context.inputController == nullptr) {
        throw std::logic_error("The scene has no InputController");
    }
}

void PrepareLevelScene(StartUpContext& context) {
    LevelSceneController* levelScene = context.scene.FindComponent<LevelSceneController>();
    if (levelScene == nullptr) throw std::logic_error("The scene has no LevelSceneController");
    context.levelScene = levelScene;
    context.unitAIs = &context.owned.Make<UnitAIFactory>(context.SharedRandom());
    context.unitAIFactory = context.unitAIs;
}

void StartMergeHint(StartUpContext& context) {
    MergeHintView* view = context.scene.FindComponent<MergeHintView>();
    if (view == nullptr) throw std::logic_error("The scene has no MergeHintView");
    context.mergeHint = &context.owned.Make<MergeHintController>(
        *context.universeController, context.settingsStatesProvider->States().MergeHintEnabled(),
        [&context] {
            const GuiController& facade = *context.guiController;
            const LoaderWindowController* loader = facade.GetLoaderWindowController();
            return facade.HasDialogWindows() || (loader != nullptr && loader->HasView()) ||
                   (context.tutorialMoments != nullptr &&
                    context.tutorialMoments->AnyStepRunning());
        },
        context.app.GetTime(), *view, context.eraPanelController);
    context.mergeHintTouches =
        context.app.FrameInputTaken.Subscribe([&context](const engine::FrameInput& frame) {
            for (const engine::Input::PointerSample& sample : frame.pointer) {
                if (sample.phase == engine::Input::Phase::Down) context.mergeHint->PointerPressed();
                if (sample.phase == engine::Input::Phase::Up) context.mergeHint->PointerReleased();
            }
        });
    context.updatables.push_back(context.mergeHint);
}

}  // namespace game
