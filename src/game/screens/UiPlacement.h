#pragma once

#include "engine/core/Vector3.h"

namespace engine {
class Node;
}

namespace game {

// Moves UI nodes by hand in a way layout keeps: through the anchored position.
class UiPlacement final {
public:
    // Puts the node's pivot on the world point (a node without a rectangle moves plainly).
    static void PlaceAtWorld(engine::Node& node, engine::Vector3 worldPosition);
};

}  // namespace game
