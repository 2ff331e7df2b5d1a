#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/layout/BaseAspectAdaptationComponent.h"

namespace game {

// A layout component that changes the layout rectangle of its own node (looked up once).
template <typename TParametrs>
class BaseRectAspectAdaptationComponent : public BaseAspectAdaptationComponent<TParametrs> {
public:
    void BindProperties(engine::PropertyBinder& binder) override {
        BaseAspectAdaptationComponent<TParametrs>::BindProperties(binder);
        if (this->GetNode().template GetComponent<engine::RectTransform>() == nullptr)
            binder.Problem(binder.Describe("groupItems") + ": needs a RectTransform on its node");
    }

protected:
    engine::RectTransform& Rect() {
        if (rect == nullptr) rect = this->GetNode().template GetComponent<engine::RectTransform>();
        return *rect;
    }

private:
    engine::RectTransform* rect = nullptr;
};

}  // namespace game
