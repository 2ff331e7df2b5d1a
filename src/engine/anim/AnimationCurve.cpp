/*
 * Turns a list of keyframes into a value for any time. Curves with keys are built through one
 * constructor that sorts them by time, and reading from JSON then works out tangents on the sorted
 * keys. Evaluation first maps the time into the range of the keys, then finds the two keys around
 * it by binary search and blends them, so it depends on that order. Evaluating changes nothing in
 * the curve.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Mathf.h"

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keyframes, Wrap wrapMode)
    : keys(std::move(keyframes)), wrap(wrapMode) {
    // The sort is stable, so keys with the same time keep their given order and can form a jump:
    // with values 0 and then 5 both at time 1, the curve runs up to 0 and gives 5 from time 1 on.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

// With a single key Evaluate returns its value without looking at the time.
AnimationCurve AnimationCurve::Constant(float value) { return AnimationCurve({{0, value, 0, 0}}); }

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime,
                                      float endValue) {
    // With both tangents equal to the slope the cubic becomes a straight line: from (0, 0) to (2,
    // 10) the slope is 5 and time 1 gives 5. Equal times would divide by zero, so they get slope
    // 0.
    const float slope =
        endTime != startTime ? (endValue - startValue) / (endTime - startTime) : 0.0f;
    return AnimationCurve(
        {{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime,
                                         float endValue) {
    // From 0 to 1 over one second, a quarter of the way in gives about 0.16 instead of 0.25.
    return AnimationCurve({{startTime, startValue, 0, 0}, {endTime, endValue, 0, 0}});
}

AnimationCurve AnimationCurve::FromJson(const nlohmann::json& json, const std::string& where) {
    // Leaves by throwing, so the code after a failed check can rely on what was checked.
    auto fail = [&](const std::string& problem) {
        throw std::invalid_argument(where + ": " + problem);
    };
    // Points at the bare array or at the object's "keys", so both forms share the loop below; a
    // bare array keeps smooth and clamp.
    const nlohmann::json* list = &json;
    Mode mode = Mode::Smooth;
    Wrap wrap = Wrap::Clamp;
    if (json.is_object()) {
        if (!json.contains("keys")) fail("a curve needs \"keys\"");
        list = &json["keys"];
        const std::string modeName = json.value("mode", std::string("smooth"));
        if (modeName == "smooth")
            mode = Mode::Smooth;
        else if (modeName == "linear")
            mode = Mode::Linear;
        else if (modeName == "constant")
            mode = Mode::Constant;
        else
            fail("unknown curve mode \"" + modeName + "\"");
        const std::string wrapName = json.value("wrap", std::string("clamp"));
        if (wrapName == "clamp")
            wrap = Wrap::Clamp;
        else if (wrapName == "loop")
            wrap = Wrap::Loop;
        else if (wrapName == "pingPong")
            wrap = Wrap::PingPong;
        else
            fail("unknown curve wrap \"" + wrapName + "\"");
    }
    if (!list->is_array() || list->empty()) fail("a curve needs a list of keys");
    std::vector<Keyframe> keys;
    bool explicitTangents = false;
    for (const auto& key : *list) {
        if (key.is_array() && key.size() == 2 && key[0].is_number() && key[1].is_number()) {
            keys.push_back({key[0].get<float>(), key[1].get<float>(), 0, 0});
        } else if (key.is_object() && key.contains("time") && key.contains("value")) {
            Keyframe keyframe{key["time"].get<float>(), key["value"].get<float>(), 0, 0};
            // Either name is accepted; if a key has both, the short one is read last and wins.
            for (const char* name : {"inTangent", "in"}) {
                if (key.contains(name)) {
                    keyframe.inTangent = key[name].get<float>();
                    // One given tangent anywhere turns the automatic ones off for the whole curve,
                    // and keys without their own keep 0.
                    explicitTangents = true;
                }
            }
            for (const char* name : {"outTangent", "out"}) {
                if (key.contains(name)) {
                    keyframe.outTangent = key[name].get<float>();
                    explicitTangents = true;
                }
            }
            keys.push_back(keyframe);
        } else {
            fail("a key is [time, value] or {\"time\", \"value\", ...}, got " + key.dump());
        }
    }
    // The constructor sorts first, because the tangents below are worked out from neighbours in
    // time.
    AnimationCurve curve(std::move(keys), wrap);
    curve.mode = mode;
    std::vector<Keyframe>& sorted = curve.keys;
    if (mode == Mode::Linear) {
        // Both ends of a segment get its slope, replacing tangents given in the JSON, so the cubic
        // in Evaluate draws straight lines without a case of its own.
        for (std::size_t i = 0; i + 1 < sorted.size(); ++i) {
            const float dt = sorted[i + 1].time - sorted[i].time;
            const float slope = dt > 0 ? (sorted[i + 1].value - sorted[i].value) / dt : 0.0f;
            sorted[i].outTangent = slope;
            sorted[i + 1].inTangent = slope;
        }
    } else if (mode == Mode::Smooth && !explicitTangents) {
        // Catmull-Rom tangents inside, flat at both ends.
        for (std::size_t i = 1; i + 1 < sorted.size(); ++i) {
            // The slope runs from the key before to the key after: for (0, 0), (1, 2), (4, 8) the
            // middle key gets 8 / 4 = 2.
            const float dt = sorted[i + 1].time - sorted[i - 1].time;
            const float tangent = dt > 0 ? (sorted[i + 1].value - sorted[i - 1].value) / dt : 0.0f;
            sorted[i].inTangent = sorted[i].outTangent = tangent;
        }
    }
    return curve;
}

// Needs at least one key. With keys from time 1 to 3, time 3.5 becomes 1.5 when looping, 2.5 when
// going back and forth, and 3 when clamped.
float AnimationCurve::Wrapped(float time) const {
    const float start = keys.front().time;
    const float length = keys.back().time - start;
    // Keys that all share one time leave no range to repeat over.
    if (length <= 0) return start;
    switch (wrap) {
        case Wrap::Loop:
            return start + Mathf::Repeat(time - start, length);
        case Wrap::PingPong:
            return start + Mathf::PingPong(time - start, length);
        case Wrap::Clamp:
            break;
    }
    return std::clamp(time, start, keys.back().time);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (keys.size() == 1) return keys.front().value;
    const float t = Wrapped(time);
    // Finds the first key strictly later than t, so a key exactly at t already starts its own
    // segment; in constant mode a step therefore takes effect at its key's time.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), t,
                         [](float value, const Keyframe& key) { return value < key.time; });
    if (next == keys.begin()) return keys.front().value;
    // Reached when t is the time of the last key; past this check both next and the key before it
    // exist.
    if (next == keys.end()) return keys.back().value;
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    if (mode == Mode::Constant) return a.value;
    const float s = (t - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Hermite weights for s from 0 to 1. Tangents are slopes per unit of time, so they are
    // multiplied by dt. Halfway the weights are 0.5, 0.125, 0.5 and -0.125.
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
