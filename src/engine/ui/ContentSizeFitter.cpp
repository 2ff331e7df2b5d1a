/*
 * Resizes the node's own rectangle to the min or preferred size that LayoutUtility reports, one
 * axis at a time. Changing a mode, enabling or disabling only asks LayoutRebuilder for a rebuild;
 * the size is written when SetLayoutHorizontal and SetLayoutVertical call Fit. Widths come before
 * heights, so a height can be measured for the width just set.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/PropertyBinder.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode value) {
    if (horizontalFit == value) return;
    horizontalFit = value;
    MarkDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode value) {
    if (verticalFit == value) return;
    verticalFit = value;
    MarkDirty();
}

void ContentSizeFitter::BindProperties(PropertyBinder& binder) {
    const std::initializer_list<std::pair<std::string_view, FitMode>> modes = {
        {"Unconstrained", FitMode::Unconstrained},
        {"MinSize", FitMode::MinSize},
        {"PreferredSize", FitMode::PreferredSize}};
    binder.Enum("horizontalFit", horizontalFit, modes);
    binder.Enum("verticalFit", verticalFit, modes);
}

// Switching on and switching off both change who decides the size, so each asks for a rebuild.
void ContentSizeFitter::OnEnable() { MarkDirty(); }

void ContentSizeFitter::OnDisable() { MarkDirty(); }

void ContentSizeFitter::Fit(int axis) {
    RectTransform* rect = RectTransform::Of(GetNode());
    if (!rect) return;
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::MinSize(*rect, axis)
                                                : LayoutUtility::PreferredSize(*rect, axis);
    const float current = axis == 0 ? rect->Size().x : rect->Size().y;
    // An unchanged size is not written again, so repeated rebuilds leave a settled rectangle
    // untouched.
    if (current != size) rect->SetSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::MarkDirty() {
    if (RectTransform* rect = RectTransform::Of(GetNode())) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void ContentSizeFitter::AttachToSystems() { RectTransform::LayoutComponentsChanged(GetNode()); }

void ContentSizeFitter::DetachFromSystems() { RectTransform::LayoutComponentsChanged(GetNode()); }

}  // namespace engine
