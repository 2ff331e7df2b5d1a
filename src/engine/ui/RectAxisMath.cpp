/*
 * Converts between anchors, pivot, position and size delta on one axis, without state. The edge
 * setters go through OffsetMin and OffsetMax, so the pivot must be final before an edge is set.
 */
#include "engine/ui/RectAxisMath.h"

namespace engine {

float RectAxisMath::Size(const Axis& axis, float parentSize) {
    return (axis.anchorMax - axis.anchorMin) * parentSize + axis.sizeDelta;
}

float RectAxisMath::PivotPosition(const Axis& axis, float parentMin, float parentSize) {
    const float reference = axis.anchorMin + (axis.anchorMax - axis.anchorMin) * axis.pivot;
    return parentMin + reference * parentSize + axis.anchoredPosition;
}

float RectAxisMath::OffsetMin(const Axis& axis) {
    return axis.anchoredPosition - axis.sizeDelta * axis.pivot;
}

float RectAxisMath::OffsetMax(const Axis& axis) {
    return axis.anchoredPosition + axis.sizeDelta * (1 - axis.pivot);
}

// With pivot 0.5, position 0 and delta 100 the lower offset is -50. Setting -30 gives delta 80 and
// position 10, and the upper offset stays 50.
void RectAxisMath::SetOffsetMin(Axis& axis, float offset) {
    const float change = offset - OffsetMin(axis);
    axis.sizeDelta -= change;
    axis.anchoredPosition += change * (1 - axis.pivot);
}

void RectAxisMath::SetOffsetMax(Axis& axis, float offset) {
    const float change = offset - OffsetMax(axis);
    axis.sizeDelta += change;
    axis.anchoredPosition += change * axis.pivot;
}

void RectAxisMath::SetSizeWithCurrentAnchors(Axis& axis, float size, float parentSize) {
    axis.sizeDelta = size - (axis.anchorMax - axis.anchorMin) * parentSize;
}

void RectAxisMath::SetInsetAndSizeFromParentEdge(Axis& axis, bool fromEnd, float inset,
                                                 float size) {
    const float edge = fromEnd ? 1.0f : 0.0f;
    axis.anchorMin = axis.anchorMax = edge;
    axis.sizeDelta = size;
    // The position is the pivot's, so the pivot's share of the size is added to the inset. From
    // the end, inset 10, size 40 and pivot 0.5 give -30.
    axis.anchoredPosition = fromEnd ? -inset - size * (1 - axis.pivot) : inset + size * axis.pivot;
}

}  // namespace engine
