#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "game/states/RelativeScreenPosition.h"

namespace game {

class IEraView;

// What the world needs of the level scene: the two era views used in turn, the draw-order
// pass, the wandering area, and the screen-relative to world conversion. The universe connects
// the selected planet to it; with no scene connected the world runs without views.
class ILevelScene {
public:
    virtual ~ILevelScene() = default;

    // The era view that is not in use (the one behind); the caller activates and fills it.
    virtual IEraView& GetEraViewForUse() = 0;
    // Orders the objects of the fields back to front by height, at once.
    virtual void UpdateOrdering() = 0;
    // Area (screen rectangle in pixels, y up) inside which wandering creatures stay.
    virtual void SetConstraintAreaRect(engine::Rect screenRect) = 0;
    virtual engine::Vector2 ToWorldPosition(RelativeScreenPosition position) const = 0;
};

}  // namespace game
