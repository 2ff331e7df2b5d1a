#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

// A value over time through keyframes, evaluated with cubic Hermite segments (each key's in
// and out tangents), linearly, or as steps. Before the first and after the last key it holds
// the end values, or repeats (loop, ping-pong). Read from JSON as
//   [[time, value], ...]                                       smooth (automatic tangents)
//   {"keys": [[t, v], ...] or [{"time", "value", "inTangent", "outTangent"}, ...],
//    "mode": "smooth" | "linear" | "constant", "wrap": "clamp" | "loop" | "pingPong"}
class AnimationCurve final {
public:
    struct Keyframe {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };
    enum class Mode { Smooth, Linear, Constant };
    enum class Wrap { Clamp, Loop, PingPong };

    AnimationCurve() = default;
    // Keys in time order; tangents as given.
    explicit AnimationCurve(std::vector<Keyframe> keys, Wrap wrap = Wrap::Clamp);
    static AnimationCurve Constant(float value);
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    // Slow in and out between two keys (flat tangents).
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime,
                                    float endValue);
    // Throws std::invalid_argument naming `where` and the fault.
    static AnimationCurve FromJson(const nlohmann::json& json, const std::string& where);

    // 0 for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return keys; }
    // Time of the last key.
    float Duration() const { return keys.empty() ? 0.0f : keys.back().time; }

private:
    float Wrapped(float time) const;

    std::vector<Keyframe> keys;
    Mode mode = Mode::Smooth;
    Wrap wrap = Wrap::Clamp;
};

}  // namespace engine
