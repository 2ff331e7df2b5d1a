/*
 * Measures and places children in a line for both rows and columns; the constructor's vertical
 * flag says which axis is the line. Each pass reads the children into Items and the padding and
 * switches into an Axis, and leaves the arithmetic to LinearLayoutMath. CalculateAlongAxis reports
 * the totals, and SetChildrenAlongAxis writes positions and, where the group controls them, sizes
 * for the space the group really has.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/scene/PropertyBinder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/LinearLayoutMath.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

LinearLayoutMath::Axis AxisSettings(const RectOffset& padding, int axis, float spacing,
                                    float alignment, bool control, bool expand) {
    LinearLayoutMath::Axis settings;
    settings.paddingStart = static_cast<float>(axis == 0 ? padding.left : padding.top);
    settings.paddingEnd = static_cast<float>(axis == 0 ? padding.right : padding.bottom);
    settings.spacing = spacing;
    settings.alignment = alignment;
    settings.controlSize = control;
    settings.forceExpand = expand;
    return settings;
}

std::vector<LinearLayoutMath::Item> Items(const std::vector<RectTransform*>& children, int axis,
                                          bool control, bool reverse) {
    std::vector<LinearLayoutMath::Item> items;
    items.reserve(children.size());
    for (const RectTransform* child : children) {
        LinearLayoutMath::Item item;
        // The child's own size is recorded in either case; min, preferred and flexible sizes are
        // asked for only when the group controls this axis, and otherwise keep the defaults of
        // Item.
        item.ownSize = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
        if (control) {
            item.min = LayoutUtility::MinSize(*child, axis);
            item.preferred = LayoutUtility::PreferredSize(*child, axis);
            item.flexible = LayoutUtility::FlexibleSize(*child, axis);
        }
        items.push_back(item);
    }
    if (reverse) std::reverse(items.begin(), items.end());
    return items;
}

}  // namespace

void HorizontalOrVerticalLayoutGroup::BindProperties(PropertyBinder& binder) {
    LayoutGroup::BindProperties(binder);
    binder.Value("spacing", spacing);
    binder.Value("childControlWidth", childControlWidth);
    binder.Value("childControlHeight", childControlHeight);
    binder.Value("childForceExpandWidth", childForceExpandWidth);
    binder.Value("childForceExpandHeight", childForceExpandHeight);
    binder.Value("reverseArrangement", reverseArrangement);
}

void HorizontalOrVerticalLayoutGroup::CalculateAlongAxis(int axis) {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    // True when this axis runs across the line: a row (vertical false) gives false for axis 0 and
    // true for axis 1, a column the reverse.
    const bool across = vertical != (axis == 1);
    // Items are measured in child order; reverseArrangement matters only when they are placed.
    const LinearLayoutMath::Totals totals = LinearLayoutMath::Measure(
        Items(RectChildren(), axis, control, false),
        AxisSettings(Padding(), axis, spacing, AlignmentOnAxis(axis), control, expand), across);
    SetLayoutInputForAxis(totals.min, totals.preferred, totals.flexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const bool across = vertical != (axis == 1);
    const std::vector<RectTransform*>& children = RectChildren();
    // Reversal applies along the line only; across it the children do not follow one another, so
    // there is no order to turn round.
    const bool reverse = reverseArrangement && !across;
    const std::vector<LinearLayoutMath::Item> items = Items(children, axis, control, reverse);
    std::vector<LinearLayoutMath::Placement> placements(items.size());
    const float size = axis == 0 ? OwnRect().Size().x : OwnRect().Size().y;
    LinearLayoutMath::Place(
        items, AxisSettings(Padding(), axis, spacing, AlignmentOnAxis(axis), control, expand),
        across, size, placements);
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Items were reversed before placing, so the index is turned back: of 3 children, child 0
        // takes placement 2, which belongs to its own item.
        const LinearLayoutMath::Placement& placed =
            placements[reverse ? children.size() - 1 - i : i];
        if (control) {
            SetChildAlongAxis(*children[i], axis, placed.position, placed.size);
        } else {
            SetChildAlongAxis(*children[i], axis, placed.position);
        }
    }
}

}  // namespace engine
