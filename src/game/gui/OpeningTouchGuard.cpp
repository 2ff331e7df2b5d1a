/*
 * Samples the pointer once on waking, then counts unscaled time each frame until the node can
 * switch itself off.
 */
#include "game/gui/OpeningTouchGuard.h"

#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"

namespace game {

void OpeningTouchGuard::BindProperties(engine::PropertyBinder& binder) {
    binder.Value("seconds", seconds);
}

void OpeningTouchGuard::Awake() { heldAtOpening = GetApp().GetInput().IsPointerDown(); }

void OpeningTouchGuard::Update() {
    elapsed += GetApp().GetTime().UnscaledDeltaTime();
    if (heldAtOpening && GetApp().GetInput().IsPointerDown()) return;
    // From here a new press no longer prolongs the cover, only `seconds` can.
    heldAtOpening = false;
    if (elapsed >= seconds) GetNode().SetActive(false);
}

}  // namespace game
