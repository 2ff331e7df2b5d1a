/*
 * Builds 2D transforms from translation, rotation and scale, and reads those parts back or inverts
 * the whole.
 */
#include "engine/core/Affine2.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

Affine2 Affine2::FromTRS(Vector2 translation, float rotationDegrees, Vector2 scale) {
    float cosine = 1;
    float sine = 0;
    // Skipping the trigonometry keeps unrotated transforms exact.
    if (rotationDegrees != 0) {
        const float radians = rotationDegrees * Mathf::Deg2Rad;
        cosine = std::cos(radians);
        sine = std::sin(radians);
    }
    return {cosine * scale.x, sine * scale.x, -sine * scale.y,
            cosine * scale.y, translation.x,  translation.y};
}

float Affine2::RotationDegrees() const { return std::atan2(b, a) * Mathf::Rad2Deg; }

Vector2 Affine2::LossyScale() const {
    const float sx = std::sqrt(a * a + b * b);
    const float sy = std::sqrt(c * c + d * d);
    // A mirror is always attributed to x, so a scale of (1, -1) reads back as (-1, 1).
    return {Determinant() < 0 ? -sx : sx, sy};
}

Affine2 Affine2::Inverse() const {
    const float det = Determinant();
    if (std::fabs(det) < 1e-20f) return Identity();
    const float inv = 1.0f / det;
    const float ia = d * inv;
    const float ib = -b * inv;
    const float ic = -c * inv;
    const float id = a * inv;
    // The inverse must undo the translation first, so its own translation is the negated one
    // passed through the inverted matrix.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace engine
