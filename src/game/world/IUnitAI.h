#pragma once

#include "engine/core/Event.h"
#include "game/states/RelativeScreenPosition.h"

namespace game {

// The idle life of one creature: after a random wait it asks for a walk to a random point, and
// now and then for an idle action. Stepped by the creature's controller while the creature is
// not dragged, not merging and allowed to wander.
class IUnitAI {
public:
    virtual ~IUnitAI() = default;

    // Walk there (a screen-relative point). The walk timer then waits for StartMoveTimer.
    engine::Event<RelativeScreenPosition> MoveToPoint;
    // Play an idle action.
    engine::Event<> Action;

    virtual void MoveProcess(float deltaTime) = 0;
    virtual void ActionProcess(float deltaTime) = 0;
    // Draws a new wait before the next walk (a walk ended, or the player let the creature go).
    virtual void StartMoveTimer() = 0;
    virtual void GenerateNewActionDelay() = 0;
};

}  // namespace game
