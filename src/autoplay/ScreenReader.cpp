/*
 * Answers questions about what is on screen now: which window is on top, what a text says, and
 * where a touch would land on a control or a field object. Each call reads the scene afresh.
 * Points are screen pixels in the pointer's own coordinates, and one is handed out only after a
 * raycast at that point has hit the wanted node or something below it. Interface nodes are tried
 * at their centre alone, through Reachable; field objects go through AimAt, which also searches
 * around the centre.
 */
#include "autoplay/ScreenReader.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/app/App.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderPass.h"
#include "game/gui/Gui/GuiController.h"
#include "game/gui/Gui/Window.h"
#include "game/level/BoxView.h"
#include "game/level/EggView.h"
#include "game/level/EraView.h"
#include "game/level/FlyingChestView.h"
#include "game/level/LevelSceneController.h"
#include "game/level/UnitView.h"

namespace autoplay {

namespace {

// Windows that stay on screen under everything the player opens.
constexpr std::array<std::string_view, 4> ScreenPanels{"TopPanel", "EraPanel", "MoneyIncomePanel",
                                                       "LoaderWindow"};

}  // namespace

// Picks the open window with the highest effective sorting order, leaving out the standing panels.
// Null means that only panels are open or that the scene has no window stack.
game::Gui::Window* ScreenReader::TopWindow() const {
    auto* stack = app.GetScene().FindComponent<game::Gui::GuiController>();
    if (stack == nullptr) return nullptr;
    game::Gui::Window* top = nullptr;
    int topOrder = 0;
    for (game::Gui::Window* window : stack->ActiveWindows()) {
        if (window->IsClosed() || !window->GetNode().ActiveInHierarchy()) continue;
        const std::string name = WindowName(*window);
        bool panel = false;
        for (std::string_view known : ScreenPanels) panel = panel || name == known;
        if (panel) continue;
        const engine::Canvas* canvas = window->Canvas();
        // A window without a canvas ranks as order 0.
        const int order = canvas != nullptr ? canvas->EffectiveSortingOrder() : 0;
        // The null test lets the first window in even when its order is negative. On a tie the
        // earlier one in the stack's list stays: of orders 5, 5 and 3, the first 5 wins.
        if (top == nullptr || order > topOrder) {
            top = window;
            topOrder = order;
        }
    }
    return top;
}

// Finds any open window by its exact node name, not just the standing panels; the first match
// wins.
const engine::Node* ScreenReader::Panel(std::string_view name) const {
    auto* stack = app.GetScene().FindComponent<game::Gui::GuiController>();
    if (stack == nullptr) return nullptr;
    for (const game::Gui::Window* window : stack->ActiveWindows()) {
        if (!window->IsClosed() && window->GetNode().ActiveInHierarchy() &&
            window->GetNode().Name() == name) {
            return &window->GetNode();
        }
    }
    return nullptr;
}

std::string ScreenReader::WindowName(const game::Gui::Window& window) {
    return window.GetNode().Name();
}

// The cheap tests run before the layout and the raycast. A node without a Selectable of its own is
// accepted as long as the touch reaches it.
std::optional<engine::Vector2> ScreenReader::Reachable(const engine::Node& node) const {
    if (!node.ActiveInHierarchy()) return std::nullopt;
    if (const auto* selectable = node.GetComponent<engine::Selectable>()) {
        if (!selectable->IsInteractable()) return std::nullopt;
    }
    const std::optional<engine::Vector2> point = ScreenPointOfUi(node);
    if (!point || !TouchReaches(*point, node)) return std::nullopt;
    return point;
}

std::optional<engine::Vector2> ScreenReader::Reachable(const engine::Node& root,
                                                       std::string_view path) const {
    const engine::Node* node = root.Find(path);
    // A path that leads nowhere is treated like a node that cannot be touched.
    return node != nullptr ? Reachable(*node) : std::nullopt;
}

// An empty result can mean a missing node, a node without a Text or a text that is empty; the
// caller cannot tell them apart.
std::string ScreenReader::TextAt(const engine::Node& root, std::string_view path) {
    const engine::Node* node = root.Find(path);
    if (node == nullptr) return {};
    const auto* text = node->GetComponent<engine::Text>();
    return text != nullptr ? text->GetText() : std::string{};
}

// Looks at both era views; if both are shown, the one at index 0 is taken.
game::EraView* ScreenReader::ShownEra() const {
    auto* level = app.GetScene().FindComponent<game::LevelSceneController>();
    if (level == nullptr) return nullptr;
    for (std::size_t index = 0; index < 2; ++index) {
        if (level->EraViewAt(index).IsShown()) return &level->EraViewAt(index);
    }
    return nullptr;
}

FieldSnapshot ScreenReader::Field() const {
    FieldSnapshot field;
    game::EraView* era = ShownEra();
    // While IsShowing holds, the snapshot stays empty, just as when no era is shown.
    if (era == nullptr || era->IsShowing()) return field;
    // Counts every unit, egg and box, including falling eggs and objects no touch can reach, so it
    // may exceed the lists below. Three units, two eggs with one falling and a box make 6, with at
    // most 5 points to aim at. The chest is not counted.
    field.objects =
        static_cast<int>(era->Units().size() + era->Eggs().size() + era->Boxes().size());
    for (const game::UnitView* unit : era->Units()) {
        const std::optional<engine::Vector2> point = AimAt(unit->Position(), unit->GetNode());
        if (point)
            field.creatures.push_back({unit, unit->GetSprite(), *point, unit->IsCombining()});
    }
    for (const game::EggView* egg : era->Eggs()) {
        if (egg->IsFalling()) continue;
        if (const auto point = AimAt(egg->Position(), egg->GetNode())) {
            // The point and its view are pushed together, so the same index in both lists means
            // the same egg. The boxes below keep the same pairing.
            field.landedEggs.push_back(*point);
            field.landedEggViews.push_back(egg);
        }
    }
    for (const game::BoxView* box : era->Boxes()) {
        if (const auto point = AimAt(box->Position(), box->GetNode())) {
            field.boxes.push_back(*point);
            field.boxViews.push_back(box);
        }
    }
    if (const game::FlyingChestView* chest = era->FlyingChest();
        chest != nullptr && chest->GetNode().ActiveInHierarchy()) {
        field.chest = AimAt(chest->Position(), chest->GetNode());
    }
    return field;
}

// Returns the centre if a touch there reaches the node, otherwise the first point that does on
// rings around it. An object whose centre is off the screen gets no point.
std::optional<engine::Vector2> ScreenReader::AimAt(engine::Vector2 world,
                                                   const engine::Node& node) const {
    const std::optional<engine::Vector2> centre = WorldToScreen(world);
    if (!centre) return std::nullopt;
    if (TouchReaches(*centre, node)) return centre;
    // A thin or hollow picture (a worm, a ring) has nothing to touch at its centre: a finger
    // goes for its body, somewhere around it.
    constexpr std::array<float, 3> Rings{12, 24, 36};
    constexpr int Directions = 8;
    for (float ring : Rings) {
        for (int direction = 0; direction < Directions; ++direction) {
            // Steps of 45 degrees: on the 12 pixel ring the first point is 12 to the right, the
            // next about 8.5 along both axes. Smaller rings come first, so the point found stays
            // near the centre; a miss costs 25 raycasts in all.
            const float angle = 6.2831853f * static_cast<float>(direction) / Directions;
            const engine::Vector2 point{centre->x + ring * std::cos(angle),
                                        centre->y + ring * std::sin(angle)};
            if (TouchReaches(point, node)) return point;
        }
    }
    return std::nullopt;
}

std::optional<engine::Vector2> ScreenReader::ScreenPointOfUi(const engine::Node& node) const {
    const auto* rect = node.GetComponent<engine::RectTransform>();
    if (rect == nullptr) return std::nullopt;
    // Without this the rectangle could still hold the position from before the latest change, and
    // the touch would go astray.
    engine::UiRenderPass::LayOut(app.GetScene());  // what a frame's drawing would lay out
    return WorldToScreen(rect->WorldRect().Center());
}

std::optional<engine::Vector2> ScreenReader::WorldToScreen(engine::Vector2 world) const {
    const engine::Camera* camera = app.GetScene().MainCamera();
    if (camera == nullptr) return std::nullopt;
    const engine::Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
    const engine::Vector2 size = app.GetScene().ScreenSize();
    // The far edges are excluded: on a screen 1080 wide, x 1079.5 is on it and 1080 is not.
    if (screen.x < 0 || screen.y < 0 || screen.x >= size.x || screen.y >= size.y) {
        return std::nullopt;
    }
    return engine::Vector2{screen.x, screen.y};
}

// Only the node the raycast returns counts, so anything that catches the touch in front of the
// wanted node makes this false.
bool ScreenReader::TouchReaches(engine::Vector2 screenPoint, const engine::Node& node) const {
    const engine::Node* hit = app.Pointer().Raycast(app.GetScene(), screenPoint);
    return hit != nullptr && hit->IsChildOf(node);
}

}  // namespace autoplay
