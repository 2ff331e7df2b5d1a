#pragma once

#include "game/gui/Gui/IWindowCreator.h"

namespace game::Gui {

// Instantiates window templates as they are, with no services; the stack's creator until the
// game's window facade gives it its own.
class SimpleWindowCreator : public IWindowCreator {
public:
    using IWindowCreator::CreateWindow;
    Window* CreateWindow(const engine::Template& windowTemplate, engine::Node* parent,
                         bool worldPositionStays) override;
    // Destroys the window's scene object (at the end of the frame) unless it is gone already.
    void CloseWindow(Window& window) override;
};

}  // namespace game::Gui
