/*
 * Drives a vertical scroll list through injected pointer and wheel input, and checks where its
 * content comes to rest. Each test builds its own ListFixture, acts through the scene's Tap, Drag
 * or wheel injection, and runs frames so that input, movement and layout take effect before it
 * reads the content's top edge. With 1000 of content in a 300 viewport the travel is 700, so the
 * top edge rests between 630 and 1330.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

using testing_support::UiTestScene;

// A 200 x 300 viewport in the middle of the screen (screen y 330..630) over a list of ten rows
// 100 high, each a button; the content is 1000 high and starts scrolled to the top.
struct ListFixture {
    // Must stay declared before view and scroll, which are initialized from it in this order.
    UiTestScene ui;
    Node& view;
    ScrollRect& scroll;
    Node* content = nullptr;
    Button* firstButton = nullptr;
    int clicks = 0;

    explicit ListFixture(ScrollRect::MovementType movement)
        : view(ui.Add(ui.Root(), "View", {200, 300})), scroll(view.AddComponent<ScrollRect>()) {
        view.AddComponent<Image>();
        view.AddComponent<RectMask>();
        content = &ui.Add(view, "Content");
        RectTransform& rect = UiTestScene::Rect(*content);
        rect.SetPreset(RectTransform::Preset::TopStretch, true);
        auto& column = content->AddComponent<VerticalLayoutGroup>();
        column.SetChildForceExpandHeight(false);
        content->AddComponent<ContentSizeFitter>().SetVerticalFit(
            ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < 10; ++i) {
            Node& row = ui.Add(*content, "Row");
            row.AddComponent<LayoutElement>().SetPreferredHeight(100);
            row.AddComponent<Image>();
            Button& button = row.AddComponent<Button>();
            if (i == 0) firstButton = &button;
        }
        // Counts clicks on the first row only. The handler captures this, so the fixture must stay
        // where it was built.
        firstButton->Clicked.Subscribe([this] { ++clicks; }).Release();
        scroll.SetContent(&rect);
        scroll.SetMovement(movement);
        // One frame lays out the rows and fits the content to its full height, so the tests read
        // settled positions.
        ui.Frame();
    }
    // Grows as the list scrolls down: 630 at the top end, 1330 at the bottom end.
    float ContentTop() { return UiTestScene::Rect(*content).WorldRect().YMax(); }
};

TEST(ScrollRectTest, DragsTheContentAndClampsItAtTheEnds) {
    ListFixture f(ScrollRect::MovementType::Clamped);
    // Without inertia the content stays where the finger leaves it, so the positions below can be
    // exact.
    f.scroll.SetInertia(false);
    EXPECT_FLOAT_EQ(f.ContentTop(), 630) << "starts at the top";
    EXPECT_NEAR(f.scroll.VerticalNormalizedPosition(), 1, 1e-4f);

    // 200 of the 700 travel is scrolled, so the normalized position drops from 1 to about 0.714.
    f.ui.Drag({270, 400}, {270, 600}, 10);
    EXPECT_NEAR(f.ContentTop(), 830, 0.5f) << "the content follows the finger up";
    EXPECT_NEAR(f.scroll.VerticalNormalizedPosition(), 1 - 200.0f / 700, 1e-3f);

    // 600 more would put the top edge at 1430, so the clamp has to hold it at 1330.
    f.ui.Drag({270, 350}, {270, 950}, 10);
    EXPECT_NEAR(f.ContentTop(), 630 + 700, 0.5f) << "stopped at the bottom end";
    EXPECT_NEAR(f.scroll.VerticalNormalizedPosition(), 0, 1e-3f);

    // A drag has to begin inside the viewport, so one pull covers at most 600 of the 700 back; the
    // second covers the last 100 and runs into the clamp.
    f.ui.Drag({270, 620}, {270, 20}, 10);
    f.ui.Drag({270, 620}, {270, 20}, 10);
    EXPECT_NEAR(f.ContentTop(), 630, 0.5f) << "and at the top end";
}

TEST(ScrollRectTest, ElasticEndsGiveWayAndSpringBack) {
    ListFixture f(ScrollRect::MovementType::Elastic);
    // The finger stays down so that the stretch can be measured before the content springs back.
    f.ui.Drag({270, 600}, {270, 450}, 10, false);
    const float pulled = 630 - f.ContentTop();
    EXPECT_GT(pulled, 10);
    EXPECT_LT(pulled, 150) << "past the end the content follows less than the finger";
    f.ui.GetApp().GetInput().InjectPointerUp({270, 450});
    f.ui.Frame(60);
    EXPECT_NEAR(f.ContentTop(), 630, 0.5f) << "a second after release it is back at the end";
}

TEST(ScrollRectTest, AFlingGlidesOnAndStops) {
    ListFixture f(ScrollRect::MovementType::Clamped);
    // Four steps of 50 give the content speed and leave about 500 of travel to glide through.
    f.ui.Drag({270, 340}, {270, 540}, 4);
    const float released = f.ContentTop();
    f.ui.Frame(5);
    const float gliding = f.ContentTop();
    EXPECT_GT(gliding, released + 5) << "inertia carries it on after the finger lifts";
    f.ui.Frame(240);
    const float stopped = f.ContentTop();
    f.ui.Frame(10);
    // Compared almost exactly, so a glide that still creeps by a small amount each frame fails.
    EXPECT_FLOAT_EQ(f.ContentTop(), stopped) << "and it comes to rest";
    EXPECT_LE(stopped, 630 + 700 + 0.5f) << "never past the end";
}

TEST(ScrollRectTest, TheMouseWheelOverTheListMovesItAStepANotchAndStopsAtTheEnds) {
    // Elastic: the wheel never pulls past an end, so nothing springs back after it.
    ListFixture f(ScrollRect::MovementType::Elastic);
    Input& input = f.ui.GetApp().GetInput();
    input.InjectScroll({270, 500}, -2);
    f.ui.Frame();
    EXPECT_NEAR(f.ContentTop(), 630 + 2 * ScrollRect::WheelStep, 0.5f) << "down shows lower rows";
    input.InjectScroll({270, 500}, 1);
    f.ui.Frame();
    EXPECT_NEAR(f.ContentTop(), 630 + ScrollRect::WheelStep, 0.5f) << "up shows upper rows";
    input.InjectScroll({270, 500}, 5);
    f.ui.Frame();
    EXPECT_NEAR(f.ContentTop(), 630, 0.5f) << "stops at the top end";
    // Thirty frames give a spring-back time to show if the wheel had overshot.
    input.InjectScroll({270, 500}, -100);
    f.ui.Frame(30);
    EXPECT_NEAR(f.ContentTop(), 630 + 700, 0.5f) << "and at the bottom end, staying there";
    // y 100 lies below the viewport's lower edge at 330. Three notches up from the bottom end
    // would visibly move the list if they reached it.
    input.InjectScroll({270, 100}, 3);
    f.ui.Frame();
    EXPECT_NEAR(f.ContentTop(), 630 + 700, 0.5f) << "a turn beside the list moves nothing";
}

TEST(ScrollRectTest, ScrollsToANormalizedPosition) {
    ListFixture f(ScrollRect::MovementType::Elastic);
    // Read with no frame in between, so the setter itself has to move the content.
    f.scroll.SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(UiTestScene::Rect(*f.content).WorldRect().y, 330, 0.5f) << "bottom at the bottom";
    f.scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(f.ContentTop(), 630 + 350, 0.5f);
    f.ui.Frame(30);
    EXPECT_NEAR(f.ContentTop(), 630 + 350, 0.5f) << "a position within range stays";
}

TEST(ScrollRectTest, ATapClicksTheRowButADragDoesNot) {
    ListFixture f(ScrollRect::MovementType::Elastic);
    f.ui.Tap({270, 600});
    EXPECT_EQ(f.clicks, 1) << "the first row is at the top of the viewport";
    // Starts on the same row as the tap, which spans y 530 to 630, so the button gets the press
    // before the movement turns it into a drag.
    f.ui.Drag({270, 600}, {270, 500}, 5);
    EXPECT_EQ(f.clicks, 1) << "the drag belongs to the scroll view";
    EXPECT_FALSE(f.firstButton->IsPressed()) << "and the row's press was let go";
}

}  // namespace
}  // namespace engine
