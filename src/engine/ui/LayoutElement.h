#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

// Overrides what a node asks of its layout group: min, preferred and flexible sizes (negative
// for "not set"), or leaves the node out of the group altogether.
class LayoutElement final : public Component, public ILayoutElement {
public:
    float MinWidth() const override { return minWidth; }
    float PreferredWidth() const override { return preferredWidth; }
    float FlexibleWidth() const override { return flexibleWidth; }
    float MinHeight() const override { return minHeight; }
    float PreferredHeight() const override { return preferredHeight; }
    float FlexibleHeight() const override { return flexibleHeight; }
    int LayoutPriority() const override { return layoutPriority; }
    bool IgnoreLayout() const { return ignoreLayout; }

    void SetMinWidth(float value) { Set(minWidth, value); }
    void SetPreferredWidth(float value) { Set(preferredWidth, value); }
    void SetFlexibleWidth(float value) { Set(flexibleWidth, value); }
    void SetMinHeight(float value) { Set(minHeight, value); }
    void SetPreferredHeight(float value) { Set(preferredHeight, value); }
    void SetFlexibleHeight(float value) { Set(flexibleHeight, value); }
    void SetLayoutPriority(int value);
    void SetIgnoreLayout(bool value);

    void BindProperties(PropertyBinder& binder) override;

protected:
    // Layout keeps a list of the node's layout components; it is told when this one comes or goes.
    void AttachToSystems() override;
    void DetachFromSystems() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(float& field, float value);
    void MarkDirty();

    float minWidth = -1;
    float preferredWidth = -1;
    float flexibleWidth = -1;
    float minHeight = -1;
    float preferredHeight = -1;
    float flexibleHeight = -1;
    int layoutPriority = 1;
    bool ignoreLayout = false;
};

}  // namespace engine
