/*
 * Stores the size overrides and asks for a new layout when one changes. Setters compare first,
 * then reach LayoutRebuilder through MarkDirty, as do enabling and disabling.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/scene/PropertyBinder.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::SetLayoutPriority(int value) {
    if (layoutPriority == value) return;
    layoutPriority = value;
    MarkDirty();
}

void LayoutElement::SetIgnoreLayout(bool value) {
    if (ignoreLayout == value) return;
    ignoreLayout = value;
    MarkDirty();
}

// The binder gets the fields themselves, so binding bypasses the setters and their MarkDirty.
void LayoutElement::BindProperties(PropertyBinder& binder) {
    binder.Value("minWidth", minWidth);
    binder.Value("minHeight", minHeight);
    binder.Value("preferredWidth", preferredWidth);
    binder.Value("preferredHeight", preferredHeight);
    binder.Value("flexibleWidth", flexibleWidth);
    binder.Value("flexibleHeight", flexibleHeight);
    binder.Value("layoutPriority", layoutPriority);
    binder.Value("ignoreLayout", ignoreLayout);
}

void LayoutElement::OnEnable() { MarkDirty(); }

void LayoutElement::OnDisable() { MarkDirty(); }

// An equal value returns early, so setting the same size every frame causes no rebuild.
void LayoutElement::Set(float& field, float value) {
    if (field == value) return;
    field = value;
    MarkDirty();
}

// A node without a rectangle takes no part in layout, so there is nothing to mark.
void LayoutElement::MarkDirty() {
    if (RectTransform* rect = RectTransform::Of(GetNode()))
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutElement::AttachToSystems() { RectTransform::LayoutComponentsChanged(GetNode()); }

void LayoutElement::DetachFromSystems() { RectTransform::LayoutComponentsChanged(GetNode()); }

}  // namespace engine
