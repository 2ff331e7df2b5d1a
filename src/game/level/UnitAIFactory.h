#pragma once

#include "game/world/IUnitAIFactory.h"

namespace game {

class Random;

// Makes each creature's idle life from its kind's wait ranges, drawing from the game's one
// random source.
class UnitAIFactory final : public IUnitAIFactory {
public:
    explicit UnitAIFactory(Random& random) : random(random) {}

    std::unique_ptr<IUnitAI> CreateUnitAI(const UnitAiData& unitAiData) override;

private:
    Random& random;
};

}  // namespace game
