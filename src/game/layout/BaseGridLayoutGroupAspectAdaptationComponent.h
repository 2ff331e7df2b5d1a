#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/layout/BaseAspectAdaptationComponent.h"

namespace game {

// A layout component that changes the grid layout group of its own node (looked up once).
template <typename TParametrs>
class BaseGridLayoutGroupAspectAdaptationComponent
    : public BaseAspectAdaptationComponent<TParametrs> {
public:
    void BindProperties(engine::PropertyBinder& binder) override {
        BaseAspectAdaptationComponent<TParametrs>::BindProperties(binder);
        if (this->GetNode().template GetComponent<engine::GridLayoutGroup>() == nullptr)
            binder.Problem(binder.Describe("groupItems") + ": needs a GridLayoutGroup on its node");
    }

protected:
    engine::GridLayoutGroup& Grid() {
        if (grid == nullptr)
            grid = this->GetNode().template GetComponent<engine::GridLayoutGroup>();
        return *grid;
    }

private:
    engine::GridLayoutGroup* grid = nullptr;
};

}  // namespace game
