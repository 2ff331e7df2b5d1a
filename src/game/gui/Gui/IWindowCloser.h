#pragma once

namespace game::Gui {

class Window;

// Destroys a window when it closes.
class IWindowCloser {
public:
    virtual ~IWindowCloser() = default;
    virtual void CloseWindow(Window& window) = 0;
};

}  // namespace game::Gui
