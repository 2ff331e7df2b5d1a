/*
 * Checks curve values at, between and beyond the keys, for curves read from JSON and curves built
 * in code, and that malformed JSON throws.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/anim/AnimationCurve.h"

namespace {

using engine::AnimationCurve;

TEST(AnimationCurveTest, EvaluatesBetweenAndBeyondItsKeys) {
    struct Case {
        const char* json;
        float time;
        float value;
    };
    // Linear from 0 to 10 over 2 seconds gives 2.5 at 0.5, and times outside the keys take the end
    // values. Smooth keys with flat ends follow 3t² - 2t³: 0.1875 - 0.03125 = 0.15625 at 0.25. At
    // 1.25 a loop reads time 0.25, ping-pong 0.75. Tangents of 1 at both ends make a straight
    // line.
    const Case cases[] = {
        {R"({"keys": [[0, 0], [2, 10]], "mode": "linear"})", 0.5f, 2.5f},
        {R"({"keys": [[0, 0], [2, 10]], "mode": "linear"})", -1, 0},
        {R"({"keys": [[0, 0], [2, 10]], "mode": "linear"})", 5, 10},
        {R"([[0, 0], [1, 1]])", 0.5f, 0.5f},       // smooth, flat ends: symmetric
        {R"([[0, 0], [1, 1]])", 0.25f, 0.15625f},  // slow start
        {R"([[0, 0], [1, 2], [2, 0]])", 1, 2},     // passes through its keys
        {R"({"keys": [[0, 1], [1, 5]], "mode": "constant"})", 0.99f, 1},
        {R"({"keys": [[0, 0], [1, 10]], "mode": "linear", "wrap": "loop"})", 1.25f, 2.5f},
        {R"({"keys": [[0, 0], [1, 10]], "mode": "linear", "wrap": "pingPong"})", 1.25f, 7.5f},
        {R"({"keys": [{"time": 0, "value": 0, "outTangent": 1}, {"time": 1, "value": 1, "inTangent": 1}]})",
         0.3f, 0.3f},
    };
    for (const Case& c : cases) {
        const AnimationCurve curve =
            AnimationCurve::FromJson(nlohmann::json::parse(c.json), "test");
        EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-4f) << c.json << " at " << c.time;
    }
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 0, 4, 8).Evaluate(1), 2);
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(3).Evaluate(100), 3);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1), 0);
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.5f), 0.5f);
}

TEST(AnimationCurveTest, RefusesMalformedCurves) {
    // In turn: no keys, an unknown mode, a key without a value, and an object without "keys".
    for (const char* json :
         {R"([])", R"({"keys": [[0, 1]], "mode": "cubic"})", R"([[0]])", R"({"wrap": "loop"})"}) {
        EXPECT_THROW(AnimationCurve::FromJson(nlohmann::json::parse(json), "test"),
                     std::invalid_argument)
            << json;
    }
}

}  // namespace
