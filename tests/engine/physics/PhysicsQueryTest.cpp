/*
 * Checks overlap queries against the physics world, the link between colliders and their rigid
 * body, and the tracing of an outline from alpha pixels. The fixture's clock holds the scene, and
 * the physics world comes from that scene; each fixture test places nodes and colliders there and
 * queries at once, without stepping the clock. The outline test needs no scene and works on a
 * plain byte array.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Geometry2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SpriteOutline.h"
#include "engine/scene/Node.h"
#include "support/SceneClock.h"

namespace {

class PhysicsQueryTest : public ::testing::Test {
protected:
    engine::CircleCollider& Circle(const char* name, engine::Vector2 at, float radius = 0.5f,
                                   int layer = 0) {
        engine::Node& node = scene.CreateNode(name);
        node.SetLocalPosition({at.x, at.y, 0});
        node.SetLayer(layer);
        auto& collider = node.AddComponent<engine::CircleCollider>();
        collider.SetRadius(radius);
        return collider;
    }

    // Stays first: the two references below are bound from it in declaration order.
    testing_support::SceneClock clock;
    engine::Scene& scene = clock.GetScene();
    engine::PhysicsWorld& physics = scene.Physics();
};

TEST_F(PhysicsQueryTest, CircleOverlapReturnsTheNearestFirstUpToTheBufferSize) {
    // The circles here have radius 0.5 and the query radius 1, so a hit needs a centre within 1.5
    // of the origin: Far at 1.4 just counts.
    engine::CircleCollider& far = Circle("Far", {1.4f, 0});
    engine::CircleCollider& near = Circle("Near", {0.5f, 0});
    engine::CircleCollider& middle = Circle("Middle", {0, -1.0f});
    engine::CircleCollider& tie = Circle("Tie", {-1.0f, 0});  // as far as Middle, enabled later
    Circle("Outside", {5, 5});
    // Closer than Near, so it would come first if the layer argument were ignored.
    Circle("OtherLayer", {0.1f, 0}, 0.5f, 3);

    std::array<engine::Collider*, 20> results{};
    const int found =
        physics.OverlapCircle({0, 0}, 1.0f, results, engine::PhysicsWorld::DefaultLayer);
    ASSERT_EQ(found, 4);
    EXPECT_EQ(results[0], &near);
    EXPECT_EQ(results[1], &middle);
    EXPECT_EQ(results[2], &tie) << "equal distances keep the enabling order";
    EXPECT_EQ(results[3], &far);

    std::array<engine::Collider*, 2> two{};
    // The return value counts what was written, not what matched: four circles qualify, two fit.
    EXPECT_EQ(physics.OverlapCircle({0, 0}, 1.0f, two, engine::PhysicsWorld::DefaultLayer), 2);
    EXPECT_EQ(two[0], &near) << "a short buffer keeps the nearest";
    EXPECT_EQ(two[1], &middle);

    EXPECT_EQ(physics.OverlapCircle({0, 0}, 1.0f, results), 5) << "all layers";
    near.SetEnabled(false);
    EXPECT_EQ(physics.OverlapCircle({0, 0}, 1.0f, results, engine::PhysicsWorld::DefaultLayer), 3);
}

TEST_F(PhysicsQueryTest, ShapesFollowTheirNodesTransform) {
    engine::Node& node = scene.CreateNode("Box");
    node.SetLocalPosition({2, 0, 0});
    node.SetLocalRotation(45);
    node.SetLocalScale({2, 1});
    node.AddComponent<engine::BoxCollider>().SetSize({1, 1});
    struct Case {
        engine::Vector2 point;
        bool inside;
    };
    // A 2 x 1 box rotated 45 degrees around (2, 0): its long axis runs along the diagonal.
    const Case cases[] = {
        {{2, 0}, true}, {{2.6f, 0.6f}, true}, {{2.6f, -0.6f}, false}, {{3.2f, 0}, false}};
    // The half sizes are 1 and 0.5. Offset (0.6, 0.6) lies about 0.85 along the long axis, so
    // inside; (0.6, -0.6) lies 0.85 along the short axis, so outside.
    for (const Case& c : cases) {
        EXPECT_EQ(!physics.OverlapPoint(c.point).empty(), c.inside)
            << c.point.x << ", " << c.point.y;
    }
    // The scale changes after the collider exists and must still count. Radius 0.5 times 3 reaches
    // y 4.5 and covers 4.4; the x scale of 1 would stop at 3.5.
    Circle("Scaled", {0, 3}, 0.5f).GetNode().SetLocalScale({1, 3});
    EXPECT_FALSE(physics.OverlapPoint({0, 4.4f}).empty()) << "a circle grows with the larger scale";
}

TEST_F(PhysicsQueryTest, ACollidersBodyIsOnItsNodeOrAbove) {
    engine::Node& view = scene.CreateNode("UnitView");
    engine::RigidBody& body = view.AddComponent<engine::RigidBody>();
    engine::Node& shape = view.CreateChild("Shape");
    engine::CircleCollider& collider = shape.AddComponent<engine::CircleCollider>();
    EXPECT_EQ(collider.AttachedRigidBody(), &body);
    EXPECT_EQ(body.Colliders(), std::vector<engine::Collider*>{&collider});
    // Moving the body carries the child's collider along, and the very next query sees it.
    body.MovePosition({3, 4});
    EXPECT_FALSE(physics.OverlapPoint({3, 4}).empty());
}

TEST(SpriteOutlineTest, TracesTheLargestOpaquePartOfAPicture) {
    constexpr int size = 64;
    std::vector<std::uint8_t> alpha(size * size, 0);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = x + 0.5f - 32;
            const float dy = y + 0.5f - 32;
            if (dx * dx + dy * dy <= 24 * 24) alpha[y * size + x] = 255;  // a disc
            if (x < 3 && y < 3) alpha[y * size + x] = 255;                // a speck
        }
    }
    const std::vector<engine::Vector2> outline =
        engine::SpriteOutline::Trace(alpha.data(), size, size);
    // The loop at the end checks corner points only, so this lower bound keeps out a coarse
    // polygon whose sides cut across the disc.
    ASSERT_GE(outline.size(), 8u);
    EXPECT_LE(outline.size(), 64u) << "simplified";
    EXPECT_TRUE(engine::Geometry2D::PolygonContains(outline, {32, 32}));
    // This point is 22 from the centre, within the radius of 24; (12, 12) below is about 28.3
    // away.
    EXPECT_TRUE(engine::Geometry2D::PolygonContains(outline, {32, 10}));
    EXPECT_FALSE(engine::Geometry2D::PolygonContains(outline, {1, 1}))
        << "the speck is not the shape";
    EXPECT_FALSE(engine::Geometry2D::PolygonContains(outline, {12, 12}))
        << "a corner outside the disc";
    for (const engine::Vector2& point : outline) {
        const float radius = std::hypot(point.x - 32, point.y - 32);
        EXPECT_NEAR(radius, 24, 2.5f);
    }
    const std::vector<std::uint8_t> empty(16, 0);
    EXPECT_TRUE(engine::SpriteOutline::Trace(empty.data(), 4, 4).empty());
}

}  // namespace
