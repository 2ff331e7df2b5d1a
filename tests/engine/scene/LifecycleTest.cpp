/*
 * Checks the order in which a scene calls the lifecycle methods of its components, by comparing
 * text logs. A Recorder appends its calls to a log the test owns, SceneClock::Step runs frames,
 * and Take hands over what was logged since the last Take. Tests alternate actions and frames with
 * Take; a skipped Take would carry earlier calls into the next expected list. The onUpdate
 * callback places work in the middle of a frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "support/SceneClock.h"

namespace {

using Log = std::vector<std::string>;

// Writes every lifecycle call into a shared log as "<tag>:<call>".
class Recorder : public engine::Component {
public:
    // Keeps a reference to the log, so the log has to outlive the component, including the calls
    // made while its scene is torn down.
    Recorder(Log& log, std::string tag) : log(log), tag(std::move(tag)) {}

    std::function<void()> onUpdate;

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override {
        Write("Update");
        // Runs after the entry is written, so whatever the callback causes is logged behind this
        // component's own Update.
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause" : "Resume"); }

private:
    void Write(const char* call) { log.push_back(tag + ":" + call); }

    Log& log;
    std::string tag;
};

class LifecycleTest : public ::testing::Test {
protected:
    Log log;  // outlives the scene, whose end still writes into it
    testing_support::SceneClock clock;
    engine::Scene& scene = clock.GetScene();

    Log Take() {
        // Swapping with an empty log returns the entries and clears the member in one step.
        Log taken;
        taken.swap(log);
        return taken;
    }
};

TEST_F(LifecycleTest, RunsEachCallInItsDefinedPlace) {
    engine::Node& node = scene.CreateNode("A");
    Recorder& a = node.AddComponent<Recorder>(log, "a");
    EXPECT_EQ(Take(), (Log{"a:Awake", "a:OnEnable"}));

    clock.Step();
    EXPECT_EQ(Take(), (Log{"a:Start", "a:Update", "a:LateUpdate"}));
    clock.Step();
    EXPECT_EQ(Take(), (Log{"a:Update", "a:LateUpdate"}));

    a.SetEnabled(false);
    clock.Step();
    a.SetEnabled(true);
    EXPECT_EQ(Take(), (Log{"a:OnDisable", "a:OnEnable"}));

    scene.SendApplicationPause(true);
    scene.SendApplicationPause(false);
    EXPECT_EQ(Take(), (Log{"a:Pause", "a:Resume"}));

    node.Destroy();
    EXPECT_TRUE(Take().empty()) << "destroying waits for the end of the frame";
    clock.Step();
    EXPECT_EQ(Take(), (Log{"a:OnDisable", "a:OnDestroy"}))
        << "destroyed at the end of the next frame, without updating again";
}

TEST_F(LifecycleTest, StartsComeBeforeEveryUpdateAndUpdatesFollowWakingOrder) {
    // B is created and woken before A, so the expected order follows waking and not the names. The
    // phases do not interleave: both Starts, both Updates, then both LateUpdates.
    scene.CreateNode("B").AddComponent<Recorder>(log, "b");
    scene.CreateNode("A").AddComponent<Recorder>(log, "a");
    Take();
    clock.Step();
    EXPECT_EQ(Take(),
              (Log{"b:Start", "a:Start", "b:Update", "a:Update", "b:LateUpdate", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveNodesWakeWhenActivatedAndDisableWithTheirParent) {
    engine::Node& parent = scene.CreateNode("Parent");
    parent.SetActive(false);
    engine::Node& child = parent.CreateChild("Child");
    child.AddComponent<Recorder>(log, "child");
    clock.Step();
    EXPECT_TRUE(Take().empty()) << "nothing of an inactive hierarchy runs";

    parent.SetActive(true);
    EXPECT_EQ(Take(), (Log{"child:Awake", "child:OnEnable"}));
    EXPECT_TRUE(child.ActiveInHierarchy());

    parent.SetActive(false);
    // The child's own flag stays on while its parent is off, so switching the parent back on is
    // enough to enable it again.
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Log{"child:OnDisable", "child:OnEnable"})) << "woken only once";
}

TEST_F(LifecycleTest, ADisabledComponentStartsWhenFirstEnabled) {
    engine::Node& node = scene.CreateNode("A");
    Recorder& a = node.AddComponent<Recorder>(log, "a");
    a.SetEnabled(false);
    clock.Step(2);
    // Drops the waking calls and anything from the two disabled frames. Start is expected in the
    // later list, so it must not have run before this point.
    Take();
    a.SetEnabled(true);
    clock.Step();
    EXPECT_EQ(Take(), (Log{"a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, AComponentMadeDuringUpdateStartsNextFrame) {
    Recorder& maker = scene.CreateNode("Maker").AddComponent<Recorder>(log, "maker");
    clock.Step();
    Take();
    maker.onUpdate = [&] {
        maker.onUpdate = nullptr;
        scene.CreateNode("Made").AddComponent<Recorder>(log, "made");
    };
    clock.Step();
    // The new component wakes inside the maker's Update, ahead of the maker's LateUpdate, but gets
    // no Start, Update or LateUpdate in this frame.
    EXPECT_EQ(Take(), (Log{"maker:Update", "made:Awake", "made:OnEnable", "maker:LateUpdate"}));
    clock.Step();
    EXPECT_EQ(Take(), (Log{"made:Start", "maker:Update", "made:Update", "maker:LateUpdate",
                           "made:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyDuringAFrameTakesEffectAtItsEnd) {
    engine::Node& parent = scene.CreateNode("Parent");
    parent.AddComponent<Recorder>(log, "parent");
    parent.CreateChild("Child").AddComponent<Recorder>(log, "child");
    // Created last, so in the frame below the parent and child have already had their Update when
    // the killer marks them; what they lose is LateUpdate.
    Recorder& killer = scene.CreateNode("Killer").AddComponent<Recorder>(log, "killer");
    clock.Step();
    Take();

    // Watches the node without keeping it alive: it tests false once the node is freed.
    const engine::Ref<engine::Node> parentRef(&parent);
    killer.onUpdate = [&] {
        killer.onUpdate = nullptr;
        parent.Destroy();
        parent.Destroy();  // twice is harmless
        EXPECT_TRUE(parent.IsDestroyed());
        EXPECT_TRUE(parent.Child(0).IsDestroyed()) << "children go with their parent";
    };
    clock.Step();
    EXPECT_EQ(Take(),
              (Log{"parent:Update", "child:Update", "killer:Update", "killer:LateUpdate",
                   "parent:OnDisable", "child:OnDisable", "parent:OnDestroy", "child:OnDestroy"}))
        << "marked nodes skip the rest of the frame and are destroyed after LateUpdate";
    EXPECT_FALSE(parentRef) << "freed once destroyed";
    EXPECT_EQ(scene.Root().ChildCount(), 1u);
}

TEST_F(LifecycleTest, ANeverWokenComponentIsNotToldOfItsDestruction) {
    engine::Node& node = scene.CreateNode("Sleeping");
    // Inactive before the component is added, so Awake never runs and no OnDisable or OnDestroy
    // follows.
    node.SetActive(false);
    node.AddComponent<Recorder>(log, "a");
    node.Destroy();
    clock.Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsItsNode) {
    engine::Node& node = scene.CreateNode("A");
    Recorder& a = node.AddComponent<Recorder>(log, "a");
    node.AddComponent<Recorder>(log, "b");
    clock.Step();
    Take();
    // Marked before the frame starts, so a gets no Update in it, while its end calls still wait
    // until after b's LateUpdate.
    a.Destroy();
    clock.Step();
    EXPECT_EQ(Take(), (Log{"b:Update", "b:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
    EXPECT_EQ(node.ComponentCount(), 1u);
}

TEST_F(LifecycleTest, TheSceneDestroysEverythingWhenItEnds) {
    Log ended;
    {
        testing_support::SceneClock other;
        other.GetScene().CreateNode("A").AddComponent<Recorder>(ended, "a");
        other.GetScene().CreateNode("B").CreateChild("C").AddComponent<Recorder>(ended, "c");
        ended.clear();
    }
    // Teardown finishes a before it turns to c, whereas destroying a parent during a frame
    // disables parent and child before either gets OnDestroy.
    EXPECT_EQ(ended, (Log{"a:OnDisable", "a:OnDestroy", "c:OnDisable", "c:OnDestroy"}));
}

}  // namespace
