/*
 * Drives an Animator and a ParticleEffect through a headless App by stepping frames, then checks
 * poses, state names and callback logs. The fixture serves the JSON below from in-memory
 * resources, so a template instantiates into a node carrying both the Animator and a Watcher. The
 * Animator moves the Body child, while the Watcher on the same node writes events and state exits
 * into one log whose order the tests compare. The particle test builds its nodes by hand and
 * counts end notifications.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/anim/IAnimationStateListener.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/app/App.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateError.h"
#include "support/HeadlessApp.h"
#include "support/TempResources.h"

namespace {

using Log = std::vector<std::string>;

// DropDown gives no length, so it runs to its last key at 0.5 s, the same moment as its Landed
// event. Action has no tracks and therefore states its length. Idle has neither tracks nor a next
// state, so the animator rests there until a trigger or Play moves it.
const char* const EggAnimator = R"({"animator": {"entry": "DropDownIdle",
  "states": {
    "DropDownIdle": {"loop": true, "tracks": [{"path": "Body", "property": "scale.y", "curve": {"keys": [[0, 1], [0.5, 0.8], [1, 1]], "mode": "linear"}}],
                     "transitions": [{"trigger": "DropDowned", "to": "DropDown"}]},
    "DropDown": {"next": "Idle", "tracks": [{"path": "Body", "property": "position.y", "curve": {"keys": [[0, 1], [0.5, 0]], "mode": "linear"}},
                                            {"path": "Body", "property": "alpha", "curve": {"keys": [[0, 0.5], [0.5, 1]], "mode": "linear"}}],
                 "events": [{"time": 0.25, "name": "Bounce"}, {"time": 0.5, "name": "Landed"}]},
    "Idle": {},
    "Action": {"length": 0.4, "next": "Idle"}},
  "anyState": [{"trigger": "Poke", "to": "Action"}]}})";

// The track path "Body" is resolved below the node that holds the Animator, so the child's name
// must match it. Body needs the SpriteRenderer because DropDown animates alpha.
const char* const EggTemplate = R"({"root": {"name": "Egg",
  "components": [{"type": "Animator", "controller": "Animations/Egg"}, {"type": "Watcher"}],
  "children": [{"name": "Body", "components": [{"type": "SpriteRenderer"}]}]}})";

// Sits on the Animator's own node and puts both kinds of callback into one list, so that a test
// can check their order relative to each other.
class Watcher : public engine::Component,
                public engine::IAnimationEventReceiver,
                public engine::IAnimationStateListener {
public:
    void OnAnimationEvent(const std::string& name) override { log.push_back("event " + name); }
    void OnAnimationStateExited(const std::string& state) override {
        log.push_back("left " + state);
    }
    Log log;
};

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        engine::AppOptions options = testing_support::HeadlessOptions();
        options.resources = testing_support::MakeResources(
            {{"Animations/Egg.json", EggAnimator},
             {"Level/Egg.json", EggTemplate},
             {"Level/Broken.json",
              R"({"root": {"components": [{"type": "Animator", "controller": "Animations/Egg"}]}})"}});
        app = std::make_unique<engine::App>(options);
        // The template names "Watcher" as a component type, so this must be registered before any
        // test instantiates Level/Egg.
        app->Components().Register<Watcher>("Watcher");
    }

    std::unique_ptr<engine::App> app;
};

TEST_F(AnimatorTest, PlaysStatesTakesTriggersAndRaisesEventsAndExits) {
    engine::Node& egg = app->GetScene().Instantiate(app->GetResources().LoadTemplate("Level/Egg"));
    engine::Animator& animator = *egg.GetComponent<engine::Animator>();
    Watcher& watcher = *egg.GetComponent<Watcher>();
    engine::Node& body = *egg.Find("Body");
    EXPECT_EQ(animator.CurrentState(), "DropDownIdle") << "the entry state from waking";

    // Halfway between the keys (0, 1) and (0.5, 0.8) the linear curve gives 0.9. One frame changes
    // the value by about 0.007, so the tolerance of 0.02 allows for a frame or two of offset.
    app->StepFrames(15, 1.0f / 60.0f);  // a quarter second
    EXPECT_NEAR(body.LocalScale().y, 0.9f, 0.02f);
    app->StepFrames(60);
    EXPECT_EQ(animator.CurrentState(), "DropDownIdle") << "loops";

    // No transition names this trigger, so it must neither change the state nor stop the next
    // trigger from working.
    animator.SetTrigger("Unused");
    animator.SetTrigger("DropDowned");
    app->StepFrames(1);
    EXPECT_EQ(animator.CurrentState(), "DropDown");
    EXPECT_FLOAT_EQ(body.LocalPosition().y, 1) << "the first pose at once";
    EXPECT_FLOAT_EQ(body.GetComponent<engine::SpriteRenderer>()->Alpha(), 0.5f);
    // 40 frames are about 0.67 s, past the 0.5 s length of DropDown, so the state has already
    // handed over to Idle.
    app->StepFrames(40);
    EXPECT_EQ(animator.CurrentState(), "Idle") << "moves on after its length";
    EXPECT_FLOAT_EQ(body.LocalPosition().y, 0);
    // Landed lies exactly on the end of the state and must still be raised before the exit is
    // reported.
    EXPECT_EQ(watcher.log,
              (Log{"left DropDownIdle", "event Bounce", "event Landed", "left DropDown"}));

    watcher.log.clear();
    // Both exits are logged without stepping a frame, so Play switches at once. The second call
    // leaves Action and enters it again instead of being ignored.
    animator.Play("Action");
    animator.Play("Action");
    EXPECT_EQ(watcher.log, (Log{"left Idle", "left Action"})) << "playing restarts from the start";
    animator.SetTrigger("Poke");
    app->StepFrames(1);
    EXPECT_EQ(animator.CurrentState(), "Action");
    // A frame lasts about 0.017 s, so a time below 0.001 s shows that the state was entered anew
    // during this frame and not merely continued.
    EXPECT_LT(animator.StateTime(), 0.001f) << "any-state trigger restarted it";
    // An unknown name leaves the running state alone.
    animator.Play("NoSuchState");
    EXPECT_EQ(animator.CurrentState(), "Action");
}

TEST_F(AnimatorTest, AnAnimatedPathMissingFromTheTemplateFailsItsBinding) {
    try {
        // Level/Broken has the Animator but no Body child. The binding must fail while the
        // template is instantiated, not later when the track is first played.
        app->GetScene().Instantiate(app->GetResources().LoadTemplate("Level/Broken"));
        ADD_FAILURE() << "instantiated";
    } catch (const engine::TemplateError& error) {
        EXPECT_NE(std::string(error.what()).find("animates 'Body', which is not under this node"),
                  std::string::npos)
            << error.what();
    }
}

TEST_F(AnimatorTest, AParticleEffectEndsWhenAllItsParticlesHaveDied) {
    engine::Node& effect = app->GetScene().CreateNode("Sparks");
    engine::Node& child = effect.CreateChild("Emitter");
    engine::ParticleEmitter& emitter = child.AddComponent<engine::ParticleEmitter>();
    engine::ParticleEffect& group = effect.AddComponent<engine::ParticleEffect>();
    emitter.SetRate(0);
    // With the rate at 0, this burst of 12 at time 0 is the only source of particles, which makes
    // the count exact.
    emitter.SetBursts({{0, 12}});
    emitter.SetDuration(0.2f);
    // Equal bounds remove the random spread: the particles die at 0.5 s, well after the 0.2 s of
    // emission.
    emitter.SetLifetime({0.5f, 0.5f});
    int ended = 0;
    int finished = 0;
    engine::Subscription onEnded = group.Ended.Subscribe([&] { ++ended; });
    engine::Subscription onFinished = emitter.Finished.Subscribe([&] { ++finished; });
    group.Play();
    EXPECT_EQ(emitter.ParticleCount(), 12u);
    // 20 frames are about 0.33 s: emission is over but the particles still live, so the effect
    // must count as alive. The next 30 frames reach about 0.83 s, beyond their lifetime.
    app->StepFrames(20);
    EXPECT_TRUE(group.IsAlive());
    app->StepFrames(30);
    EXPECT_FALSE(group.IsAlive());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(ended, 1);
    app->StepFrames(10);
    EXPECT_EQ(ended, 1) << "once per play";
}

}  // namespace
