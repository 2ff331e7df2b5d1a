/*
 * Turns linear progress into eased progress and looks curves up by name. Evaluate settles both
 * ends first and then picks one closed formula per curve, with the three bounce curves all built
 * from the OutBounce helper. The InOut curves use one formula below 0.5 and another from there on,
 * and the two meet at 0.5. Nothing is kept between calls except a constant name table, so a new
 * curve needs an enumerator, a case in Evaluate and a row in FromName.
 */
#include "engine/anim/Ease.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

namespace {

// Four parabolas of equal steepness, each shifted to its own centre and raised so that neighbours
// meet at 1. Since n is d squared, the first reaches 1 at t = 1/d. The second has its low point of
// 0.75 at 1.5/d and is back at 1 half a unit of 1/d to either side, because 0.5 squared is the
// missing 0.25. The third and fourth repeat this with 0.0625 and 0.015625 missing.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    using Mathf::Pi;
    // The ends are returned exactly because some formulas only come near them: InExpo would give
    // 2^-10, about 0.001, at 0. Clamping also keeps the circular curves from taking the root of a
    // negative number.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // This constant makes the back curves overshoot by about a tenth: InBack dips to roughly -0.1
    // near t = 0.42.
    constexpr float back = 1.70158f;
    // Each half of InOutBack is scaled down by two, so it needs a stronger pull to keep the same
    // overshoot of about a tenth.
    constexpr float backInOut = back * 1.525f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // The second half mirrors the first: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            return 1 - std::pow(1 - t, 5.0f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
        case Ease::InSine:
            return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine:
            return std::sin(t * Pi / 2);
        case Ease::InOutSine:
            return -(std::cos(Pi * t) - 1) / 2;
        case Ease::InExpo:
            return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2
                            : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
        case Ease::InBack:
            return (back + 1) * t * t * t - back * t * t;
        case Ease::OutBack:
            return 1 + (back + 1) * std::pow(t - 1, 3.0f) + back * std::pow(t - 1, 2.0f);
        case Ease::InOutBack:
            return t < 0.5f
                       ? (std::pow(2 * t, 2.0f) * ((backInOut + 1) * 2 * t - backInOut)) / 2
                       : (std::pow(2 * t - 2, 2.0f) * ((backInOut + 1) * (t * 2 - 2) + backInOut) +
                          2) /
                             2;
        case Ease::InElastic:
            // The swing doubles every 0.1 of progress and the sine repeats every 0.3. The offset
            // 10.75 puts the sine at -1 when t is 1, so the curve arrives at exactly 1.
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * Pi / 3));
        case Ease::OutElastic:
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * Pi / 3)) + 1;
        case Ease::InOutElastic:
            // Both halves share one sine with a period of 0.225. Its offset 11.125 makes it -1 at
            // t = 0.5, where either formula gives 0.5.
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) *
                                std::sin((20 * t - 11.125f) * (2 * Pi / 4.5f))) /
                                  2
                            : (std::pow(2.0f, -20 * t + 10) *
                               std::sin((20 * t - 11.125f) * (2 * Pi / 4.5f))) /
                                      2 +
                                  1;
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half replays the bounce at double speed and half height: t = 0.25 gives (1 -
            // OutBounce(0.5)) / 2, about 0.117.
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that is none of the enumerators, which is then treated as linear.
    return t;
}

std::optional<Ease> Easing::FromName(std::string_view name) {
    static const std::pair<std::string_view, Ease> names[] = {
        {"linear", Ease::Linear},          {"inQuad", Ease::InQuad},
        {"outQuad", Ease::OutQuad},        {"inOutQuad", Ease::InOutQuad},
        {"inCubic", Ease::InCubic},        {"outCubic", Ease::OutCubic},
        {"inOutCubic", Ease::InOutCubic},  {"inQuart", Ease::InQuart},
        {"outQuart", Ease::OutQuart},      {"inOutQuart", Ease::InOutQuart},
        {"inQuint", Ease::InQuint},        {"outQuint", Ease::OutQuint},
        {"inOutQuint", Ease::InOutQuint},  {"inSine", Ease::InSine},
        {"outSine", Ease::OutSine},        {"inOutSine", Ease::InOutSine},
        {"inExpo", Ease::InExpo},          {"outExpo", Ease::OutExpo},
        {"inOutExpo", Ease::InOutExpo},    {"inCirc", Ease::InCirc},
        {"outCirc", Ease::OutCirc},        {"inOutCirc", Ease::InOutCirc},
        {"inBack", Ease::InBack},          {"outBack", Ease::OutBack},
        {"inOutBack", Ease::InOutBack},    {"inElastic", Ease::InElastic},
        {"outElastic", Ease::OutElastic},  {"inOutElastic", Ease::InOutElastic},
        {"inBounce", Ease::InBounce},      {"outBounce", Ease::OutBounce},
        {"inOutBounce", Ease::InOutBounce}};
    for (const auto& [text, ease] : names) {
        // The match is exact and case-sensitive: "inQuad" is found, "InQuad" is not.
        if (text == name) return ease;
    }
    return std::nullopt;
}

}  // namespace engine
