/*
 * Stateless helpers for one scroll axis, which treat the viewport and the content as intervals in
 * the same space. A positive shift moves the content right or up.
 */
#include "engine/ui/ScrollMath.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScrollMath::Bounds ScrollMath::FillViewport(Bounds content, float viewSize, float contentPivot) {
    const float excess = viewSize - content.Size();
    if (excess <= 0) return content;
    // The pivot point stays where it is while the interval grows around it: content 0..50 with
    // pivot 0.5 in a view of 100 becomes -25..75.
    const float pivotPosition = content.min + content.Size() * contentPivot;
    return {pivotPosition - viewSize * contentPivot, pivotPosition + viewSize * (1 - contentPivot)};
}

float ScrollMath::OutOfBounds(Bounds view, Bounds content, float delta) {
    const float minShift = view.min - (content.min + delta);
    const float maxShift = view.max - (content.max + delta);
    // A negative shift means a gap at the low end, a positive one a gap at the high end; the
    // tolerance ignores rounding noise.
    if (minShift < -0.001f) return minShift;
    if (maxShift > 0.001f) return maxShift;
    return 0;
}

float ScrollMath::RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // Approaches viewSize without reaching it: 100 past the end of a view of 100 gives about 35.5.
    const float magnitude = (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize;
    return overStretch < 0 ? -magnitude : magnitude;
}

float ScrollMath::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                             float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x), which keeps the spring stable over long frames.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = deltaTime > 0 ? (result - target) / deltaTime : 0;
    }
    return result;
}

float ScrollMath::Normalized(Bounds view, Bounds content) {
    const float hidden = content.Size() - view.Size();
    if (std::abs(hidden) < 0.0001f) return view.min > content.min ? 1.0f : 0.0f;
    return (view.min - content.min) / hidden;
}

float ScrollMath::ShiftForNormalized(Bounds view, Bounds content, float value) {
    const float hidden = content.Size() - view.Size();
    const float wantedMin = view.min - value * hidden;
    return wantedMin - content.min;
}

}  // namespace engine
