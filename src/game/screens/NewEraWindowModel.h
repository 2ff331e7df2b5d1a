#pragma once

namespace game {

class ErasData;
class PlanetState;
class UnitsData;

// The planet whose era states end with the era just opened.
struct NewEraWindowModel {
    const game::ErasData* ErasData = nullptr;
    const game::UnitsData* UnitsData = nullptr;
    const game::PlanetState* PlanetState = nullptr;
};

}  // namespace game
