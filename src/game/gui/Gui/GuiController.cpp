/*
 * Builds windows from named templates and follows their events to keep two lists: the windows now
 * active and the windows still tracked. ShowWindow loads the template, has the creator instantiate
 * it, subscribes to its events, settles its sorting and then marks it active. Showing and hiding
 * change only the active list, while closing or destruction drops the window from both.
 */
#include "game/gui/Gui/GuiController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/app/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Canvas.h"
#include "game/gui/Gui/IResourceProvider.h"
#include "game/gui/Gui/ResourcesTemplateProvider.h"
#include "game/gui/Gui/SimpleWindowCreator.h"
#include "game/gui/Gui/Window.h"

namespace game::Gui {

GuiController::GuiController() = default;
GuiController::~GuiController() = default;

void GuiController::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("parent", parent);
    binder.OptionalReference("mainCanvas", mainCanvas);
}

IWindowCreator& GuiController::WindowCreator() {
    // The default is built on first use, so none is made if a creator was set earlier. Setting a
    // different creator later does not destroy the default.
    if (windowCreator == nullptr) {
        ownWindowCreator = std::make_unique<SimpleWindowCreator>();
        windowCreator = ownWindowCreator.get();
    }
    return *windowCreator;
}

IResourceProvider& GuiController::ResourceProvider() {
    // The app's resources are looked up only when a default is needed, not while the controller is
    // being constructed.
    if (resourceProvider == nullptr) {
        ownResourceProvider = std::make_unique<ResourcesTemplateProvider>(GetApp().GetResources());
        resourceProvider = ownResourceProvider.get();
    }
    return *resourceProvider;
}

std::string GuiController::TemplatePath(std::string_view name) const {
    return "GUI/" + std::string(name);
}

Window& GuiController::ShowWindow(std::string_view name, bool onTopSorting) {
    return ShowWindow(name, parent, onTopSorting);
}

Window& GuiController::ShowWindow(std::string_view name, engine::Node* windowParent,
                                  bool onTopSorting) {
    const std::string path = TemplatePath(name);
    const engine::Template& windowTemplate = ResourceProvider().LoadTemplate(path);
    IWindowCreator& creator = WindowCreator();
    Window* window = creator.CreateWindow(windowTemplate, windowParent);
    if (window == nullptr) {
        throw std::logic_error("The window template " + path + " has no window on its root");
    }
    window->Init(creator);
    Tracked entry{window, {}};
    // Subscribing comes after Init, so events raised during Init do not reach these handlers.
    // Whichever of Closed and Destroyed comes first removes the entry.
    entry.subscriptions.push_back(window->Showed.Subscribe([this](Window& w) { Activate(w); }));
    entry.subscriptions.push_back(window->Hided.Subscribe([this](Window& w) { Deactivate(w); }));
    entry.subscriptions.push_back(window->Closed.Subscribe([this](Window& w) { Forget(w); }));
    entry.subscriptions.push_back(window->Destroyed.Subscribe([this](Window& w) { Forget(w); }));
    tracked.push_back(std::move(entry));
    if (onTopSorting && window->Canvas() != nullptr) {
        // Above every open window, and never below the window's own authored order: the first
        // window of all (the loader) must still cover the panels opened after it.
        int order = window->Canvas()->SortingOrder();
        // With an authored order of 5, open windows at 3 and 7 give 8, while open windows at 3 and
        // 4 leave it at 5. Windows without a canvas do not count.
        for (Window* open : activeWindows) {
            if (open->Canvas() != nullptr)
                order = std::max(order, open->Canvas()->SortingOrder() + 1);
        }
        window->Canvas()->SetOverrideSorting(true);
        window->Canvas()->SetSortingOrder(order);
    }
    // This comes after the sorting loop, so the new window is not compared with itself and pushed
    // one above its own order.
    Activate(*window);
    return *window;
}

void GuiController::Activate(Window& window) {
    // A window can be reported both by ShowWindow and by its Showed event; the search keeps it in
    // the list once.
    if (std::find(activeWindows.begin(), activeWindows.end(), &window) == activeWindows.end()) {
        activeWindows.push_back(&window);
    }
}

void GuiController::Deactivate(Window& window) { std::erase(activeWindows, &window); }

void GuiController::Forget(Window& window) {
    // A window hidden before it closes has already left the active list, and erasing it again does
    // nothing.
    Deactivate(window);
    // The subscriptions go with the entry; this runs inside one of the window's events, which
    // copes with its handlers going away while it is raised.
    std::erase_if(tracked, [&window](const Tracked& entry) { return entry.window == &window; });
}

}  // namespace game::Gui
