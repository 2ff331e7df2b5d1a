#pragma once

#include "engine/core/Vector2.h"

namespace game {

// A field object the draw-order pass sorts by height: lower objects are drawn over higher ones.
class IOrderingComponent {
public:
    virtual ~IOrderingComponent() = default;

    virtual engine::Vector2 Position() const = 0;
    // Higher indices are drawn in front; the depth follows at index × -0.01.
    virtual void SetOrderIndex(int index) = 0;
};

}  // namespace game
