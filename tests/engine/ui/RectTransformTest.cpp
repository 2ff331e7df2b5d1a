/*
 * Checks rectangles of real nodes on a canvas whose lower left corner is the origin. The first
 * test sets up anchored nodes once, resizes the screen several times and compares world
 * rectangles; the second edits offsets and insets at one screen size. Nothing is set again between
 * resizes, so the new rectangles come from the anchors alone.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

using testing_support::UiTestScene;

void ExpectRect(const Rect& actual, const Rect& expected, const char* name) {
    EXPECT_FLOAT_EQ(actual.x, expected.x) << name;
    EXPECT_FLOAT_EQ(actual.y, expected.y) << name;
    EXPECT_FLOAT_EQ(actual.width, expected.width) << name;
    EXPECT_FLOAT_EQ(actual.height, expected.height) << name;
}

TEST(RectTransformTest, ChildrenFollowTheirAnchorsWhenTheScreenResizes) {
    UiTestScene ui;
    Node& topBar = ui.Add(ui.Root(), "TopBar");
    // The second argument moves the pivot to the top edge too, so the position of -10 below is the
    // gap between the bar's top and the screen's.
    UiTestScene::Rect(topBar).SetPreset(RectTransform::Preset::TopStretch, true);
    UiTestScene::Rect(topBar).SetSizeDelta({-20, 80});
    UiTestScene::Rect(topBar).SetAnchoredPosition({0, -10});
    Node& corner = ui.Add(ui.Root(), "Corner", {60, 40});
    UiTestScene::Rect(corner).SetPreset(RectTransform::Preset::BottomRight, true);
    UiTestScene::Rect(corner).SetAnchoredPosition({-5, 5});
    Node& badge = ui.Add(corner, "Badge", {20, 20});
    UiTestScene::Rect(badge).SetPreset(RectTransform::Preset::TopRight);
    // The pivot is set to the badge's centre, which therefore sits on the corner's upper right
    // point: (535, 45) gives a rectangle starting at (525, 35).
    UiTestScene::Rect(badge).SetPivot({0.5f, 0.5f});
    Node& rotated = ui.Add(ui.Root(), "Rotated", {100, 50});
    // The world rectangle encloses the turned node, so 100 x 50 reads as 50 x 100 about the same
    // centre.
    rotated.SetLocalRotation(90);

    struct Case {
        Vector2 screen;
        Rect topBar, corner, badge, rotated;
    };
    // Sizes aren't scaled with the screen: the bar is its width less 20, while the corner stays 60
    // x 40 and 5 in from the right and the bottom.
    const Case cases[] = {
        {{540, 960}, {10, 870, 520, 80}, {475, 5, 60, 40}, {525, 35, 20, 20}, {245, 430, 50, 100}},
        {{1080, 1920},
         {10, 1830, 1060, 80},
         {1015, 5, 60, 40},
         {1065, 35, 20, 20},
         {515, 910, 50, 100}},
        {{768, 1024}, {10, 934, 748, 80}, {703, 5, 60, 40}, {753, 35, 20, 20}, {359, 462, 50, 100}},
    };
    for (const Case& c : cases) {
        ui.Resize(c.screen);
        ExpectRect(UiTestScene::Rect(topBar).WorldRect(), c.topBar, "top bar");
        ExpectRect(UiTestScene::Rect(corner).WorldRect(), c.corner, "corner");
        ExpectRect(UiTestScene::Rect(badge).WorldRect(), c.badge, "badge");
        ExpectRect(UiTestScene::Rect(rotated).WorldRect(), c.rotated, "rotated");
    }
}

TEST(RectTransformTest, OffsetsAndEdgeInsetsKeepTheOppositeEdge) {
    UiTestScene ui;
    Node& panel = ui.Add(ui.Root(), "Panel");
    RectTransform& rect = UiTestScene::Rect(panel);
    rect.SetPreset(RectTransform::Preset::StretchAll);
    rect.SetOffsetMin({20, 30});
    // An upper offset is negative when the edge lies inside the parent: 540 - 20 - 20 = 500 wide
    // and 960 - 30 - 100 = 830 high.
    rect.SetOffsetMax({-20, -100});
    ExpectRect(rect.WorldRect(), {20, 30, 500, 830}, "stretched with offsets");
    rect.SetOffsetMax({-40, -100});
    ExpectRect(rect.WorldRect(), {20, 30, 480, 830}, "right edge moved, left kept");

    Node& strip = ui.Add(ui.Root(), "Strip");
    RectTransform& edge = UiTestScene::Rect(strip);
    // Each call fixes one axis and leaves the other, so two calls pin a corner. From the top, y is
    // 960 - 15 - 60 = 885.
    edge.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 60);
    edge.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 25, 200);
    ExpectRect(edge.WorldRect(), {25, 885, 200, 60}, "pinned to the top-left");
    // The strip covers y from 885 to 945, so 900 is inside and 950 falls in the gap above it.
    EXPECT_TRUE(edge.ContainsWorldPoint({30, 900}));
    EXPECT_FALSE(edge.ContainsWorldPoint({30, 950}));
}

}  // namespace
}  // namespace engine
