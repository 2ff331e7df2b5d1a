#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "game/states/RelativeScreenPosition.h"

namespace game {

// What a creature's controller needs of the drawn creature: its touches, its position as the
// player drags it or it walks, a walk to a point, the idle action, the stack count. The era
// view creates and destroys it; the creature's controller only borrows it while connected.
class IUnitView {
public:
    virtual ~IUnitView() = default;

    // The pointer went down on the creature (any running walk has been stopped).
    engine::Event<> PointerDown;
    // The pointer was released, after a drag or a plain touch.
    engine::Event<> PointerUp;
    // The creature moved (drag, walk or merge move): world and screen-relative position.
    engine::Event<engine::Vector2, RelativeScreenPosition> PositionChanged;

    virtual RelativeScreenPosition RelativePosition() const = 0;
    // World position at the top of the creature's sprite, where floating income texts start.
    virtual engine::Vector2 TopPosition() const = 0;
    // False while the view's scene object is inactive (its era is behind or hidden).
    virtual bool IsActive() const = 0;
    // Names the scene object after the creature (its data's name key), for debugging and tests.
    virtual void SetName(const std::string& name) = 0;
    // Shows the count when it is above 1, hides it otherwise.
    virtual void SetCount(int count) = 0;
    // Walks to the point (clamped into the constraint area) and calls back on arrival.
    virtual void GoToPoint(RelativeScreenPosition target, std::function<void()> arrived) = 0;
    virtual void PlayActionAnimation() = 0;
};

}  // namespace game
