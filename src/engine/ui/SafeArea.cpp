/*
 * Turns the scene's safe area into anchors on the node's rectangle, once on enabling and then in
 * each LateUpdate when the area differs from the one last applied.
 */
#include "engine/ui/SafeArea.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Rect SafeArea::ScreenSafeArea(const Scene& scene) {
    const Rect safe = scene.SafeArea();
    if (safe.width > 0 && safe.height > 0) return safe;
    return {0, 0, scene.ScreenSize().x, scene.ScreenSize().y};
}

void SafeArea::OnEnable() { Fit(); }

void SafeArea::LateUpdate() { Fit(); }

void SafeArea::Fit() {
    RectTransform* rect = RectTransform::Of(GetNode());
    const Vector2 screen = GetScene().ScreenSize();
    if (!rect || screen.x <= 0 || screen.y <= 0) return;
    const Rect safe = ScreenSafeArea(GetScene());
    if (safe == applied) return;
    applied = safe;
    // Anchors are fractions of the screen from the lower-left corner.
    rect->SetAnchorMin({safe.x / screen.x, 1 - (safe.y + safe.height) / screen.y});
    // The vertical axis flips here: on a screen 100 high, a safe area at y 10 with height 80 gives
    // anchors 0.1 to 0.9.
    rect->SetAnchorMax({(safe.x + safe.width) / screen.x, 1 - safe.y / screen.y});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
}

}  // namespace engine
