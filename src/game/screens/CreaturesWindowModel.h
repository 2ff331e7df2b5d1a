#pragma once

namespace game {

class IUnitPriceProvider;
class PlanetController;

// What the creatures shop sells from: the selected planet, its prices, and how far behind the
// newest opened creature the buyable ones stop.
struct CreaturesWindowModel {
    game::PlanetController* PlanetController = nullptr;
    const IUnitPriceProvider* UnitPriceProvider = nullptr;
    int AvailableUnitIndexOffset = 0;
};

}  // namespace game
