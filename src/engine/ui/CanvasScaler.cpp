/*
 * Turns a screen size into pixels per canvas unit, falling back to 1 for empty sizes.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/PropertyBinder.h"

namespace engine {

void CanvasScaler::SetMatchWidthOrHeight(float value) { match = std::clamp(value, 0.0f, 1.0f); }

float CanvasScaler::ScaleFactorFor(Vector2 screenPixels) const {
    return ScaleFactor(screenPixels, referenceResolution, match);
}

float CanvasScaler::ScaleFactor(Vector2 screenPixels, Vector2 reference, float match) {
    if (screenPixels.x <= 0 || screenPixels.y <= 0 || reference.x <= 0 || reference.y <= 0) {
        return 1;
    }
    // Blending logarithms gives a weighted geometric mean: 2160 by 1920 against 1080 by 1920 has
    // ratios 2 and 1, so match 0.5 yields about 1.41, not 1.5.
    const float logWidth = std::log2(screenPixels.x / reference.x);
    const float logHeight = std::log2(screenPixels.y / reference.y);
    return std::exp2(logWidth + (logHeight - logWidth) * std::clamp(match, 0.0f, 1.0f));
}

void CanvasScaler::BindProperties(PropertyBinder& binder) {
    binder.Value("referenceResolution", referenceResolution);
    binder.Value("matchWidthOrHeight", match);
    // Clamps the value that binding wrote straight into the field.
    SetMatchWidthOrHeight(match);
}

}  // namespace engine
