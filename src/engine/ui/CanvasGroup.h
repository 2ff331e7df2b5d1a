#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Fades a whole UI subtree as one (windows fading in and out) and can make it ignore the
// pointer while it does.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value < 0 ? 0 : (value > 1 ? 1 : value); }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    void BindProperties(PropertyBinder& binder) override;

protected:
    // The node's rectangle keeps a list of its UI components; it is told when this one comes
    // or goes.
    void AttachToSystems() override;
    void DetachFromSystems() override;

private:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
};

}  // namespace engine
