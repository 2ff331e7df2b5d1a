/*
 * Turns what children ask for into the group's own totals, and a given group size into one
 * position and size per child. Measure and Place both pass items through Effective, so the sizes a
 * group reports and the sizes it hands out rest on the same figures. Place calls Measure again for
 * the along case, and holds no state between calls.
 */
#include "engine/ui/LinearLayoutMath.h"

#include <algorithm>
#include <cassert>

namespace engine {

// A child the group does not size counts as rigid at its own size. Forced expansion comes
// afterwards, so even a rigid child can get a wider slot, though not a new size.
LinearLayoutMath::Item LinearLayoutMath::Effective(const Item& item, const Axis& axis) {
    Item effective = item;
    if (!axis.controlSize) {
        effective.min = item.ownSize;
        effective.preferred = item.ownSize;
        effective.flexible = 0;
    }
    if (axis.forceExpand) effective.flexible = std::max(effective.flexible, 1.0f);
    return effective;
}

LinearLayoutMath::Totals LinearLayoutMath::Measure(std::span<const Item> items, const Axis& axis,
                                                   bool across) {
    const float padding = axis.paddingStart + axis.paddingEnd;
    Totals totals{padding, padding, 0};
    for (const Item& raw : items) {
        const Item item = Effective(raw, axis);
        if (across) {
            totals.min = std::max(item.min + padding, totals.min);
            totals.preferred = std::max(item.preferred + padding, totals.preferred);
            totals.flexible = std::max(item.flexible, totals.flexible);
        } else {
            totals.min += item.min + axis.spacing;
            totals.preferred += item.preferred + axis.spacing;
            totals.flexible += item.flexible;
        }
    }
    // The loop added a gap after every child, one too many. Children of 30 and 40 with spacing 5
    // and padding 10 + 10 give 20 + 35 + 45 - 5 = 95.
    if (!across && !items.empty()) {
        totals.min -= axis.spacing;
        totals.preferred -= axis.spacing;
    }
    totals.preferred = std::max(totals.min, totals.preferred);
    return totals;
}

float LinearLayoutMath::StartOffset(const Axis& axis, float groupSize,
                                    float requiredWithoutPadding) {
    const float required = requiredWithoutPadding + axis.paddingStart + axis.paddingEnd;
    return axis.paddingStart + (groupSize - required) * axis.alignment;
}

void LinearLayoutMath::Place(std::span<const Item> items, const Axis& axis, bool across,
                             float groupSize, std::span<Placement> out) {
    assert(out.size() >= items.size());
    if (across) {
        const float inner = groupSize - axis.paddingStart - axis.paddingEnd;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Item item = Effective(items[i], axis);
            const float upper = item.flexible > 0 ? groupSize : item.preferred;
            // The inner max keeps the clamp's upper bound from falling below its lower one, which
            // std::clamp requires. With group 100, padding 10 + 10, min 20 and preferred 50, a
            // rigid child gets 50 and a flexible one 80.
            const float space = std::clamp(inner, item.min, std::max(item.min, upper));
            const float start = StartOffset(axis, groupSize, space);
            if (axis.controlSize) {
                out[i] = {start, space};
            } else {
                out[i] = {start + (space - item.ownSize) * axis.alignment, item.ownSize};
            }
        }
        return;
    }

    const Totals totals = Measure(items, axis, false);
    float position = axis.paddingStart;
    float flexibleShare = 0;
    const float surplus = groupSize - totals.preferred;
    if (surplus > 0) {
        // With nobody to take the surplus, the whole row shifts by the alignment; this branch also
        // avoids dividing by zero.
        if (totals.flexible == 0) {
            position = StartOffset(axis, groupSize,
                                   totals.preferred - axis.paddingStart - axis.paddingEnd);
        } else {
            flexibleShare = surplus / totals.flexible;
        }
    }
    float towardsPreferred = 0;
    // Equal totals would divide by zero. With min 100, preferred 200 and group 150 each child gets
    // half of its way to preferred; below 100 children keep their minimum and overflow.
    if (totals.min != totals.preferred) {
        towardsPreferred =
            std::clamp((groupSize - totals.min) / (totals.preferred - totals.min), 0.0f, 1.0f);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item item = Effective(items[i], axis);
        float size = item.min + (item.preferred - item.min) * towardsPreferred;
        size += item.flexible * flexibleShare;
        if (axis.controlSize) {
            out[i] = {position, size};
        } else {
            out[i] = {position + (size - item.ownSize) * axis.alignment, item.ownSize};
        }
        // Advances by the slot, not by the child's own size, so an uncontrolled child stays
        // aligned inside its slot.
        position += size + axis.spacing;
    }
}

}  // namespace engine
