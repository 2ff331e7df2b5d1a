/*
 * Draws random points inside an area that has its own left and right edge at each height. A height
 * is drawn first, then both limit curves are read at that height and x is placed between the
 * results. The area comes from SetArea or BindProperties, while the random source is borrowed
 * through Init and has to outlive the draws.
 */
#include "game/world/SpawnCoordinateProvider.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/scene/PropertyBinder.h"

namespace game {

void SpawnCoordinateProvider::Init(Random& randomSource) { random = &randomSource; }

void SpawnCoordinateProvider::SetArea(MinMaxFloat heightLimits, engine::AnimationCurve leftLimits,
                                      engine::AnimationCurve rightLimits) {
    yLimits = heightLimits;
    leftLimitCurve = std::move(leftLimits);
    rightLimitCurve = std::move(rightLimits);
}

RelativeScreenPosition SpawnCoordinateProvider::GetSpawnCoordinate() {
    if (random == nullptr) throw std::logic_error("SpawnCoordinateProvider has no random source");
    const float y = random->Range(yLimits.Min, yLimits.Max);
    const float left = leftLimitCurve.Evaluate(y);
    const float right = rightLimitCurve.Evaluate(y);
    // With limits 0.2 and 0.6 at this height, a draw of 0.25 gives 0.2 + 0.4 * 0.25 = 0.3.
    const float x = left + (right - left) * random->Range(0.0f, 1.0f);
    return {x, y};
}

void SpawnCoordinateProvider::BindProperties(engine::PropertyBinder& binder) {
    if (binder.Has("yLimits")) {
        nlohmann::json limits;
        binder.Json("yLimits", limits);
        if (limits.is_object() && limits.contains("Min") && limits.contains("Max") &&
            limits["Min"].is_number() && limits["Max"].is_number()) {
            // Limits are replaced as a pair; if either number is missing or not numeric, the
            // previous pair stays and the problem is reported.
            yLimits = {limits["Min"].get<float>(), limits["Max"].get<float>()};
        } else {
            binder.Problem(binder.Describe("yLimits") +
                           ": expected {\"Min\": number, \"Max\": number}");
        }
    }
    const auto bindCurve = [&binder](const char* key, engine::AnimationCurve& curve) {
        if (!binder.Has(key)) return;
        nlohmann::json authored;
        binder.Json(key, authored);
        try {
            // When FromJson throws, the assignment does not happen, so the curve keeps its former
            // value.
            curve = engine::AnimationCurve::FromJson(authored, binder.Describe(key));
        } catch (const std::invalid_argument& error) {
            binder.Problem(error.what());
        }
    };
    bindCurve("leftLimitCurve", leftLimitCurve);
    bindCurve("rightLimitCurve", rightLimitCurve);
}

}  // namespace game
