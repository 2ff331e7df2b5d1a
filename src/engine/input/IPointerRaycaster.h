#pragma once

#include "engine/core/Vector2.h"

namespace engine {

class Node;
class Scene;

// Finds the topmost pointer receiver under a screen point. The dispatcher asks its raycasters
// in priority order (higher first) and the first hit wins, so UI canvases (registered above the
// world's collider raycaster) take pointer events before world colliders.
class IPointerRaycaster {
public:
    virtual ~IPointerRaycaster() = default;
    // The receiver's node, or null when nothing of this raycaster is under the point.
    virtual Node* Raycast(Scene& scene, Vector2 screenPosition) = 0;
};

}  // namespace engine
