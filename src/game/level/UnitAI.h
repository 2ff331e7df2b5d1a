#pragma once

#include "game/data/MinMaxFloat.h"
#include "game/world/IUnitAI.h"

namespace game {

class Random;

// Times the idle life of one creature: a random wait, then a walk to a random point of the
// field (the timer then waits until a new delay is drawn: the walk ended or the player let the
// creature go); and, on a timer of its own, an idle action now and then.
class UnitAI final : public IUnitAI {
public:
    UnitAI(MinMaxFloat moveDelay, MinMaxFloat actionDelay, Random& random);

    void MoveProcess(float deltaTime) override;
    void ActionProcess(float deltaTime) override;
    void UpdateProcess(float deltaTime);
    void StartMoveTimer() override { GenerateNewMoveDelay(); }
    void GenerateNewMoveDelay();
    void GenerateNewActionDelay() override;
    void ResetAiTimers();

    float CurrentMoveDelay() const { return currentMoveDelay; }
    float CurrentActionDelay() const { return currentActionDelay; }

private:
    MinMaxFloat moveDelay;
    MinMaxFloat actionDelay;
    Random& random;
    float currentMoveDelay = 0;
    float currentActionDelay = 0;
};

}  // namespace game
