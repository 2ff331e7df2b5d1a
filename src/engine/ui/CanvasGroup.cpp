#include "engine/ui/CanvasGroup.h"

#include "engine/scene/PropertyBinder.h"

namespace engine {

void CanvasGroup::BindProperties(PropertyBinder& binder) {
    binder.Value("alpha", alpha);
    SetAlpha(alpha);
    binder.Value("blocksRaycasts", blocksRaycasts);
    binder.Value("interactable", interactable);
}

}  // namespace engine
