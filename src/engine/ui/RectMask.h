#pragma once

#include "engine/core/Affine2.h"
#include "engine/core/Rect.h"
#include "engine/scene/Node.h"

namespace engine {

// Clips the drawing of its node's children to the node's rectangle, and lets the pointer reach
// them only inside it: the viewport of a scroll view.
class RectMask final : public Component {
public:
    // The clip in screen pixels: the bounds of the rectangle's corners.
    Rect ScreenRect(const Affine2& worldToScreen) const;

protected:
    // The node's rectangle keeps a list of its UI components; it is told when this one comes
    // or goes.
    void AttachToSystems() override;
    void DetachFromSystems() override;
};

}  // namespace engine
