/*
 * Checks the UI from canvas sorting to pointer input: draw order, which graphic a screen point
 * hits, masks, screen scaling and the safe area. UiTestScene supplies a root canvas on a screen of
 * 540 by 960, and most points tested are offsets from its centre, (270, 480). The tests run
 * layout, a frame or a resize before they read positions, so that the rects are up to date.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/IPointerDownHandler.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

using testing_support::UiTestScene;

// Counts the presses it gets, so a test sees who took the pointer.
class PressCounter final : public Component, public IPointerDownHandler {
public:
    void OnPointerDown(const PointerEventData&) override { ++presses; }
    int presses = 0;
};

// A full-screen panel on its own canvas with the given sorting.
Node& Layer(UiTestScene& ui, Node& parent, const std::string& name, int order, bool override) {
    Node& node = ui.Add(parent, name);
    UiTestScene::Rect(node).SetPreset(RectTransform::Preset::StretchAll);
    Canvas& canvas = node.AddComponent<Canvas>();
    canvas.SetSortingOrder(order);
    canvas.SetOverrideSorting(override);
    node.AddComponent<Image>();
    return node;
}

std::vector<std::string> DrawOrder(UiTestScene& ui) {
    std::vector<std::string> names;
    // Runs from back to front, so the last name is the canvas on top.
    for (const Canvas* canvas : Canvas::InDrawOrder(ui.GetScene().Root())) {
        names.push_back(canvas->GetNode().Name());
    }
    return names;
}

TEST(CanvasTest, SortsBySortingOrderAndOverride) {
    UiTestScene ui;
    Node& window = Layer(ui, ui.Root(), "Window", 5, true);
    Layer(ui, window, "Inherits", -100, false);
    Layer(ui, ui.Root(), "Popup", 10, true);
    Layer(ui, ui.Root(), "Behind", -3, true);
    Layer(ui, ui.Root(), "AlsoFive", 5, true);
    // The root canvas, named Canvas, falls between -3 and 5. Inherits is not listed, as without
    // override it has no place of its own in the sorting.
    EXPECT_EQ(DrawOrder(ui),
              (std::vector<std::string>{"Behind", "Canvas", "Window", "AlsoFive", "Popup"}))
        << "a canvas without override draws inside its parent; equal orders keep hierarchy order";

    Canvas& inherits = *window.Find("Inherits")->GetComponent<Canvas>();
    EXPECT_EQ(inherits.EffectiveSortingOrder(), 5);
    inherits.SetOverrideSorting(true);
    EXPECT_EQ(DrawOrder(ui).front(), "Inherits") << "overriding, its own -100 counts";
}

TEST(CanvasTest, RaycastTakesTheHighestCanvasThenTheLastSibling) {
    UiTestScene ui;
    Node& low = ui.Add(ui.Root(), "Low", {200, 200});
    low.AddComponent<Image>();
    Node& lowSibling = ui.Add(ui.Root(), "LowSibling", {100, 100});
    lowSibling.AddComponent<Image>();
    Node& popup = Layer(ui, ui.Root(), "Popup", 3, true);
    // Layer stretches the node over its parent; a centred 50 by 50 leaves room beside it for the
    // points below.
    UiTestScene::Rect(popup).SetPreset(RectTransform::Preset::MiddleCenter);
    UiTestScene::Rect(popup).SetSizeDelta({50, 50});
    // The largest of the four and the last sibling, so it covers the first three points tested;
    // that they hit other nodes shows it is skipped.
    Node& passThrough = ui.Add(ui.Root(), "Label", {300, 300});
    passThrough.AddComponent<Image>().SetRaycastTarget(false);
    ui.LayOut();

    Scene& scene = ui.GetScene();
    const Vector2 centre{270, 480};
    EXPECT_EQ(&UiRaycaster::TopGraphic(scene, centre)->GetNode(), &popup) << "higher canvas first";
    // 40 from the centre is outside the popup's half width of 25 but inside LowSibling's 50; 80 is
    // outside that too but inside Low's 100.
    EXPECT_EQ(&UiRaycaster::TopGraphic(scene, {270 + 40, 480})->GetNode(), &lowSibling)
        << "a later sibling is above an earlier one";
    EXPECT_EQ(&UiRaycaster::TopGraphic(scene, {270 + 80, 480})->GetNode(), &low);
    EXPECT_EQ(UiRaycaster::TopGraphic(scene, {10, 10}), nullptr) << "nothing but a non-target";

    popup.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    EXPECT_EQ(&UiRaycaster::TopGraphic(scene, centre)->GetNode(), &lowSibling)
        << "a canvas group lets the pointer through";
}

TEST(CanvasTest, MaskHidesChildrenOutsideItFromThePointer) {
    UiTestScene ui;
    Node& viewport = ui.Add(ui.Root(), "Viewport", {100, 100});
    viewport.AddComponent<RectMask>();
    Node& row = ui.Add(viewport, "Row", {100, 400});
    row.AddComponent<Image>();
    ui.LayOut();
    EXPECT_EQ(&UiRaycaster::TopGraphic(ui.GetScene(), {270, 480})->GetNode(), &row);
    // The viewport spans 430 to 530 in height and the row 280 to 680, so y = 600 lies on the row
    // but outside the mask.
    EXPECT_EQ(UiRaycaster::TopGraphic(ui.GetScene(), {270, 480 + 120}), nullptr)
        << "the part scrolled out of the viewport takes no touches";
}

TEST(CanvasTest, UiTakesThePointerBeforeWorldColliders) {
    UiTestScene ui;
    Node& cameraNode = ui.GetScene().CreateNode("Camera");
    cameraNode.AddComponent<Camera>();
    Node& creature = ui.GetScene().CreateNode("Creature");
    creature.AddComponent<BoxCollider>().SetSize({2, 2});
    PressCounter& world = creature.AddComponent<PressCounter>();
    Node& button = ui.Add(ui.Root(), "Button", {120, 60});
    button.AddComponent<Image>();
    PressCounter& panel = button.AddComponent<PressCounter>();
    ui.Frame();

    ui.Tap({270, 480});
    EXPECT_EQ(panel.presses, 1);
    EXPECT_EQ(world.presses, 0) << "the UI over the creature took the press";
    // 80 to the side clears the button, whose half width is 60, and is still over the creature's
    // collider.
    ui.Tap({270 + 80, 480});
    EXPECT_EQ(world.presses, 1) << "beside the button the creature gets it";
}

TEST(CanvasTest, ScalerFitsTheReferenceLayoutToEveryScreen) {
    struct Case {
        Vector2 screen;
        float match;
        float scale;
    };
    // Match 0 takes the width ratio, match 1 the height ratio, and 0.5 their geometric mean. For
    // the tablet 1536 / 540 = 2.844 and 2048 / 960 = 2.133 give 2.4634; a plain average would be
    // 2.489 and miss the tolerance.
    const Case cases[] = {
        {{1080, 1920}, 0.5f, 2},           // 9:16, exactly twice the reference
        {{1080, 2340}, 0, 2},              // 9:19.5 by width
        {{1080, 2340}, 1, 2340.0f / 960},  // 9:19.5 by height
        {{1536, 2048}, 0.5f, 2.4634f},     // 3:4 tablet: between width 2.844 and height 2.133
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(CanvasScaler::ScaleFactor(c.screen, {540, 960}, c.match), c.scale, 1e-3f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
    UiTestScene ui;
    CanvasScaler& scaler = ui.Root().AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({540, 960});
    scaler.SetMatchWidthOrHeight(1);
    ui.Resize({1080, 2340});
    const Vector2 size = UiTestScene::Rect(ui.Root()).Size();
    EXPECT_NEAR(size.y, 960, 1e-3f) << "matching height keeps the reference height";
    // The scale is 2340 / 960 = 2.4375, so the 1080 pixels of width hold about 443 units, fewer
    // than the reference 540.
    EXPECT_NEAR(size.x, 1080 / (2340.0f / 960), 1e-2f);
}

TEST(CanvasTest, SafeAreaKeepsContentClearOfTheNotch) {
    UiTestScene ui;
    Node& safe = ui.Add(ui.Root(), "Safe");
    safe.AddComponent<SafeArea>();
    Node& topBar = ui.Add(safe, "TopBar", {0, 60});
    UiTestScene::Rect(topBar).SetPreset(RectTransform::Preset::TopStretch, true);
    // With the width stretched, a width delta of 0 means as wide as the parent, here 540; the 60
    // is the height.
    UiTestScene::Rect(topBar).SetSizeDelta({0, 60});
    ui.Frame();
    EXPECT_FLOAT_EQ(UiTestScene::Rect(topBar).WorldRect().YMax(), 960) << "no notch: the top";

    // The area is given from the top while UI rects count upwards from the bottom: its top edge
    // lands at 960 - 44 = 916 and its bottom edge at 916 - 882 = 34.
    ui.GetScene().SetSafeArea({0, 44, 540, 882});  // from the top-left: notch and home bar
    ui.Frame();
    const Rect bar = UiTestScene::Rect(topBar).WorldRect();
    EXPECT_FLOAT_EQ(bar.YMax(), 960 - 44) << "below the notch";
    EXPECT_FLOAT_EQ(UiTestScene::Rect(safe).WorldRect().y, 960 - 44 - 882) << "above the home bar";
    EXPECT_FLOAT_EQ(bar.width, 540);
}

}  // namespace
}  // namespace engine
