#pragma once

namespace engine {

// The arithmetic of a scroll view along one axis: how far the content lies outside the viewport,
// the rubber-band resistance past the ends, the spring that pulls it back, and the normalized
// position. Positions grow to the right and upwards; bounds are in the viewport's space.
class ScrollMath final {
public:
    struct Bounds {
        float min = 0;
        float max = 0;
        float Size() const { return max - min; }
    };

    // Content smaller than the viewport scrolls as if it were the viewport's size, placed by its
    // pivot, so that it rests where its pivot says instead of sliding freely.
    static Bounds FillViewport(Bounds content, float viewSize, float contentPivot);
    // The shift that would bring the content, moved by `delta`, back to cover the viewport;
    // zero when it already does.
    static float OutOfBounds(Bounds view, Bounds content, float delta);
    // How far a drag past the end actually moves the content: less and less the further it goes.
    static float RubberDelta(float overStretch, float viewSize);
    // A critically damped spring towards `target`; `velocity` is carried between frames.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                            float deltaTime);
    // 0 at the left or bottom end, 1 at the right or top end.
    static float Normalized(Bounds view, Bounds content);
    // How much the content must move so that Normalized() becomes `value`.
    static float ShiftForNormalized(Bounds view, Bounds content, float value);
};

}  // namespace engine
