/*
 * Lets the base creator build the window, then hands it the stored services before returning it; a
 * result that is not a game Window fails the cast and is returned as it came.
 */
#include "game/gui/WindowCreator.h"

#include "game/gui/Window.h"

namespace game {

Gui::Window* WindowCreator::CreateWindow(const engine::Template& windowTemplate,
                                         engine::Node* parent, bool worldPositionStays) {
    Gui::Window* window =
        Gui::SimpleWindowCreator::CreateWindow(windowTemplate, parent, worldPositionStays);
    if (auto* gameWindow = dynamic_cast<Window*>(window)) InitWindow(*gameWindow);
    return window;
}

void WindowCreator::InitWindow(Window& window) const { window.SetServices(services); }

}  // namespace game
