#pragma once

#include <algorithm>
#include <cmath>

// Small numeric helpers shared by transforms, tweens, curves and particles.
namespace engine::Mathf {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;

constexpr float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// Where v lies between a and b, 0..1 (0 when a equals b).
constexpr float InverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
inline bool Approximately(float a, float b, float epsilon = 1e-5f) {
    return std::fabs(a - b) <= epsilon * std::max({1.0f, std::fabs(a), std::fabs(b)});
}
// t wrapped into [0, length).
inline float Repeat(float t, float length) {
    if (length <= 0) return 0;
    return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// t bounced back and forth in [0, length].
inline float PingPong(float t, float length) {
    if (length <= 0) return 0;
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

}  // namespace engine::Mathf
