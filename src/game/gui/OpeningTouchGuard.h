#pragma once

#include "engine/scene/Node.h"

namespace game {

// A clear cover over a window that offers a purchase. It takes every touch for the window's
// first moment (`seconds`, not slowed by the game's time scale) and, when the window opened
// under a finger that is still down, until that finger is lifted: a tap meant for what stood
// there a moment before (the last free spin, an upgrade one cannot afford) never buys.
class OpeningTouchGuard final : public engine::Component {
public:
    // True while touches are still taken.
    bool Guarding() const { return GetNode().ActiveSelf(); }

    // "seconds" (0.4 by default).
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;
    void Update() override;

private:
    float seconds = 0.4f;
    float elapsed = 0;
    bool heldAtOpening = false;  // a finger was down when the window came
};

}  // namespace game
