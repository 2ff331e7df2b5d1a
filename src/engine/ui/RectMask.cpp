/*
 * Computes the clip rectangle of a mask from its node's rectangle, and tells that rectangle to
 * refresh its component lists when the mask attaches or detaches.
 */
#include "engine/ui/RectMask.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

Rect RectMask::ScreenRect(const Affine2& worldToScreen) const {
    const RectTransform* rect = RectTransform::Of(GetNode());
    if (!rect) return {};
    Vector2 corners[4];
    rect->WorldCorners(corners);
    Vector2 min = worldToScreen.TransformPoint(corners[0]);
    Vector2 max = min;
    // Takes in all four corners, since under rotation any of them can be the outermost.
    for (const Vector2& corner : corners) {
        const Vector2 p = worldToScreen.TransformPoint(corner);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return Rect::FromMinMax(min, max);
}

void RectMask::AttachToSystems() { RectTransform::LayoutComponentsChanged(GetNode()); }

void RectMask::DetachFromSystems() { RectTransform::LayoutComponentsChanged(GetNode()); }

}  // namespace engine
