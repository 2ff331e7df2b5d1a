#pragma once

#include "game/layout/BaseAspectAdaptationComponent.h"
#include "game/layout/BaseComponentParametrs.h"

namespace engine {
class Node;
}

namespace game {

struct ParentChangeAspectAdaptationComponentParametrs : BaseComponentParametrs {
    enum class SiblingTypes { First = 0, Last = 1, Custom = 2 };

    engine::Node* Target = nullptr;  // none: its own node
    engine::Node* ParentTransform = nullptr;
    SiblingTypes SiblingType = SiblingTypes::Last;
    int SiblingIndex = 0;  // used when SiblingType is Custom
};

// Moves a node (its target, or its own node) under another parent by the screen's proportions,
// first, last or at a given place among its new siblings: a button that sits in the top bar on
// tall screens and beside the field on wide ones.
class ParentChangeAspectAdaptationComponent final
    : public BaseAspectAdaptationComponent<ParentChangeAspectAdaptationComponentParametrs> {
public:
    using BaseAspectAdaptationComponent::ApplyParametrs;
    using BaseAspectAdaptationComponent::SaveParametrs;

protected:
    using Parametrs = ParentChangeAspectAdaptationComponentParametrs;
    void ReadParametrs(ParametrsReader& reader, Parametrs& set) override;
    void ApplyParametrs(const Parametrs& set) override;
    // Copies the current parent only.
    void SaveParametrs(Parametrs& set) override;

private:
    engine::Node& Moved(const Parametrs& set);
};

}  // namespace game
