/*
 * Steps an object towards a point from a coroutine on the host component. The callback, target and
 * speed of the current move are kept as fields so that a change of target can start a fresh
 * coroutine with them. The routine handle doubles as the moving flag.
 */
#include "game/level/Mover.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/routines/NextFrame.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "game/level/IPositionable.h"

namespace game {

Mover::Mover(engine::Component& host, IPositionable& positionable)
    : host(host), positionable(positionable) {}

void Mover::GoToPoint(engine::Vector2 targetPoint, float moveSpeed,
                      std::function<void()> onArrival) {
    Stop();
    callback = std::move(onArrival);
    target = targetPoint;
    speed = moveSpeed;
    moveRoutine = host.StartRoutine(Move(targetPoint, moveSpeed));
}

void Mover::Retarget(engine::Vector2 targetPoint) {
    if (!IsMoving()) return;
    std::function<void()> arrived = std::move(callback);
    GoToPoint(targetPoint, speed, std::move(arrived));
}

// The callback stays stored but uncalled; the next GoToPoint overwrites it.
void Mover::Stop() {
    if (moveRoutine.IsRunning()) host.StopRoutine(moveRoutine);
    moveRoutine = {};
}

engine::Routine Mover::Move(engine::Vector2 goal, float stepSpeed) {
    bool firstFrame = true;
    while (true) {
        // Arrival is not tested on the first pass, so even a move to the present spot waits a
        // frame before calling back.
        if (!firstFrame &&
            engine::Vector2::Distance(positionable.Position(), goal) <= ArrivalDistance) {
            positionable.SetPosition(goal);
            // The callback may start the next move at once; it must find this one ended.
            std::function<void()> arrived = std::exchange(callback, nullptr);
            // This routine is still executing, and a GoToPoint from the callback would otherwise
            // try to stop it.
            moveRoutine = {};
            if (arrived) arrived();
            co_return;
        }
        firstFrame = false;
        const float step = stepSpeed * host.GetScene().GetTime().DeltaTime();
        positionable.SetPosition(engine::Vector2::MoveTowards(positionable.Position(), goal, step));
        co_await engine::NextFrame{};
    }
}

}  // namespace game
