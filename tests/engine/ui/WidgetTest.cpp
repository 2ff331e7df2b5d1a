/*
 * Drives a button, a toggle group and a slider with injected finger input and checks their values,
 * callbacks and looks. Each test builds its own headless scene, adds widgets under the root canvas
 * and taps or drags in screen pixels. The default screen is 540 by 960, so (270, 480) is its
 * centre, where a widget sits unless a test moves it. Positions written as 270 plus or minus
 * something are offsets from that centre.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

using testing_support::UiTestScene;

TEST(WidgetTest, ButtonClicksListenersAddedAtRunTimeOnlyWhenInteractable) {
    UiTestScene ui;
    Node& node = ui.Add(ui.Root(), "Button", {160, 80});
    Image& image = node.AddComponent<Image>();
    Button& button = node.AddComponent<Button>();
    ui.Frame();
    int clicks = 0;
    int sounds = 0;
    Subscription click = button.Clicked.Subscribe([&] { ++clicks; });
    // Release keeps the listener connected after the temporary Subscription is gone at the end of
    // this statement.
    button.Clicked.Subscribe([&] { ++sounds; }).Release();  // as the window adds its click sound

    ui.GetApp().GetInput().InjectPointerDown({270, 480});
    ui.Frame(10);
    EXPECT_TRUE(button.IsPressed());
    EXPECT_LT(node.LocalScale().x, 1) << "pressed buttons shrink";
    EXPECT_FALSE(image.Tint() == Color::White()) << "and darken";
    ui.GetApp().GetInput().InjectPointerUp({270, 480});
    ui.Frame(10);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds, 1);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1) << "released, it springs back";

    // The button is 160 wide around x = 270, so it spans 190 to 350 and the release at 420 is
    // outside it.
    ui.Drag({270, 480}, {270 + 150, 480}, 3);
    EXPECT_EQ(clicks, 1) << "released elsewhere: no click";

    button.SetInteractable(false);
    ui.Tap({270, 480});
    EXPECT_EQ(clicks, 1) << "not interactable";
    button.SetInteractable(true);
    // The button itself is interactable again, so only the group can stop this tap.
    node.AddComponent<CanvasGroup>().SetInteractable(false);
    ui.Tap({270, 480});
    EXPECT_EQ(clicks, 1) << "switched off by a canvas group";
}

TEST(WidgetTest, ToggleGroupKeepsOneOn) {
    UiTestScene ui;
    ToggleGroup& group = ui.Root().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<Node*> checks;
    for (int i = 0; i < 3; ++i) {
        Node& node = ui.Add(ui.Root(), "Toggle", {100, 100});
        // The centres land at x = 120, 270 and 420, which leaves gaps of 50 between toggles 100
        // wide.
        UiTestScene::Rect(node).SetAnchoredPosition({-150.0f + 150 * i, 0});
        node.AddComponent<Image>();
        Node& check = ui.Add(node, "Check", {40, 40});
        check.AddComponent<Image>();
        Toggle& toggle = node.AddComponent<Toggle>();
        toggle.SetOnGraphic(&check);
        toggle.SetGroup(&group);
        toggles.push_back(&toggle);
        checks.push_back(&check);
    }
    std::vector<bool> changes;
    toggles[2]->ValueChanged.Subscribe([&](bool on) { changes.push_back(on); }).Release();
    toggles[0]->SetIsOn(true);
    ui.Frame();

    ui.Tap({270 + 150, 480});
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_FALSE(toggles[0]->IsOn()) << "turning one on turns the other off";
    EXPECT_FALSE(checks[0]->ActiveSelf());
    EXPECT_TRUE(checks[2]->ActiveSelf()) << "the check mark follows the value";
    ui.Tap({270 + 150, 480});
    EXPECT_TRUE(toggles[2]->IsOn()) << "the one that is on cannot be clicked off";
    EXPECT_EQ(group.ActiveToggle(), toggles[2]);
    // The second tap changed nothing and so reported nothing.
    EXPECT_EQ(changes, std::vector<bool>{true});

    group.SetAllowSwitchOff(true);
    ui.Tap({270 + 150, 480});
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST(WidgetTest, SliderClampsRoundsAndFillsToItsValue) {
    UiTestScene ui;
    Node& node = ui.Add(ui.Root(), "Slider", {400, 40});
    node.AddComponent<Image>();
    Node& fill = ui.Add(node, "Fill", {0, 0});
    UiTestScene::Rect(fill).SetPreset(RectTransform::Preset::StretchAll);
    fill.AddComponent<Image>();
    Slider& slider = node.AddComponent<Slider>();
    slider.SetFillRect(&UiTestScene::Rect(fill));
    slider.SetMaxValue(10);
    std::vector<float> values;
    slider.ValueChanged.Subscribe([&](float value) { values.push_back(value); }).Release();

    slider.SetValue(2.5f);
    // 2.5 of 10 on a width of 400 gives 100. No frame runs in between, so the fill must be current
    // when WorldRect returns.
    EXPECT_NEAR(UiTestScene::Rect(fill).WorldRect().width, 100, 1e-3f) << "a quarter filled";
    slider.SetValue(25);
    EXPECT_FLOAT_EQ(slider.Value(), 10) << "clamped to the maximum";
    slider.SetWholeNumbers(true);
    slider.SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider.Value(), 3);
    // Listeners get the stored value, not the requested one: 25 arrives as 10 and 3.4 as 3.
    EXPECT_EQ(values, (std::vector<float>{2.5f, 10, 3}));

    ui.Frame();
    // The slider spans x = 70 to 470. The drag ends at 370, 300 of 400 along, which is 7.5 and
    // rounds to 8.
    ui.Drag({270 - 200 + 20, 480}, {270 + 100, 480}, 4);
    EXPECT_FLOAT_EQ(slider.Value(), 8) << "dragged to three quarters, rounded to whole numbers";
    slider.SetInteractable(false);
    // A tap at x = 80 would round to 0 if it were taken.
    ui.Tap({270 - 190, 480});
    EXPECT_FLOAT_EQ(slider.Value(), 8) << "a progress bar ignores the finger";
}

}  // namespace
}  // namespace engine
