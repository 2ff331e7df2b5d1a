/*
 * Shared test data for the roulette: a small table of four symbols with their rewards, and a fake
 * planet that tells which creatures are open. The weights of two symbols can be replaced, so a
 * test can make one of them common or rare.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/CreaturePossibleReward.h"
#include "game/data/CurrencyPossibleReward.h"
#include "game/data/RouletteData.h"
#include "game/foundation/INotifyPropertyReadOnly.h"
#include "game/foundation/NotifyProperty.h"
#include "game/world/IPlanetUnitsReadOnly.h"

namespace game::testing {

// count is how many equal symbols earn the reward.
inline RouletteSlotRewardData Pays(int count, const char* currency, int amount) {
    return {count, std::make_shared<CurrencyPossibleReward>(CurrencyValue{currency, amount})};
}

// Symbols in draw order: cherries pay coins, gems crystals, tickets spins, and the creature
// symbol a creature two below the highest.
inline RouletteData MakeRouletteData(std::vector<float> cherryChances = {3, 0.3f, 0.3f},
                                     std::vector<float> ticketChances = {1, 0.3f, 0.3f}) {
    // The default first weights are 3, 1, 1 and 0.5, 5.5 in all, so cherries lead about 55 percent
    // of the spins.
    std::vector<RouletteSlotData> slots;
    slots.emplace_back("Cherry", "Roulette_Cherry", std::move(cherryChances),
                       std::vector<RouletteSlotRewardData>{Pays(1, "Soft", 10), Pays(2, "Soft", 50),
                                                           Pays(3, "Soft", 500)});
    slots.emplace_back(
        "Gems", "Roulette_Gems", std::vector<float>{1, 0.3f, 0.3f},
        std::vector<RouletteSlotRewardData>{Pays(2, "Hard", 2), Pays(3, "Hard", 10)});
    slots.emplace_back("Spins", "Roulette_Spins", std::move(ticketChances),
                       std::vector<RouletteSlotRewardData>{Pays(1, "Spin", 1), Pays(2, "Spin", 3),
                                                           Pays(3, "Spin", 5)});
    // The -2 is relative: with the fake planet's highest at 5 it means Unit3.
    slots.emplace_back(
        "Creature_high", "Roulette_CreatureHigh", std::vector<float>{0.5f, 0.3f, 0.3f},
        std::vector<RouletteSlotRewardData>{{2, std::make_shared<CreaturePossibleReward>(-2)}});
    return RouletteData({"Spin", 1}, {"Hard", 3}, std::move(slots), 9);
}

// A planet whose highest creature is number 5 of "Unit0" ... "Unit9".
class FakePlanetUnits final : public IPlanetUnitsReadOnly {
public:
    // Hands out the member itself, so a reader sees later changes to highest; the fake must
    // outlive its readers.
    const INotifyPropertyReadOnly<int>& MaxOpenedUnitIndex() const override { return highest; }
    std::optional<std::string> GetUnitId(int index) const override {
        if (index < 0 || index > 9) return std::nullopt;
        return "Unit" + std::to_string(index);
    }

    // Public so that a test can move the highest creature during a run.
    NotifyProperty<int> highest{5};
};

}  // namespace game::testing
