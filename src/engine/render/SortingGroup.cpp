/*
 * Publishes the group on its node through a plain pointer while attached.
 */
#include "engine/render/SortingGroup.h"

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"

namespace engine {

void SortingGroup::BindProperties(PropertyBinder& binder) {
    binder.SortingLayer("sortingLayer", sortingLayer);
    binder.Value("sortingOrder", sortingOrder);
}

void SortingGroup::AttachToSystems() { GetNode().sortingGroup = this; }

void SortingGroup::DetachFromSystems() {
    // Another group may have replaced this one on the node; its pointer must stay.
    if (GetNode().sortingGroup == this) GetNode().sortingGroup = nullptr;
}

}  // namespace engine
