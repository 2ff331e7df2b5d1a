#pragma once

#include "engine/core/Vector2.h"
#include "game/states/RelativeScreenPosition.h"

namespace game {

// Converts between points on the field as fractions of the screen (saved positions) and world
// points seen by the main camera.
class ICoordinateConverter {
public:
    virtual ~ICoordinateConverter() = default;

    virtual engine::Vector2 GetWorldPosition(
        RelativeScreenPosition screenRelativePosition) const = 0;
    virtual RelativeScreenPosition GetScreenRelativePosition(
        engine::Vector2 worldPosition) const = 0;
};

}  // namespace game
