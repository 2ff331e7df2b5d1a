/*
 * Plain two-component float arithmetic, with lengths, products and stepping built on the same few
 * operators. Operations return new values, except the compound assignments, which change the
 * vector in place.
 */
#pragma once

#include <cmath>

namespace engine {

// A point or direction in the plane: world units in the scene, pixels on the screen.
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }

    float Length() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root, which is enough for comparing lengths: 3, 4 gives 25 against a
    // squared limit.
    constexpr float SqrLength() const { return x * x + y * y; }
    // The vector scaled to length 1; zero stays zero.
    Vector2 Normalized() const {
        const float length = Length();
        // The threshold keeps near-zero lengths out of the division. (3, 4) has length 5 and gives
        // (0.6, 0.8).
        return length > 1e-12f ? Vector2{x / length, y / length} : Vector2{};
    }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // Positive when b lies counter-clockwise from a with y up: (1, 0) and (0, 1) give 1, swapped
    // they give -1.
    static constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
    // t is not clamped, so values outside 0..1 go beyond the ends: from (0, 0) to (10, 0), t = 1.5
    // gives (15, 0).
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Moves `current` towards `target` by at most `maxDistance`, never past it.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
        const Vector2 delta = target - current;
        const float distance = delta.Length();
        // Returning target itself makes the arrival exact, free of rounding. The second test keeps
        // a zero distance out of the division even when maxDistance is negative.
        if (distance <= maxDistance || distance <= 1e-12f) return target;
        // From (0, 0) to (3, 4) with maxDistance 2, the distance is 5 and the factor 0.4, giving
        // (1.2, 1.6).
        return current + delta * (maxDistance / distance);
    }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    // Component-wise product.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Exact comparison of both components, with no tolerance for rounding.
    friend constexpr bool operator==(Vector2 a, Vector2 b) = default;
};

}  // namespace engine
