/*
 * Checks the node tree of a scene: how local and world transforms relate, and how parent, sibling
 * order, paths and active state behave when the tree changes. The tests build small trees in the
 * scene of a SceneClock and read them back directly. No frame is stepped, so a change has to show
 * at once in the next getter.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "support/SceneClock.h"

namespace {

constexpr float Tolerance = 1e-4f;

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, Tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, Tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, Tolerance) << what;
}

class Marker : public engine::Component {};

class NodeTest : public ::testing::Test {
protected:
    testing_support::SceneClock clock;
    engine::Scene& scene = clock.GetScene();
};

TEST_F(NodeTest, WorldTransformCombinesTheParentChain) {
    engine::Node& parent = scene.CreateNode("Parent");
    parent.SetLocalPosition({10, 0, 1});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({2, 2});
    engine::Node& child = parent.CreateChild("Child");
    child.SetLocalPosition({1, 0, 0.5f});

    // Local (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2), then moved by (10, 0)
    // to (10, 2). Depth takes no part in scale or rotation: 1 + 0.5 = 1.5.
    ExpectNear(child.Position(), {10, 2, 1.5f}, "rotated and scaled by the parent, depths added");
    EXPECT_NEAR(child.Rotation(), 90, Tolerance);
    EXPECT_NEAR(child.LossyScale().x, 2, Tolerance);

    parent.SetLocalPosition({0, 0, 0});  // a change reaches cached children
    ExpectNear(child.Position(), {0, 2, 0.5f}, "after the parent moved");

    // The setter has to undo the parent's turn and scale: world (3, 4) becomes local (2, -1.5).
    child.SetPosition({3, 4, 2});
    ExpectNear(child.Position(), {3, 4, 2}, "a world position set is read back");
    ExpectNear(child.InverseTransformPoint({3, 4, 2}), {0, 0, 0}, "its own origin");
}

TEST_F(NodeTest, ReparentingKeepsTheWorldPlaceOrTheLocalOne) {
    engine::Node& a = scene.CreateNode("A");
    a.SetLocalPosition({5, 0, 0});
    engine::Node& b = scene.CreateNode("B");
    b.SetLocalPosition({0, 3, 0});
    b.SetLocalScale({2, 2});
    engine::Node& item = a.CreateChild("Item");
    item.SetLocalPosition({1, 1, 0});

    // Keeping (6, 1) under B, which sits at (0, 3) with scale 2, needs local ((6 - 0) / 2, (1 - 3)
    // / 2) = (3, -1) and local scale 0.5. The next move builds on that: (3, -1) under A at (5, 0)
    // gives (8, -1).
    item.SetParent(&b, true);
    ExpectNear(item.Position(), {6, 1, 0}, "world position kept");
    EXPECT_NEAR(item.LossyScale().x, 1, Tolerance) << "world scale kept";
    EXPECT_EQ(item.Parent(), &b);

    item.SetParent(&a, false);
    ExpectNear(item.LocalPosition(), {3, -1, 0}, "local position kept");
    ExpectNear(item.Position(), {8, -1, 0}, "so the world position moves");

    EXPECT_THROW(a.SetParent(&item), std::invalid_argument) << "under its own child";
}

TEST_F(NodeTest, SiblingIndexOrdersChildren) {
    engine::Node& parent = scene.CreateNode("Parent");
    engine::Node& first = parent.CreateChild("First");
    engine::Node& second = parent.CreateChild("Second");
    engine::Node& third = parent.CreateChild("Third");

    third.SetAsFirstSibling();
    EXPECT_EQ(&parent.Child(0), &third);
    first.SetAsLastSibling();
    EXPECT_EQ(&parent.Child(2), &first);
    // Before this call the order is Third, Second, First. Index 99 moves Second to the end, giving
    // Third, First, Second.
    second.SetSiblingIndex(99);
    EXPECT_EQ(second.SiblingIndex(), 2) << "clamped to the last place";
    EXPECT_EQ(&parent.Child(0), &third);
    EXPECT_EQ(&parent.Child(1), &first);
}

TEST_F(NodeTest, FindsByPathAndCollectsComponentsInactiveIncludedWhenAsked) {
    engine::Node& root = scene.CreateNode("Level");
    engine::Node& field = root.CreateChild("Field");
    engine::Node& unit = field.CreateChild("Unit");
    unit.AddComponent<Marker>();
    field.AddComponent<Marker>();
    engine::Node& hidden = root.CreateChild("Hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Marker>();

    EXPECT_EQ(scene.Find("Level/Field/Unit"), &unit);
    EXPECT_EQ(unit.Find("../../Hidden"), &hidden);
    EXPECT_EQ(root.Find("Field/Missing"), nullptr);
    EXPECT_EQ(root.FindChild("Unit"), nullptr) << "only direct children";

    EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 2u);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 3u);
    // Unit got its Marker before Field, yet Field's is found: a parent comes before its children,
    // whatever the order of adding.
    EXPECT_EQ(scene.FindComponent<Marker>(), field.GetComponent<Marker>()) << "depth-first";
    EXPECT_EQ(unit.GetComponentInParent<Marker>(), unit.GetComponent<Marker>());
    EXPECT_EQ(unit.Path(), "Level/Field/Unit");
}

TEST_F(NodeTest, MovingUnderAnInactiveParentDeactivates) {
    engine::Node& off = scene.CreateNode("Off");
    off.SetActive(false);
    engine::Node& item = scene.CreateNode("Item");
    item.SetParent(&off);
    EXPECT_FALSE(item.ActiveInHierarchy());
    // A null parent means the scene root. The item's own active flag was never cleared, so leaving
    // the inactive parent makes it active again.
    item.SetParent(nullptr);
    EXPECT_TRUE(item.ActiveInHierarchy());
    EXPECT_EQ(item.Parent(), &scene.Root());
}

}  // namespace
