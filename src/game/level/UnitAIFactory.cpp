/*
 * Builds a UnitAI from the data's two delay ranges and passes the random source by reference.
 */
#include "game/level/UnitAIFactory.h"

#include "game/data/UnitAiData.h"
#include "game/level/UnitAI.h"

namespace game {

std::unique_ptr<IUnitAI> UnitAIFactory::CreateUnitAI(const UnitAiData& unitAiData) {
    return std::make_unique<UnitAI>(unitAiData.MoveDelay(), unitAiData.ActionDelay(), random);
}

}  // namespace game
