#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"

namespace engine {

class RectTransform;

// What horizontal, vertical and grid groups share: padding, child alignment, the list of
// children it lays out (active, with a rectangle, not ignoring layout), the sizes it asks of its
// own parent, and placing a child along an axis. The group notices children that come, go,
// turn on or off and lays itself out again.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    const RectOffset& Padding() const { return padding; }
    void SetPadding(const RectOffset& value);
    Alignment ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(Alignment value);

    // ILayoutElement: what the group needs, set by CalculateLayoutInput*.
    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return totalMin[0]; }
    float PreferredWidth() const override { return totalPreferred[0]; }
    float FlexibleWidth() const override { return totalFlexible[0]; }
    float MinHeight() const override { return totalMin[1]; }
    float PreferredHeight() const override { return totalPreferred[1]; }
    float FlexibleHeight() const override { return totalFlexible[1]; }
    bool ControlsChildren() const override { return true; }

    // "padding" [left, right, top, bottom] and "childAlignment".
    void BindProperties(PropertyBinder& binder) override;

protected:
    // Layout keeps a list of the node's layout components; it is told when this one comes or goes.
    void AttachToSystems() override;
    void DetachFromSystems() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The children laid out in the last CalculateLayoutInputHorizontal.
    const std::vector<RectTransform*>& RectChildren() const { return rectChildren; }
    RectTransform& OwnRect() const;
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // Where content of `requiredSpaceWithoutPadding` starts along the axis, from the leading
    // (left or top) edge, by the child alignment.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    // Anchors the child to the group's top-left corner and puts its leading edge at `position`
    // from the group's leading edge, measured inward; the first form also sets its size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);
    void MarkDirty();
    template <typename T>
    void SetProperty(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkDirty();
    }

private:
    void CollectChildren(std::vector<RectTransform*>& into) const;

    RectOffset padding;
    Alignment childAlignment = Alignment::UpperLeft;
    std::vector<RectTransform*> rectChildren;
    std::vector<RectTransform*> seenChildren;  // to notice changes between frames
    float totalMin[2] = {0, 0};
    float totalPreferred[2] = {0, 0};
    float totalFlexible[2] = {0, 0};
};

}  // namespace engine
