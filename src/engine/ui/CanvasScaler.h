#pragma once

#include "engine/core/Vector2.h"
#include "engine/scene/Node.h"

namespace engine {

// Scales a root canvas so that a layout authored for the reference resolution fits any screen:
// `match` 0 keeps the reference width, 1 the reference height, values between blend the two
// on a logarithmic scale (so 0.5 treats 9:16, 9:19.5 and 3:4 screens evenly).
class CanvasScaler final : public Component {
public:
    Vector2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vector2 value) { referenceResolution = value; }
    float MatchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(float value);

    // Canvas units per screen pixel inverted: how many pixels one canvas unit takes.
    float ScaleFactorFor(Vector2 screenPixels) const;
    static float ScaleFactor(Vector2 screenPixels, Vector2 reference, float match);

    void BindProperties(PropertyBinder& binder) override;

private:
    Vector2 referenceResolution{1080, 1920};
    float match = 0.5f;
};

}  // namespace engine
