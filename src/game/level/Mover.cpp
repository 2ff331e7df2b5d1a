/*
 * Runs each move as a coroutine on the host: GoToPoint ends the old one and stores the callback,
 * then Move steps the position once a frame until it is within ArrivalDistance.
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

void Mover::GoToPoint(engine::Vector2 targetPoint, float speed, std::function<void()> onArrival) {
    Stop();
    callback = std::move(onArrival);
    moveRoutine = host.StartRoutine(Move(targetPoint, speed));
}

void Mover::Stop() {
    if (moveRoutine.IsRunning()) host.StopRoutine(moveRoutine);
    moveRoutine = {};
}

engine::Routine Mover::Move(engine::Vector2 target, float speed) {
    bool firstFrame = true;
    while (true) {
        // The first pass skips the arrival test, so a move that starts on its target still takes a
        // step and calls back a frame later.
        if (!firstFrame &&
            engine::Vector2::Distance(positionable.Position(), target) <= ArrivalDistance) {
            positionable.SetPosition(target);
            // The callback may start the next move at once; it must find this one ended.
            std::function<void()> arrived = std::exchange(callback, nullptr);
            moveRoutine = {};
            if (arrived) arrived();
            co_return;
        }
        firstFrame = false;
        // At speed 1.2 and a 0.02 s frame the step is 0.024 units, whatever the distance left.
        const float step = speed * host.GetScene().GetTime().DeltaTime();
        positionable.SetPosition(
            engine::Vector2::MoveTowards(positionable.Position(), target, step));
        co_await engine::NextFrame{};
    }
}

}  // namespace game
