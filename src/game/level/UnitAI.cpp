/*
 * Counts two independent delays down by the frame time and raises an event when one runs out. A
 * spent move delay stays spent until a new one is drawn from outside, while the action delay
 * renews itself.
 */
#include "game/level/UnitAI.h"

#include "game/foundation/Random.h"

namespace game {

UnitAI::UnitAI(MinMaxFloat moveDelay, MinMaxFloat actionDelay, Random& random)
    : moveDelay(moveDelay), actionDelay(actionDelay), random(random) {
    ResetAiTimers();
}

void UnitAI::MoveProcess(float deltaTime) {
    // Zero or less means spent: a delay of 0.01 after a 0.02 s frame is -0.01, fires once, and
    // later frames return here.
    if (currentMoveDelay <= 0) return;
    currentMoveDelay -= deltaTime;
    if (currentMoveDelay > 0) return;
    const float x = random.NextFloat();
    const float y = random.NextFloat();
    MoveToPoint.Raise(RelativeScreenPosition{x, y});
}

void UnitAI::ActionProcess(float deltaTime) {
    if (currentActionDelay <= 0) return;
    currentActionDelay -= deltaTime;
    if (currentActionDelay > 0) return;
    GenerateNewActionDelay();
    Action.Raise();
}

void UnitAI::UpdateProcess(float deltaTime) {
    MoveProcess(deltaTime);
    ActionProcess(deltaTime);
}

void UnitAI::GenerateNewMoveDelay() {
    currentMoveDelay = random.Range(moveDelay.Min, moveDelay.Max);
}

void UnitAI::GenerateNewActionDelay() {
    currentActionDelay = random.Range(actionDelay.Min, actionDelay.Max);
}

void UnitAI::ResetAiTimers() {
    GenerateNewMoveDelay();
    GenerateNewActionDelay();
}

}  // namespace game
