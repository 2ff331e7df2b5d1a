#pragma once

#include <span>

namespace engine {

// The arithmetic of a horizontal or vertical layout group along one axis, kept apart from the
// scene so that it can be checked against hand-computed numbers. Positions are measured from
// the group's leading edge (left or top) inward; the group turns them into rectangles.
class LinearLayoutMath final {
public:
    // What one child asks for along the axis, and its current size when the group does not
    // control it.
    struct Item {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
        float ownSize = 0;
    };

    // How the group treats the axis.
    struct Axis {
        float paddingStart = 0;  // left or top
        float paddingEnd = 0;    // right or bottom
        float spacing = 0;       // only used along the group's direction
        float alignment = 0;     // 0 leading edge, 0.5 middle, 1 trailing edge
        bool controlSize = false;
        bool forceExpand = false;
    };

    // What the group as a whole asks of its own parent along the axis.
    struct Totals {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };

    struct Placement {
        float position = 0;  // of the child's leading edge
        float size = 0;
    };

    // `across` is true for the axis across the group's direction (height of a horizontal group),
    // where children sit side by side instead of one after another.
    static Totals Measure(std::span<const Item> items, const Axis& axis, bool across);
    // Fills `out` (one per item) for a group of `groupSize` along the axis.
    static void Place(std::span<const Item> items, const Axis& axis, bool across, float groupSize,
                      std::span<Placement> out);

private:
    static Item Effective(const Item& item, const Axis& axis);
    static float StartOffset(const Axis& axis, float groupSize, float requiredWithoutPadding);
};

}  // namespace engine
