#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The standard easing curves (Robert Penner's), mapping progress 0..1 to an eased 0..1 (Back
// and Elastic overshoot).
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Evaluates and names the easing curves.
class Easing final {
public:
    static float Evaluate(Ease ease, float t);
    // "outBack", "inOutSine", "linear", ... or nothing for an unknown name.
    static std::optional<Ease> FromName(std::string_view name);
};

}  // namespace engine
