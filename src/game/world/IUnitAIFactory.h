#pragma once

#include <memory>

#include "game/world/IUnitAI.h"

namespace game {

class UnitAiData;

// Makes the idle life of a creature from its kind's wait ranges; the era hands one to every
// creature controller it loads.
class IUnitAIFactory {
public:
    virtual ~IUnitAIFactory() = default;

    virtual std::unique_ptr<IUnitAI> CreateUnitAI(const UnitAiData& unitAiData) = 0;
};

}  // namespace game
