#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"

namespace game {

// The chest that flies across the field once in a while. The era view creates it when asked to
// start the chest and destroys it when it is touched or has arrived; the planet hears the touch
// through the era view's FlyingChestClicked.
class IFlyingChestView {
public:
    virtual ~IFlyingChestView() = default;

    engine::Event<> Clicked;
    // Reached the end of its flight untouched.
    engine::Event<> MoveEnded;

    // Flies to the world point at the chest's own speed.
    virtual void StartFly(engine::Vector2 target) = 0;
};

}  // namespace game
