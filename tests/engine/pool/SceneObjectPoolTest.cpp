/*
 * Drives a pool of scene objects built from a template and checks reuse order, callbacks,
 * parenting and clearing. Objects that are out hang under the Field node, and idle ones wait
 * inactive under InPool. The pooled component writes each callback to a shared list, together with
 * the node state it saw, so a test can read both the order of the callbacks and what the pool had
 * already done by then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/pool/IPoolCallbackHandler.h"
#include "engine/pool/SceneObjectCachePoolBase.h"
#include "engine/pool/SceneObjectPoolBase.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessApp.h"
#include "support/TempResources.h"

namespace {

// Outlives the single tests, so the fixture's constructor empties it.
std::vector<std::string> calls;

class PooledView : public engine::Component, public engine::IPoolCallbackHandler {
public:
    void PrePopFromPoolCallback() override {
        calls.push_back(std::string("pre-pop ") + (GetNode().ActiveSelf() ? "active" : "idle"));
    }
    void PostPopFromPoolCallback() override {
        calls.push_back(std::string("post-pop ") + (GetNode().ActiveSelf() ? "active" : "idle"));
    }
    void PrePushToPoolCallback() override { calls.push_back("pre-push"); }
    void PostPushToPoolCallback() override {
        // Needs a parent at this moment; the name recorded shows that the pool moves the node
        // before this callback.
        calls.push_back("post-push " + GetNode().Parent()->Name());
    }
};

class ViewPool final : public engine::SceneObjectCachePoolBase<PooledView> {
public:
    using engine::SceneObjectCachePoolBase<PooledView>::SceneObjectCachePoolBase;
};

class SceneObjectPoolTest : public ::testing::Test {
protected:
    SceneObjectPoolTest() {
        engine::AppOptions options = testing_support::HeadlessOptions();
        options.resources = testing_support::MakeResources(
            {{"Level/View.json",
              R"({"root": {"name": "View", "components": [{"type": "PooledView"}]}})"}});
        app = std::make_unique<engine::App>(options);
        // The name must equal the type in the JSON above, and is registered before the pool is
        // built from that template.
        app->Components().Register<PooledView>("PooledView");
        parked = &app->GetScene().CreateNode("InPool");
        field = &app->GetScene().CreateNode("Field");
        pool = std::make_unique<ViewPool>(app->GetResources().LoadTemplate("Level/View"), *parked);
        calls.clear();
    }

    std::unique_ptr<engine::App> app;
    engine::Node* parked = nullptr;
    engine::Node* field = nullptr;
    // Declared after app so that it is destroyed first, while the parked node it was given still
    // exists.
    std::unique_ptr<ViewPool> pool;
};

TEST_F(SceneObjectPoolTest, PopsNewObjectsThenReusesThemLastInFirstOut) {
    PooledView& first = pool->PopItem(field, {1, 2, 0});
    PooledView& second = pool->PopItem(field);
    EXPECT_NE(&first, &second) << "an empty pool makes new objects";
    EXPECT_EQ(first.GetNode().Parent(), field);
    EXPECT_EQ(first.GetNode().Position(), (engine::Vector3{1, 2, 0}));

    pool->PushItem(first);
    pool->PushItem(second);
    // First was pushed before second, so second is on top and first comes out next.
    EXPECT_EQ(&pool->PopItem(field), &second) << "last in, first out";
    PooledView& again = pool->PopItem(field, {0, -3, 0}, 90);
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.GetNode().ActiveInHierarchy());
    EXPECT_EQ(again.GetNode().Position(), (engine::Vector3{0, -3, 0}));
    EXPECT_NEAR(again.GetNode().Rotation(), 90, 1e-4f);
}

TEST_F(SceneObjectPoolTest, CallbacksComeAroundThePoolsOwnHandling) {
    PooledView& view = pool->PopItem(field);
    pool->PushItem(view);
    pool->PopItem(field);
    // A new object is already active at its first pre-pop. A reused one is still idle there and is
    // active only by post-pop.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"pre-pop active", "post-pop active", "pre-push",
                                        "post-push InPool", "pre-pop idle", "post-pop active"}));
}

TEST_F(SceneObjectPoolTest, PrePooledObjectsWaitInactiveUnderThePoolParent) {
    pool->PrePoolItems(3);
    EXPECT_EQ(pool->IdleCount(), 3u);
    EXPECT_EQ(parked->ChildCount(), 3u);
    for (std::size_t i = 0; i < parked->ChildCount(); ++i)
        EXPECT_FALSE(parked->Child(i).ActiveSelf());
    pool->PopItem(field);
    EXPECT_EQ(parked->ChildCount(), 2u);
    EXPECT_EQ(pool->IdleCount(), 2u);
}

TEST_F(SceneObjectPoolTest, ClearingSpawnedInstancesParksEveryObjectThatIsOut) {
    PooledView& a = pool->PopItem(field);
    PooledView& b = pool->PopItem(field);
    EXPECT_TRUE(pool->IsThisPoolInstance(a));
    EXPECT_EQ(pool->SpawnedItems().size(), 2u);
    pool->ClearAllSpawnedInstances();
    EXPECT_TRUE(pool->SpawnedItems().empty());
    // Membership means being out now, not having been made by this pool: b is parked and no longer
    // counts.
    EXPECT_FALSE(pool->IsThisPoolInstance(b));
    for (PooledView* view : {&a, &b}) {
        EXPECT_FALSE(view->GetNode().ActiveSelf());
        EXPECT_EQ(view->GetNode().Parent(), parked);
    }

    // Reuses one of the two objects just parked, so a or b may be the one destroyed below.
    PooledView& doomed = pool->PopItem(field);
    pool->PushItem(doomed);
    doomed.GetNode().Destroy();
    app->StepFrames(1);
    // The other parked object is still idle, so this may be a reused object as well as a new one.
    PooledView& fresh = pool->PopItem(field);
    EXPECT_TRUE(fresh.GetNode().ActiveInHierarchy()) << "a destroyed idle object is skipped";
}

}  // namespace
