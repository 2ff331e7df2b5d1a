#pragma once

#include "engine/core/Vector2.h"

namespace engine {

// A 2D affine transform (rotation, scale, shear, translation) as the matrix
// | a c tx |
// | b d ty |
// applied to column vectors. Composes node transforms from local to world.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine2 Identity() { return {}; }
    // Scale first, then rotate (degrees, counter-clockwise), then translate.
    static Affine2 FromTRS(Vector2 translation, float rotationDegrees, Vector2 scale);

    constexpr Vector2 TransformPoint(Vector2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    constexpr Vector2 TransformVector(Vector2 v) const {
        return {a * v.x + c * v.y, b * v.x + d * v.y};
    }
    constexpr Vector2 Translation() const { return {tx, ty}; }
    // Rotation of the x axis, degrees counter-clockwise.
    float RotationDegrees() const;
    // Lengths of the transformed axes; x negative when the transform mirrors.
    Vector2 LossyScale() const;
    constexpr float Determinant() const { return a * d - b * c; }
    // The inverse; the identity when the transform is singular (a zero scale).
    Affine2 Inverse() const;

    // this * other: apply `other` first, then this.
    friend constexpr Affine2 operator*(const Affine2& m, const Affine2& n) {
        return {m.a * n.a + m.c * n.b,          m.b * n.a + m.d * n.b,
                m.a * n.c + m.c * n.d,          m.b * n.c + m.d * n.d,
                m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
    }
};

}  // namespace engine
