#pragma once

#include "game/data/MinMaxFloat.h"

namespace game {

// A creature behaviour: the ranges of its pauses between moves and between idle actions.
// One behaviour is shared by every creature whose record names it.
class UnitAiData final {
public:
    UnitAiData(MinMaxFloat moveDelay, MinMaxFloat actionDelay)
        : moveDelay(moveDelay), actionDelay(actionDelay) {}

    MinMaxFloat MoveDelay() const { return moveDelay; }
    MinMaxFloat ActionDelay() const { return actionDelay; }

private:
    MinMaxFloat moveDelay;
    MinMaxFloat actionDelay;
};

}  // namespace game
