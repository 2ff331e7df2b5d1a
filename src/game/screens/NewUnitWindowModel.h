#pragma once

#include <functional>
#include <string>

#include "game/foundation/CurrencyValue.h"

namespace game {

class EraData;
class TopPanelController;
class UnitsData;

// A creature opened for the first time: which, of which era, the reward the planet already
// credited for it, where that reward flies, and what to do once the window has closed.
struct NewUnitWindowModel {
    std::string NewUnitDataId;
    const game::EraData* EraData = nullptr;
    const game::UnitsData* UnitsData = nullptr;
    CurrencyValue Reward;
    game::TopPanelController* TopPanelController = nullptr;
    std::function<void()> Closed;
};

}  // namespace game
