/*
 * Injects pointer input into a headless App, steps one frame and compares the exact order of
 * callbacks that reach the receivers. The scene is a large field with two overlapping round bodies
 * on it, each with a Receiver that writes its tag and the callback into one shared log. Positions
 * are given in world units and converted to pixels, so presses can be aimed at an overlap. The
 * tests cover which object wins, when a press becomes a drag, passing events on to a parent, and
 * raycasters placed before the world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerEnterHandler.h"
#include "engine/input/IPointerExitHandler.h"
#include "engine/input/IPointerRaycaster.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessApp.h"

namespace {

using Log = std::vector<std::string>;

// Implements the whole set of pointer interfaces, so an unexpected callback shows up in the log as
// well. The log belongs to the fixture and must outlive the component.
class Receiver : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler {
public:
    Receiver(Log& log, std::string tag) : log(log), tag(std::move(tag)) {}

    void OnPointerDown(const engine::PointerEventData&) override { Write("Down"); }
    void OnPointerUp(const engine::PointerEventData&) override { Write("Up"); }
    void OnPointerClick(const engine::PointerEventData&) override { Write("Click"); }
    void OnBeginDrag(const engine::PointerEventData&) override { Write("BeginDrag"); }
    void OnDrag(const engine::PointerEventData& data) override {
        Write("Drag");
        // Kept so that a test can check the conversion from screen to world during a drag.
        lastDragWorld = data.worldPosition;
    }
    void OnEndDrag(const engine::PointerEventData&) override { Write("EndDrag"); }
    void OnPointerEnter(const engine::PointerEventData&) override { Write("Enter"); }
    void OnPointerExit(const engine::PointerEventData&) override { Write("Exit"); }

    engine::Vector3 lastDragWorld;

private:
    void Write(const char* what) { log.push_back(tag + ":" + what); }

    Log& log;
    std::string tag;
};

// Stands in for a UI canvas raycaster: hits its node wherever the pointer is, when it is on.
class AlwaysHit : public engine::IPointerRaycaster {
public:
    engine::Node* Raycast(engine::Scene&, engine::Vector2) override {
        return on ? target : nullptr;
    }
    engine::Node* target = nullptr;
    bool on = true;
};

class PointerDispatchTest : public ::testing::Test {
protected:
    PointerDispatchTest() {
        scene.CreateNode("Camera").AddComponent<engine::Camera>().GetNode().SetLocalPosition(
            {0, 0, -10});
        engine::Node& fieldNode = scene.CreateNode("Field");
        fieldNode.AddComponent<engine::BoxCollider>().SetSize({5, 9});
        field = &fieldNode.AddComponent<Receiver>(log, "field");
        // The bodies have radius 0.5 and centres 0.6 apart, so they overlap between x = 0.1 and
        // 0.5. There the sorting order decides, 5 for the unit against 2 for the egg.
        unit = &Body("Unit", {0, 0}, 5);
        egg = &Body("Egg", {0.6f, 0}, 2);
        // Runs one frame on the new scene before a test injects anything.
        app.StepFrames(1);
    }

    Receiver& Body(const char* name, engine::Vector2 position, int order) {
        engine::Node& node = scene.CreateNode(name);
        node.SetLocalPosition({position.x, position.y, 0});
        node.AddComponent<engine::CircleCollider>().SetRadius(0.5f);
        auto& renderer = node.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(&app.GetResources().GetSprite("SoftDot"));
        renderer.SetSortingOrder(order);
        // The cast to std::string makes this compare text. Two char pointers would be compared by
        // address.
        return node.AddComponent<Receiver>(log, name == std::string("Unit") ? "unit" : "egg");
    }

    // World units to screen pixels (100 pixels per unit, origin at the centre).
    static engine::Vector2 Screen(float x, float y) { return {270 + x * 100, 480 + y * 100}; }

    Log Frame() {
        app.StepFrames(1);
        Log taken;
        // Swapping leaves the shared log empty, so each call returns what happened since the
        // previous one.
        taken.swap(log);
        return taken;
    }

    // Declared before the app because the receivers in its scene refer to it, and members are
    // destroyed in reverse order.
    Log log;
    engine::App app{testing_support::HeadlessOptions()};
    engine::Scene& scene = app.GetScene();
    engine::Input& input = app.GetInput();
    Receiver* field = nullptr;
    Receiver* unit = nullptr;
    Receiver* egg = nullptr;
};

TEST_F(PointerDispatchTest, TheTopmostReceiverUnderThePointerTakesThePress) {
    input.InjectPointerDown(Screen(0.3f, 0));  // over field, unit and egg
    input.InjectPointerUp(Screen(0.3f, 0));
    // Down and up arrive in the same frame and are still handled one after the other. Releasing
    // also ends the hover, hence the closing Exit.
    EXPECT_EQ(Frame(), (Log{"unit:Enter", "unit:Down", "unit:Up", "unit:Click", "unit:Exit"}));

    egg->GetNode().GetComponent<engine::SpriteRenderer>()->SetSortingOrder(9);
    input.InjectPointerDown(Screen(0.3f, 0));
    EXPECT_EQ(Frame(), (Log{"egg:Enter", "egg:Down"})) << "drawn last is on top";
    input.InjectPointerUp(Screen(2, 3));  // released elsewhere: up, no click
    // The field lies under the release point but gets no Enter, because the pointer is gone once
    // it has been released.
    EXPECT_EQ(Frame(), (Log{"egg:Up", "egg:Exit"}));

    // Takes the two bodies out in different ways, one by its collider and one by its whole node,
    // so that the press falls through to the field.
    egg->GetNode().GetComponent<engine::CircleCollider>()->SetEnabled(false);
    unit->GetNode().SetActive(false);
    input.InjectPointerDown(Screen(0.3f, 0));
    EXPECT_EQ(Frame(), (Log{"field:Enter", "field:Down"})) << "only active colliders receive";
}

TEST_F(PointerDispatchTest, ADragBeginsPastTheThresholdAndReplacesTheClick) {
    input.InjectPointerDown(Screen(0, 0));
    input.InjectPointerMove(Screen(0, 0) + engine::Vector2{5, 0});
    input.InjectPointerUp(Screen(0, 0) + engine::Vector2{5, 0});
    EXPECT_EQ(Frame(), (Log{"unit:Enter", "unit:Down", "unit:Up", "unit:Click", "unit:Exit"}))
        << "a small wobble is still a click";

    input.InjectPointerDown(Screen(0, 0));
    // 0.3 units are 30 pixels, enough to start a drag, while the 5 pixels above were not. This one
    // move gives both BeginDrag and the first Drag.
    input.InjectPointerMove(Screen(0, 0.3f));
    // 1.5 units lie outside the unit's radius of 0.5. Hover therefore passes to the field, while
    // Drag still goes to the object that took the press.
    input.InjectPointerMove(Screen(0, 1.5f));
    EXPECT_EQ(Frame(), (Log{"unit:Enter", "unit:Down", "unit:BeginDrag", "unit:Drag", "unit:Exit",
                            "field:Enter", "unit:Drag"}))
        << "the drag stays with the unit when the pointer leaves it";
    EXPECT_NEAR(unit->lastDragWorld.y, 1.5f, 1e-3f);
    input.InjectPointerUp(Screen(0, 1.5f));
    EXPECT_EQ(Frame(), (Log{"unit:Up", "unit:EndDrag", "field:Exit"})) << "no click after a drag";
    EXPECT_FALSE(app.Pointer().IsDragging());
}

TEST_F(PointerDispatchTest, AReceiverWithoutHandlersPassesEventsToItsParent) {
    engine::Node& parent = scene.CreateNode("Chest");
    parent.SetLocalPosition({-1.5f, 3, 0});
    parent.AddComponent<Receiver>(log, "chest");
    engine::Node& lid = parent.CreateChild("Lid");
    // The lid has a collider but no handlers, the chest handlers but no collider. The hit on the
    // lid has to climb to the parent, and the field, which also covers this point, gets nothing.
    lid.AddComponent<engine::CircleCollider>().SetRadius(0.4f);
    app.StepFrames(1);
    input.InjectPointerDown(Screen(-1.5f, 3));
    input.InjectPointerUp(Screen(-1.5f, 3));
    EXPECT_EQ(Frame(), (Log{"chest:Enter", "chest:Down", "chest:Up", "chest:Click", "chest:Exit"}));
}

TEST_F(PointerDispatchTest, AHigherPriorityRaycasterTakesEventsBeforeWorldColliders) {
    engine::Node& panel = scene.CreateNode("Panel");
    panel.AddComponent<Receiver>(log, "panel");
    // The panel has no collider, so it can be reached through this raycaster alone.
    AlwaysHit ui;
    ui.target = &panel;
    app.Pointer().AddRaycaster(ui, 100);
    input.InjectPointerDown(Screen(0, 0));
    input.InjectPointerUp(Screen(0, 0));
    EXPECT_EQ(Frame(), (Log{"panel:Enter", "panel:Down", "panel:Up", "panel:Click", "panel:Exit"}));
    // The dispatcher refers to this object and does not copy it, so the change counts at once. A
    // null result hands the search on to the next raycaster.
    ui.on = false;
    input.InjectPointerDown(Screen(0, 0));
    EXPECT_EQ(Frame(), (Log{"unit:Enter", "unit:Down"})) << "where the UI has nothing, the world";
    // The raycaster is a local while the app lives on in the fixture, so it has to be taken out
    // before it goes out of scope.
    app.Pointer().RemoveRaycaster(ui);
}

}  // namespace
