#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Draws every renderer on its node and below as one unit at its own sorting layer and order;
// inside the group they keep their own order. Groups nest.
class SortingGroup final : public Component {
public:
    int SortingLayer() const { return sortingLayer; }
    void SetSortingLayer(int layer) { sortingLayer = layer; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    void BindProperties(PropertyBinder& binder) override;

protected:
    void AttachToSystems() override;
    void DetachFromSystems() override;

private:
    int sortingLayer = 0;
    int sortingOrder = 0;
};

}  // namespace engine
