/*
 * Shared base of the layout groups: it gathers the children to arrange, holds the totals measured
 * per axis and turns offsets from the top-left corner into anchors and positions. A rebuild starts
 * with the horizontal input pass, which refreshes the child list that later steps work from.
 * Between rebuilds, Update compares the current children with the last list seen and asks for a
 * new layout when they differ. Axis 0 is horizontal and 1 vertical throughout.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/PropertyBinder.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBinding.h"

namespace engine {

void LayoutGroup::SetPadding(const RectOffset& value) { SetProperty(padding, value); }

void LayoutGroup::SetChildAlignment(Alignment value) { SetProperty(childAlignment, value); }

void LayoutGroup::BindProperties(PropertyBinder& binder) {
    if (binder.Has("padding")) {
        std::vector<float> values;
        binder.Value("padding", values);
        // A padding is a few pixels; a wider one is a typing slip that would not fit an int.
        constexpr float Widest = 100000.0f;
        // NaN fails this comparison too, so it is reported rather than cast to int. An empty list
        // passes, which is why the size is tested as well.
        const bool fits = std::all_of(values.begin(), values.end(),
                                      [](float value) { return std::abs(value) <= Widest; });
        if (values.size() == 4 && fits) {
            // The casts drop fractions: 7.9 becomes 7.
            padding = {static_cast<int>(values[0]), static_cast<int>(values[1]),
                       static_cast<int>(values[2]), static_cast<int>(values[3])};
        } else if (values.size() == 4) {
            binder.Problem(binder.Describe("padding") + ": each side lies within 100000 pixels");
        } else {
            binder.Problem(binder.Describe("padding") + ": expected [left, right, top, bottom]");
        }
    }
    UiBinding::BindAlignment(binder, "childAlignment", childAlignment);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren.clear();
    CollectChildren(rectChildren);
    // Remembering the list here keeps Update from asking for another rebuild over changes this one
    // already takes in.
    seenChildren = rectChildren;
}

// Appends in hierarchy order without clearing, so callers empty the list first. The tests for
// skipping a child must match those in Update, or the two would disagree and mark the layout dirty
// again and again.
void LayoutGroup::CollectChildren(std::vector<RectTransform*>& into) const {
    for (std::size_t i = 0; i < GetNode().ChildCount(); ++i) {
        Node* child = &GetNode().Child(i);
        if (!child->ActiveInHierarchy()) continue;
        RectTransform* rect = RectTransform::Of(*child);
        if (!rect || LayoutUtility::IgnoresLayout(*rect)) continue;
        into.push_back(rect);
    }
}

void LayoutGroup::OnEnable() { MarkDirty(); }

void LayoutGroup::OnDisable() { MarkDirty(); }

// Walks the children without building a list, so an unchanged group costs no allocation. Going
// from A, B, C to A, C, B stops at the second child.
void LayoutGroup::Update() {
    // Children added, removed, reordered, shown or hidden since the last layout.
    const Node& node = GetNode();
    std::size_t seen = 0;
    bool same = true;
    for (std::size_t i = 0; i < node.ChildCount() && same; ++i) {
        const Node& child = node.Child(i);
        if (!child.ActiveInHierarchy()) continue;
        RectTransform* rect = RectTransform::Of(child);
        if (!rect || LayoutUtility::IgnoresLayout(*rect)) continue;
        same = seen < seenChildren.size() && seenChildren[seen] == rect;
        ++seen;
    }
    // The count catches children gone from the end: with A, B left of A, B, C each comparison
    // matches, but 2 is not 3.
    if (same && seen == seenChildren.size()) return;
    seenChildren.clear();
    CollectChildren(seenChildren);
    MarkDirty();
}

// Needs a RectTransform on the node; there is no null check here, unlike in MarkDirty.
RectTransform& LayoutGroup::OwnRect() const { return *RectTransform::Of(GetNode()); }

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin[axis] = min;
    totalPreferred[axis] = preferred;
    totalFlexible[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment) : VerticalFraction(childAlignment);
}

// Where the content begins, from the left or top edge. With 300 available, padding 10 and 10 and
// 200 required, the surplus is 80 and centring starts at 10 + 40 = 50. Content that is too big
// gives a negative surplus, so centring lets it stick out on both sides.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float paddingSum =
        axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    const float available = axis == 0 ? OwnRect().Size().x : OwnRect().Size().y;
    const float surplus = available - (requiredSpaceWithoutPadding + paddingSum);
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    // The size goes first because the positioning overload reads it back from the size delta.
    child.SetSizeDelta(axis, size);
    SetChildAlongAxis(child, axis, position);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    // Top-left anchoring: x grows right from the left edge, y downward from the top edge.
    Vector2 anchorMin = child.AnchorMin();
    Vector2 anchorMax = child.AnchorMax();
    if (axis == 0) {
        anchorMin.x = anchorMax.x = 0;
    } else {
        anchorMin.y = anchorMax.y = 1;
    }
    if (!(anchorMin == child.AnchorMin())) child.SetAnchorMin(anchorMin);
    if (!(anchorMax == child.AnchorMax())) child.SetAnchorMax(anchorMax);
    // With both anchors on one edge, the size delta is the full size on this axis.
    const float size = axis == 0 ? child.SizeDelta().x : child.SizeDelta().y;
    if (axis == 0) {
        // The anchored position is that of the pivot: offset 30, width 100 and pivot 0.5 give 80.
        child.SetAnchoredPosition(0, position + size * child.Pivot().x);
    } else {
        // Offsets count downwards but y grows upwards, hence the signs: offset 30, height 50 and
        // pivot 0.5 give -30 - 25 = -55.
        child.SetAnchoredPosition(1, -position - size * (1 - child.Pivot().y));
    }
}

void LayoutGroup::MarkDirty() {
    if (RectTransform* rect = RectTransform::Of(GetNode())) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void LayoutGroup::AttachToSystems() { RectTransform::LayoutComponentsChanged(GetNode()); }

void LayoutGroup::DetachFromSystems() { RectTransform::LayoutComponentsChanged(GetNode()); }

}  // namespace engine
