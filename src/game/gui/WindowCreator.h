#pragma once

#include "game/gui/Gui/SimpleWindowCreator.h"
#include "game/gui/WindowServices.h"

namespace game {

class Window;

// The window stack's creator once the game's facade exists: every window it makes is a game
// Window that gets the game's services handed to its controls before anything else sees it.
class WindowCreator final : public Gui::SimpleWindowCreator {
public:
    explicit WindowCreator(WindowServices services) : services(services) {}

    using Gui::SimpleWindowCreator::CreateWindow;
    Gui::Window* CreateWindow(const engine::Template& windowTemplate, engine::Node* parent,
                              bool worldPositionStays) override;
    // The localizator, the amount formatter, the aspect-adaptation settings, the aspect
    // controller and the audio manager, in this order.
    void InitWindow(Window& window) const;

private:
    WindowServices services;
};

}  // namespace game
