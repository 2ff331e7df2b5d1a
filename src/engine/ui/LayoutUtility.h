#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

// Reads what the layout elements on one node ask for along an axis (0 = width, 1 = height):
// the highest-priority element with an opinion decides, ties take the largest value.
class LayoutUtility final {
public:
    static float MinSize(const RectTransform& rect, int axis);
    // Never below the min size.
    static float PreferredSize(const RectTransform& rect, int axis);
    static float FlexibleSize(const RectTransform& rect, int axis);
    // True when an enabled layout element on the node asks to be left out of its parent's group.
    static bool IgnoresLayout(const RectTransform& rect);
    // An enabled component of the node: the only ones that take part in layout.
    static bool Takes(const Component& component);
};

}  // namespace engine
