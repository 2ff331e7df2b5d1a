#pragma once

namespace engine {

// The anchor arithmetic of a UI rectangle along one axis (x or y), the same on both, kept apart
// from the scene so that it can be checked by hand. The parent's rectangle runs from
// `parentMin` to `parentMin + parentSize` in the parent's own space; anchors are fractions of
// it, the pivot a fraction of the child's own size, and positions grow right and upwards.
class RectAxisMath final {
public:
    struct Axis {
        float anchorMin = 0.5f;
        float anchorMax = 0.5f;
        float pivot = 0.5f;
        float anchoredPosition = 0;
        float sizeDelta = 100;
    };

    // The child's size: the anchored span of the parent plus the size delta.
    static float Size(const Axis& axis, float parentSize);
    // Where the child's pivot lies in the parent's space.
    static float PivotPosition(const Axis& axis, float parentMin, float parentSize);
    // The child's lower (left or bottom) edge relative to its lower anchor.
    static float OffsetMin(const Axis& axis);
    // The child's upper (right or top) edge relative to its upper anchor.
    static float OffsetMax(const Axis& axis);
    // Move one edge and keep the other where it is.
    static void SetOffsetMin(Axis& axis, float offset);
    static void SetOffsetMax(Axis& axis, float offset);
    // Resize around the pivot to exactly `size`, keeping the anchors.
    static void SetSizeWithCurrentAnchors(Axis& axis, float size, float parentSize);
    // Pin the child to one edge of its parent (`fromEnd` for right or top) at `inset` from it.
    static void SetInsetAndSizeFromParentEdge(Axis& axis, bool fromEnd, float inset, float size);
};

}  // namespace engine
