#pragma once

#include <optional>

#include "game/roulette/RouletteResultGenerator.h"
#include "game/roulette/RouletteSpinOutcome.h"

namespace game {

class ICurrencyController;
class IGameStatesSaver;
class IPlanetUnitsReadOnly;
class IRewardApplier;
class PossibleRewardToRewardConverter;
class Random;
class RouletteData;

// The money side of the roulette: a spin is paid (spins, or hard currency when there are none),
// drawn, its reward worked out, credited and saved, all at once before any reel moves, so a
// game that stops mid-spin has lost nothing and cannot grant the reward twice.
class RouletteMachine final {
public:
    RouletteMachine(const RouletteData& rouletteData, ICurrencyController& currencyController,
                    IRewardApplier& rewardApplier, IGameStatesSaver& gameStatesSaver,
                    Random& random);
    ~RouletteMachine();
    RouletteMachine(const RouletteMachine&) = delete;
    RouletteMachine& operator=(const RouletteMachine&) = delete;

    // Pays, draws and grants for `planet` (the selected planet, where creatures arrive); none
    // when neither price can be paid, and then nothing is spent.
    std::optional<RouletteSpinOutcome> TrySpin(const IPlanetUnitsReadOnly& planet);

    // A draw that is not paid and wins nothing: what the reels show before the first spin.
    RouletteResultGenerator::Result DrawIdle();
    // A symbol for the cells that pass by.
    const std::string& RandomSlotId() { return generator.RandomSlotId(); }

    // The one reward of the outcome's symbols, not yet credited: a creature before any
    // currency, currencies of one key added together, the first currency to appear otherwise.
    void ResolveReward(RouletteSpinOutcome& outcome, const IPlanetUnitsReadOnly& planet) const;

private:
    RouletteResultGenerator::Result Draw();

    const RouletteData& rouletteData;
    ICurrencyController& currencyController;
    IRewardApplier& rewardApplier;
    IGameStatesSaver& gameStatesSaver;
    RouletteResultGenerator generator;
    std::unique_ptr<PossibleRewardToRewardConverter> rewardConverter;
};

}  // namespace game
