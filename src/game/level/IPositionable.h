#pragma once

#include "engine/core/Vector2.h"

namespace game {

// Something on the field with a world position that a mover can carry.
class IPositionable {
public:
    virtual ~IPositionable() = default;

    virtual engine::Vector2 Position() const = 0;
    virtual void SetPosition(engine::Vector2 position) = 0;
};

}  // namespace game
