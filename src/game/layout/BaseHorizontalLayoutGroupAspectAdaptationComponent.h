/*
 * Gives components that adjust a horizontal layout group a check, made while properties are bound,
 * that the node has one, and a cached accessor for derived classes to use when they apply or save
 * a set.
 */
#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "game/layout/BaseAspectAdaptationComponent.h"

namespace game {

// A layout component that changes the horizontal layout group of its own node (looked up once).
template <typename TParametrs>
class BaseHorizontalLayoutGroupAspectAdaptationComponent
    : public BaseAspectAdaptationComponent<TParametrs> {
public:
    void BindProperties(engine::PropertyBinder& binder) override {
        BaseAspectAdaptationComponent<TParametrs>::BindProperties(binder);
        // Runs even when no value sets were written, since the base then returns only from its own
        // body.
        if (this->GetNode().template GetComponent<engine::HorizontalLayoutGroup>() == nullptr)
            binder.Problem(binder.Describe("groupItems") +
                           ": needs a HorizontalLayoutGroup on its node");
    }

protected:
    // The node must have the group by the first call, because the result is dereferenced without a
    // check.
    engine::HorizontalLayoutGroup& Group() {
        if (group == nullptr)
            group = this->GetNode().template GetComponent<engine::HorizontalLayoutGroup>();
        return *group;
    }

private:
    engine::HorizontalLayoutGroup* group = nullptr;
};

}  // namespace game
