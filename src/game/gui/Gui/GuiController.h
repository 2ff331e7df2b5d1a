#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class Node;
}  // namespace engine

namespace game::Gui {

class IResourceProvider;
class IWindowCreator;
class Window;

// The window stack: turns a window's name into a live window from the template "GUI/<name>",
// puts windows opened on top above every open window, and keeps the set of windows that are
// open and visible. It never closes a window by itself; controllers do. Lives on the root of
// the "Gui" template, whose main canvas holds the windows.
class GuiController final : public engine::Component {
public:
    GuiController();
    ~GuiController() override;

    // ShowWindow(name, parent, onTopSorting) under the stack's own parent.
    Window& ShowWindow(std::string_view name, bool onTopSorting);
    // Creates the window (a template without a Gui::Window root throws std::logic_error naming
    // it). On top: its canvas overrides sorting at one above the highest order among the open
    // windows (with none open, the smallest int plus one).
    Window& ShowWindow(std::string_view name, engine::Node* parent, bool onTopSorting);
    // "GUI/" followed by the window's name.
    std::string TemplatePath(std::string_view name) const;

    const std::vector<Window*>& ActiveWindows() const { return activeWindows; }
    engine::Canvas* MainCanvas() const { return mainCanvas; }
    engine::Node* Parent() const { return parent; }

    // The creator of windows, a SimpleWindowCreator until one is set (not owned).
    IWindowCreator& WindowCreator();
    void SetWindowCreator(IWindowCreator* creator) { windowCreator = creator; }
    // Loads templates from the game's resources until one is set (not owned).
    IResourceProvider& ResourceProvider();
    void SetResourceProvider(IResourceProvider* provider) { resourceProvider = provider; }

    // "parent" (the node windows go under), "mainCanvas".
    void BindProperties(engine::PropertyBinder& binder) override;

private:
    struct Tracked {
        Window* window;
        std::vector<engine::Subscription> subscriptions;
    };

    void Activate(Window& window);
    void Deactivate(Window& window);
    void Forget(Window& window);

    engine::Node* parent = nullptr;
    engine::Canvas* mainCanvas = nullptr;
    IWindowCreator* windowCreator = nullptr;
    IResourceProvider* resourceProvider = nullptr;
    std::unique_ptr<IWindowCreator> ownWindowCreator;
    std::unique_ptr<IResourceProvider> ownResourceProvider;
    std::vector<Window*> activeWindows;  // no order
    std::vector<Tracked> tracked;        // every window made and not yet closed
};

}  // namespace game::Gui
