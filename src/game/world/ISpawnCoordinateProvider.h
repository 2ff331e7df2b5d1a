#pragma once

#include "game/states/RelativeScreenPosition.h"

namespace game {

// Picks where on the field a new egg or a box of a bought or won creature appears.
class ISpawnCoordinateProvider {
public:
    virtual ~ISpawnCoordinateProvider() = default;

    // A random screen-relative point inside the authored spawn area.
    virtual RelativeScreenPosition GetSpawnCoordinate() = 0;
};

}  // namespace game
