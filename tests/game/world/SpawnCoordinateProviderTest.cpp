/*
 * Checks that spawn points fall inside an area bounded by two heights and by a left and a right
 * curve, and that they spread over the whole of it. One test sets the area in code and also covers
 * the missing random source and repeatable seeds. The other loads the same kind of area from a
 * JSON template through a headless app, then loads a broken template and reads the error. Both use
 * the same helper, which draws 4000 points.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/app/App.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateError.h"
#include "game/app/GameComponents.h"
#include "game/world/SpawnCoordinateProvider.h"
#include "support/HeadlessApp.h"
#include "support/TempResources.h"

namespace game {
namespace {

// Draws many points and checks each lies between the curves at its height, and that together
// they reach every edge of the area.
void ExpectPointsFillTheArea(SpawnCoordinateProvider& area, MinMaxFloat heights,
                             const engine::AnimationCurve& left,
                             const engine::AnimationCurve& right) {
    // The extremes start at the opposite ends of the 0 to 1 range, so the first point replaces
    // them.
    float lowest = 1;
    float highest = 0;
    float leftmost = 1;
    float rightmost = 0;
    for (int i = 0; i < 4000; ++i) {
        const RelativeScreenPosition point = area.GetSpawnCoordinate();
        ASSERT_GE(point.y, heights.Min);
        ASSERT_LE(point.y, heights.Max);
        const float from = left.Evaluate(point.y);
        const float to = right.Evaluate(point.y);
        // The curves are evaluated again here, so x gets a small margin for float rounding; the
        // heights are compared exactly.
        ASSERT_GE(point.x, from - 1e-6f) << "at height " << point.y;
        ASSERT_LE(point.x, to + 1e-6f) << "at height " << point.y;
        // Puts x on a 0 to 1 scale between the curves at this height, so that rows of different
        // width compare. With curves from 0.1 to 0.9, x = 0.3 gives 0.25; with 0.3 to 0.7 it gives
        // 0. The right curve must lie above the left one.
        const float across = (point.x - from) / (to - from);
        lowest = std::min(lowest, point.y);
        highest = std::max(highest, point.y);
        leftmost = std::min(leftmost, across);
        rightmost = std::max(rightmost, across);
    }
    const float band = heights.Max - heights.Min;
    // The draws must come within 2% of both ends: for heights 0.2 to 0.6 that means below 0.208
    // and above 0.592.
    EXPECT_LT(lowest, heights.Min + 0.02f * band);
    EXPECT_GT(highest, heights.Max - 0.02f * band);
    EXPECT_LT(leftmost, 0.02f);
    EXPECT_GT(rightmost, 0.98f);
}

TEST(SpawnCoordinateProviderTest, PointsFillTheBandBetweenTheCurvesAndFollowTheSeed) {
    engine::Time time;
    engine::Scene scene(time);
    auto& area = scene.CreateNode("Spawn Area").AddComponent<SpawnCoordinateProvider>();
    const MinMaxFloat heights{0.2f, 0.6f};
    const auto left = engine::AnimationCurve::Linear(0.2f, 0.1f, 0.6f, 0.3f);
    const auto right = engine::AnimationCurve::Linear(0.2f, 0.9f, 0.6f, 0.7f);
    area.SetArea(heights, left, right);

    EXPECT_THROW(area.GetSpawnCoordinate(), std::logic_error) << "no random source yet";

    Random random(42);
    area.Init(random);
    ExpectPointsFillTheArea(area, heights, left, right);

    // Two generators with one seed, because a draw moves a generator on.
    Random first(7);
    Random second(7);
    area.Init(first);
    const RelativeScreenPosition a = area.GetSpawnCoordinate();
    area.Init(second);
    EXPECT_EQ(area.GetSpawnCoordinate(), a);
}

TEST(SpawnCoordinateProviderTest, TheAreaIsAuthoredInTemplatesAndBrokenValuesAreNamed) {
    engine::AppOptions options = testing_support::HeadlessOptions();
    options.resources = testing_support::MakeResources({
        {"Area.json",
         R"({"root": {"name": "Area", "components": [{"type": "SpawnCoordinateProvider",
            "yLimits": {"Min": 0.3, "Max": 0.5},
            "leftLimitCurve": {"keys": [[0.3, 0.2], [0.5, 0.4]], "mode": "linear"},
            "rightLimitCurve": [[0.3, 0.8], [0.5, 0.6]]}]}})"},
        {"BrokenArea.json",
         R"({"root": {"name": "Area", "components": [{"type": "SpawnCoordinateProvider",
            "yLimits": {"Min": 0.3}, "leftLimitCurve": {"keys": []}}]}})"},
    });
    engine::App app(options);
    // Registration has to come before Instantiate, which finds the component by the type name in
    // the template.
    RegisterGameComponents(app.Components(), LaunchOptions{});

    auto& area = app.GetScene().Instantiate<SpawnCoordinateProvider>(
        app.GetResources().LoadTemplate("Area"));
    Random random(3);
    area.Init(random);
    // The right curve is written as a bare list without a mode, so the expected curve is read from
    // the same list by FromJson.
    ExpectPointsFillTheArea(area, {0.3f, 0.5f},
                            engine::AnimationCurve::Linear(0.3f, 0.2f, 0.5f, 0.4f),
                            engine::AnimationCurve::FromJson(
                                nlohmann::json::parse("[[0.3, 0.8], [0.5, 0.6]]"), "right"));

    try {
        // The limits lack Max and the left curve has no keys. One error has to name both, so
        // reading cannot stop at the first bad value.
        app.GetScene().Instantiate(app.GetResources().LoadTemplate("BrokenArea"));
        FAIL() << "a broken spawn area was accepted";
    } catch (const engine::TemplateError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("yLimits"), std::string::npos) << message;
        EXPECT_NE(message.find("leftLimitCurve"), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace game
