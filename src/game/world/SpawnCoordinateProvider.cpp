/*
 * Draws spawn points by narrowing the authored limits to the free area and picking at random
 * within what is left. The height is settled first, because the left and right curves are
 * evaluated at it. A random source must be handed in before the first draw, and the limits are
 * whatever SetArea or BindProperties wrote last.
 */
#include "game/world/SpawnCoordinateProvider.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>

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
    const bool limited = freeArea.width > 0 && freeArea.height > 0;
    // Where the authored band and the free area do not meet, the free area's nearest edge.
    const auto within = [](float low, float high, float areaLow, float areaHigh) {
        // With a band of 0.2 to 0.4 and a free area from 0.5 to 0.9, both ends clamp to 0.5, so
        // the draw can give only 0.5.
        const float from = std::clamp(low, areaLow, areaHigh);
        const float to = std::clamp(high, areaLow, areaHigh);
        return std::pair{std::min(from, to), std::max(from, to)};
    };
    const auto [bottom, top] = limited
                                   ? within(yLimits.Min, yLimits.Max, freeArea.y, freeArea.YMax())
                                   : std::pair{yLimits.Min, yLimits.Max};
    const float y = random->Range(bottom, top);
    const auto [left, right] =
        limited ? within(leftLimitCurve.Evaluate(y), rightLimitCurve.Evaluate(y), freeArea.x,
                         freeArea.XMax())
                : std::pair{leftLimitCurve.Evaluate(y), rightLimitCurve.Evaluate(y)};
    // Interpolating works whichever limit is larger: left 0.8, right 0.2 and a draw of 0.25 give
    // 0.65.
    const float x = left + (right - left) * random->Range(0.0f, 1.0f);
    return {x, y};
}

void SpawnCoordinateProvider::BindProperties(engine::PropertyBinder& binder) {
    if (binder.Has("yLimits")) {
        nlohmann::json limits;
        binder.Json("yLimits", limits);
        // The object test comes first, because indexing another kind of JSON value by key throws.
        // A malformed value is reported and the earlier limits stay.
        if (limits.is_object() && limits.contains("Min") && limits.contains("Max") &&
            limits["Min"].is_number() && limits["Max"].is_number()) {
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
            // When FromJson throws, the assignment does not happen: the earlier curve stays and
            // binding goes on.
            curve = engine::AnimationCurve::FromJson(authored, binder.Describe(key));
        } catch (const std::invalid_argument& error) {
            binder.Problem(error.what());
        }
    };
    bindCurve("leftLimitCurve", leftLimitCurve);
    bindCurve("rightLimitCurve", rightLimitCurve);
}

}  // namespace game
