#pragma once

#include <functional>

#include "engine/core/Vector2.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace engine {
class Component;
}

namespace game {

class IPositionable;

// Carries a positionable to a point at a steady speed, one step per frame, on a routine of its
// host component; calls back on arrival. A new move replaces the running one; Stop ends it
// without the callback.
class Mover final {
public:
    // Within this distance of the target a move snaps onto it and ends.
    static constexpr float ArrivalDistance = 0.05f;

    Mover(engine::Component& host, IPositionable& positionable);

    void GoToPoint(engine::Vector2 targetPoint, float speed, std::function<void()> callback);
    void Stop();
    bool IsMoving() const { return moveRoutine.IsRunning(); }
    // Where the running move goes.
    engine::Vector2 Target() const { return target; }
    // The running move goes to another point at its speed, still calling back on arrival.
    void Retarget(engine::Vector2 targetPoint);

private:
    engine::Routine Move(engine::Vector2 goal, float stepSpeed);

    engine::Component& host;
    IPositionable& positionable;
    std::function<void()> callback;
    engine::Vector2 target;
    float speed = 0;
    engine::RoutineHandle moveRoutine;
};

}  // namespace game
