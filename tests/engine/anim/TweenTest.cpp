/*
 * Runs tweens on a scene whose clock advances by a fixed step, so that each expected value follows
 * from a count of steps. A tween is started through the scene's TweenSystem, configured by chained
 * calls, and advanced by stepping the clock. The tests read the target node or material between
 * steps and count completion callbacks, to separate finishing from being rewound, killed or
 * orphaned. Easing curves are also evaluated directly, without a tween.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Ease.h"
#include "engine/anim/TweenSystem.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "support/SceneClock.h"

namespace {

class TweenTest : public ::testing::Test {
protected:
    // At 10 frames per second, so that a 1 s tween takes 10 frames.
    testing_support::SceneClock clock{0.1f};
    // These references are taken from the clock's scene, so the clock has to be declared before
    // them.
    engine::Scene& scene = clock.GetScene();
    engine::TweenSystem& tweens = scene.Tweens();
    engine::Node& node = scene.CreateNode("Mover");
};

TEST_F(TweenTest, AMoveFollowsItsEasingAndEndsExactlyOnTargetWithOneCallback) {
    int completed = 0;
    tweens.Move(node, {10, 0, 0}, 1.0f).SetEase(engine::Ease::Linear).OnComplete([&] {
        ++completed;
    });
    clock.Step(3);
    EXPECT_NEAR(node.Position().x, 3, 1e-4f);
    clock.Step(7);
    // Compared without a tolerance: the last step must set the target value itself, not a sum of
    // steps of 0.1 with its rounding error.
    EXPECT_EQ(node.Position(), (engine::Vector3{10, 0, 0}));
    EXPECT_EQ(completed, 1);
    // Further steps after the end must not call back again.
    clock.Step(5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);

    struct Case {
        engine::Ease ease;
        float atHalf;
    };
    // At 0.5, InQuad gives 0.5 * 0.5 = 0.25 and OutQuad mirrors it as 1 - 0.25 = 0.75. OutBounce
    // is by then in its second arc: 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75 = 0.765625.
    const Case cases[] = {{engine::Ease::InQuad, 0.25f},
                          {engine::Ease::OutQuad, 0.75f},
                          {engine::Ease::InOutSine, 0.5f},
                          {engine::Ease::OutBounce, 0.765625f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(engine::Easing::Evaluate(c.ease, 0.5f), c.atHalf, 1e-4f);
        EXPECT_FLOAT_EQ(engine::Easing::Evaluate(c.ease, 0), 0);
        EXPECT_FLOAT_EQ(engine::Easing::Evaluate(c.ease, 1), 1);
    }
    EXPECT_EQ(engine::Easing::FromName("outBack"), engine::Ease::OutBack);
    // Names are matched by case, and an unknown one gives an empty optional instead of a default
    // ease.
    EXPECT_FALSE(engine::Easing::FromName("outback").has_value());
}

TEST_F(TweenTest, APingPongLoopGoesThereAndBack) {
    // A loop count of -1 repeats without end. The handle is kept to ask later whether the tween
    // still runs.
    engine::Tween scale = tweens.Scale(node, {2, 2}, 1.0f)
                              .SetEase(engine::Ease::Linear)
                              .SetLoops(-1, engine::Tween::LoopType::PingPong);
    clock.Step(5);
    EXPECT_NEAR(node.LocalScale().x, 1.5f, 1e-4f);
    // 1.5 s in: the first second reached 2, and half of the way back leaves 1.5 again.
    clock.Step(10);
    EXPECT_NEAR(node.LocalScale().x, 1.5f, 1e-4f) << "half way back";
    clock.Step(5);
    EXPECT_NEAR(node.LocalScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(scale.IsActive()) << "endless";

    engine::Node& other = scene.CreateNode("Other");
    // The loop count counts single passes, so 2 means once out and once back, 2 s in all. The 21st
    // step is one to spare.
    tweens.MoveLocalX(other, 4, 1.0f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(2, engine::Tween::LoopType::PingPong);
    clock.Step(21);
    EXPECT_NEAR(other.LocalPosition().x, 0, 1e-4f) << "two passes end where it started";
}

TEST_F(TweenTest, CompleteRewindAndKill) {
    int completed = 0;
    engine::Tween rotate = tweens.Rotate(node, 90, 1.0f).OnComplete([&] { ++completed; });
    clock.Step(2);
    // After 0.2 s this jumps to the end value and calls back at once, without another step.
    rotate.Complete();
    EXPECT_FLOAT_EQ(node.LocalRotation(), 90);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(rotate.IsActive());

    engine::Tween slide = tweens.MoveLocalX(node, 5, 1.0f).OnComplete([&] { ++completed; });
    clock.Step(4);
    // Rewind also stops the tween. Otherwise the steps below would carry it to its end and raise
    // the callback count.
    slide.Rewind();
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 0) << "back at its start";

    engine::Tween rise = tweens.MoveLocalY(node, 5, 1.0f).OnComplete([&] { ++completed; });
    clock.Step(4);
    const float partWay = node.LocalPosition().y;
    rise.Kill();
    // Together with the four steps before, this is longer than the tween's 1 s, so a tween that
    // had survived would have moved on and called back.
    clock.Step(10);
    EXPECT_FLOAT_EQ(node.LocalPosition().y, partWay) << "stays where it was killed";
    EXPECT_EQ(completed, 1) << "neither rewind nor kill calls back";
}

TEST_F(TweenTest, DelaysTimeScaleAndDestroyedTargets) {
    tweens.MoveLocalX(node, 1, 0.5f).SetEase(engine::Ease::Linear).SetDelay(0.5f);
    // These 0.5 s use up exactly the delay, so the value has not yet moved. The half second of
    // movement begins after it.
    clock.Step(5);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 0) << "still waiting";
    clock.GetTime().SetTimeScale(0);
    clock.Step(5);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 0) << "time scale 0 holds it";
    clock.GetTime().SetTimeScale(1);
    clock.Step(5);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 1);

    auto material = std::make_shared<engine::Material>();
    material->SetAlpha(0);
    tweens.Fade(material, 1, 1.0f).SetEase(engine::Ease::Linear).SetUnscaledTime();
    clock.GetTime().SetTimeScale(0);
    // Five steps of real time make 0.5 s of the 1 s fade although scaled time stands still.
    clock.Step(5);
    EXPECT_NEAR(material->Alpha(), 0.5f, 1e-4f) << "unscaled time runs on";
    clock.GetTime().SetTimeScale(1);

    int completed = 0;
    engine::Node& doomed = scene.CreateNode("Doomed");
    tweens.Move(doomed, {1, 1, 0}, 1.0f).OnComplete([&] { ++completed; });
    doomed.Destroy();
    // 20 steps are twice the length of the move. They also let the fade above finish, which the
    // count of 0 active tweens relies on.
    clock.Step(20);
    EXPECT_EQ(completed, 0) << "a destroyed target ends its tween silently";
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

}  // namespace
