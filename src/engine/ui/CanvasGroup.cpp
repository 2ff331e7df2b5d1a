/*
 * Loads a group's settings and reports its coming and going to the node's rectangle.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/PropertyBinder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void CanvasGroup::BindProperties(PropertyBinder& binder) {
    binder.Value("alpha", alpha);
    // Binding fills the field directly, so the setter then limits it to 0 to 1.
    SetAlpha(alpha);
    binder.Value("blocksRaycasts", blocksRaycasts);
    binder.Value("interactable", interactable);
}

void CanvasGroup::AttachToSystems() { RectTransform::LayoutComponentsChanged(GetNode()); }

void CanvasGroup::DetachFromSystems() { RectTransform::LayoutComponentsChanged(GetNode()); }

}  // namespace engine
