/*
 * Runs an endless routine on a host that has the controller measure once a frame. The routine uses
 * this object, so the destructor stops it, and the host must still exist then.
 */
#include "game/layout/AspectAdaptaionControllerUpdater.h"

#include "engine/routines/NextFrame.h"
#include "game/core/IRoutineHost.h"
#include "game/layout/AspectAdaptationController.h"

namespace game {

AspectAdaptaionControllerUpdater::AspectAdaptaionControllerUpdater(
    AspectAdaptationController& controller)
    : controller(controller) {}

AspectAdaptaionControllerUpdater::~AspectAdaptaionControllerUpdater() { StopUpdate(); }

void AspectAdaptaionControllerUpdater::StartUpdate(IRoutineHost& routineHost) {
    // A second start replaces the running routine, so there is one measure per frame.
    StopUpdate();
    host = &routineHost;
    routine = host->StartRoutine(UpdateRoutine());
}

void AspectAdaptaionControllerUpdater::StopUpdate() {
    // A null host means nothing is running, which makes a repeated stop harmless.
    if (host == nullptr) return;
    host->StopRoutine(routine);
    host = nullptr;
}

engine::Routine AspectAdaptaionControllerUpdater::UpdateRoutine() {
    while (true) {
        controller.UpdateAspect();
        co_await engine::NextFrame{};
    }
}

}  // namespace game
