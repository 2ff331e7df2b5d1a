#pragma once

#include "engine/input/IPointerRaycaster.h"

namespace engine {

class Graphic;

// Finds the UI under the pointer for the pointer dispatcher, above the world's colliders: the
// topmost graphic that takes raycasts, searching canvases from the highest sorting order down
// and, within one, later siblings before earlier ones. Masks (scroll viewports) hide what lies
// outside them; canvas groups can let the pointer through.
class UiRaycaster final : public IPointerRaycaster {
public:
    static constexpr int Priority = 100;  // before the collider raycaster (0)

    Node* Raycast(Scene& scene, Vector2 screenPosition) override;
    static Graphic* TopGraphic(Scene& scene, Vector2 screenPosition);
};

}  // namespace engine
