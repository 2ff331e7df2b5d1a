#pragma once

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace game {

class AspectAdaptationController;
class IRoutineHost;

// Measures the screen once per frame, on a routine of its host, for as long as it runs.
class AspectAdaptaionControllerUpdater final {
public:
    explicit AspectAdaptaionControllerUpdater(AspectAdaptationController& controller);
    ~AspectAdaptaionControllerUpdater();
    AspectAdaptaionControllerUpdater(const AspectAdaptaionControllerUpdater&) = delete;
    AspectAdaptaionControllerUpdater& operator=(const AspectAdaptaionControllerUpdater&) = delete;

    // Measures at once (so the first window finds the ratio), then every frame.
    void StartUpdate(IRoutineHost& host);
    void StopUpdate();

private:
    engine::Routine UpdateRoutine();

    AspectAdaptationController& controller;
    IRoutineHost* host = nullptr;
    engine::RoutineHandle routine;
};

}  // namespace game
