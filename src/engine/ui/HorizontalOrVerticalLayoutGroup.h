#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays children out one after another, left to right or top to bottom, with spacing between
// them; whether it sets their widths and heights or leaves their own, and whether they share
// the space left over, is set per axis.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { SetProperty(spacing, value); }
    bool ChildControlWidth() const { return childControlWidth; }
    void SetChildControlWidth(bool value) { SetProperty(childControlWidth, value); }
    bool ChildControlHeight() const { return childControlHeight; }
    void SetChildControlHeight(bool value) { SetProperty(childControlHeight, value); }
    bool ChildForceExpandWidth() const { return childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { SetProperty(childForceExpandWidth, value); }
    bool ChildForceExpandHeight() const { return childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { SetProperty(childForceExpandHeight, value); }
    bool ReverseArrangement() const { return reverseArrangement; }
    void SetReverseArrangement(bool value) { SetProperty(reverseArrangement, value); }

    void BindProperties(PropertyBinder& binder) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical(vertical) {}
    void CalculateAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);

private:
    bool vertical;
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool reverseArrangement = false;
};

}  // namespace engine
