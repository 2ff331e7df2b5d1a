#pragma once

#include "game/layout/BaseAspectAdaptationComponent.h"
#include "game/layout/BaseComponentParametrs.h"

namespace engine {
class Node;
}

namespace game {

struct SetActiveAspectAdaptationComponentParametrs : BaseComponentParametrs {
    bool IsActive = true;
};

// Shows or hides a node by the screen's proportions (a row that only fits on tall screens).
class SetActiveAspectAdaptationComponent final
    : public BaseAspectAdaptationComponent<SetActiveAspectAdaptationComponentParametrs> {
public:
    using BaseAspectAdaptationComponent::ApplyParametrs;
    using BaseAspectAdaptationComponent::SaveParametrs;
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void ReadParametrs(ParametrsReader& reader,
                       SetActiveAspectAdaptationComponentParametrs& set) override;
    void ApplyParametrs(const SetActiveAspectAdaptationComponentParametrs& set) override;
    void SaveParametrs(SetActiveAspectAdaptationComponentParametrs& set) override;

private:
    engine::Node* gameObjectForTurnOff = nullptr;  // authored
};

}  // namespace game
