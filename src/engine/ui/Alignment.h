#pragma once

namespace engine {

// Where content sits inside a rectangle: text in its label, children in a layout group.
// The values are stored in templates and layout settings, so their order is fixed.
enum class Alignment {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// 0 for left, 0.5 for centre, 1 for right.
inline float HorizontalFraction(Alignment alignment) {
    return static_cast<int>(alignment) % 3 * 0.5f;
}

// 0 for upper, 0.5 for middle, 1 for lower (measured downwards from the top).
inline float VerticalFraction(Alignment alignment) {
    return static_cast<int>(alignment) / 3 * 0.5f;
}

}  // namespace engine
