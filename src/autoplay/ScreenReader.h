#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {
class App;
class Node;
}  // namespace engine

namespace game {
namespace Gui {
class Window;
}
class EraView;
}  // namespace game

namespace autoplay {

// One creature the bot sees on the field: what it looks like (its picture tells equal
// creatures apart, as it does for a player), where it is on the screen, and whether it is
// busy merging and cannot be picked up.
struct FieldCreature {
    const void* id = nullptr;  // tells this creature from the others while it is on the field
    const void* look = nullptr;
    engine::Vector2 position;  // screen pixels from the lower-left corner
    bool busy = false;
};

// What lies on the shown field, in screen pixels, only where a touch would reach it.
struct FieldSnapshot {
    std::vector<FieldCreature> creatures;
    std::vector<engine::Vector2> landedEggs;
    std::vector<engine::Vector2> boxes;
    // The views of the eggs and boxes above, in the same order: tell one from another.
    std::vector<const void*> landedEggViews;
    std::vector<const void*> boxViews;
    std::optional<engine::Vector2> chest;
    int objects = 0;  // creatures, eggs and boxes, reachable or not
};

// The bot's eyes: reads the scene the way a player reads the screen (which window is on top,
// where its buttons are and what they say, what lies on the field) and tells where a touch
// must land to reach a thing. It never changes anything.
class ScreenReader final {
public:
    explicit ScreenReader(engine::App& app) : app(app) {}

    // The topmost open window, leaving out the panels that are always on screen and the loader.
    game::Gui::Window* TopWindow() const;
    static std::string WindowName(const game::Gui::Window& window);
    // The open panel of that name ("EraPanel", "TopPanel"), or none.
    const engine::Node* Panel(std::string_view name) const;

    // The screen point at the centre of `node`'s rectangle when a touch there reaches it (it is
    // shown, its button if any can be pressed, nothing lies over it); none otherwise.
    std::optional<engine::Vector2> Reachable(const engine::Node& node) const;
    std::optional<engine::Vector2> Reachable(const engine::Node& root, std::string_view path) const;
    // The text shown by the node at `path` under `root` (its Text component), or empty.
    static std::string TextAt(const engine::Node& root, std::string_view path);

    FieldSnapshot Field() const;
    // The era field the player sees, or none while the level is not built.
    game::EraView* ShownEra() const;

private:
    std::optional<engine::Vector2> ScreenPointOfUi(const engine::Node& node) const;
    std::optional<engine::Vector2> WorldToScreen(engine::Vector2 world) const;
    // Where a touch reaches the world object at `world`: its centre or a point around it.
    std::optional<engine::Vector2> AimAt(engine::Vector2 world, const engine::Node& node) const;
    bool TouchReaches(engine::Vector2 screenPoint, const engine::Node& node) const;

    engine::App& app;
};

}  // namespace autoplay
