#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/ILayoutController.h"

namespace engine {

// Sizes its own rectangle to what the node's layout elements ask for (a label to its text, a
// list to its rows), per axis: left alone, their min size, or their preferred size.
class ContentSizeFitter final : public Component, public ILayoutController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode HorizontalFit() const { return horizontalFit; }
    void SetHorizontalFit(FitMode value);
    FitMode VerticalFit() const { return verticalFit; }
    void SetVerticalFit(FitMode value);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool ControlsOwnRect() const override { return true; }

    void BindProperties(PropertyBinder& binder) override;

protected:
    // Layout keeps a list of the node's layout components; it is told when this one comes or goes.
    void AttachToSystems() override;
    void DetachFromSystems() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit(int axis);
    void MarkDirty();

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
