/*
 * Answers what a node asks of its parent's layout by putting one question, such as the minimum
 * width, to the layout elements its rectangle lists. LayoutProperty picks the winning answer, and
 * the public size functions choose the getter by axis. Nothing is cached here, so each call asks
 * the elements again.
 */
#include "engine/ui/LayoutUtility.h"

#include <climits>

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

namespace {

template <typename Property>
float LayoutProperty(const RectTransform& rect, Property property, float defaultValue) {
    int bestPriority = INT_MIN;
    float value = defaultValue;
    for (ILayoutElement* element : rect.LayoutElements()) {
        const int priority = element->LayoutPriority();
        if (priority < bestPriority) continue;
        const float candidate = property(*element);
        // A negative answer means no opinion. It leaves bestPriority alone, so a silent element
        // does not block lower ones: priority 1 answering -1 and priority 0 answering 40 give 40,
        // in either order.
        if (candidate < 0) continue;
        if (priority > bestPriority) {
            value = candidate;
            bestPriority = priority;
        } else if (candidate > value) {
            value = candidate;
        }
    }
    return value;
}

}  // namespace

bool LayoutUtility::Takes(const Component& component) { return component.Enabled(); }

float LayoutUtility::MinSize(const RectTransform& rect, int axis) {
    if (axis == 0)
        return LayoutProperty(
            rect, [](ILayoutElement& e) { return e.MinWidth(); }, 0);
    return LayoutProperty(
        rect, [](ILayoutElement& e) { return e.MinHeight(); }, 0);
}

float LayoutUtility::PreferredSize(const RectTransform& rect, int axis) {
    const float min = MinSize(rect, axis);
    const float preferred =
        axis == 0 ? LayoutProperty(
                        rect, [](ILayoutElement& e) { return e.PreferredWidth(); }, 0)
                  : LayoutProperty(
                        rect, [](ILayoutElement& e) { return e.PreferredHeight(); }, 0);
    // The two sizes may come from different elements, so a minimum of 80 lifts a preferred 50 to
    // 80.
    return preferred > min ? preferred : min;
}

float LayoutUtility::FlexibleSize(const RectTransform& rect, int axis) {
    if (axis == 0) {
        return LayoutProperty(
            rect, [](ILayoutElement& e) { return e.FlexibleWidth(); }, 0);
    }
    return LayoutProperty(
        rect, [](ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    const LayoutElement* element = rect.ElementOverride();
    return element && element->IgnoreLayout();
}

}  // namespace engine
