#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
}

namespace game::Gui {

class IWindowCloser;

// The base of every window: a component on the root of the window's template, with its own UI
// drawing layer. It shows, hides and closes itself and tells its listeners (the window stack,
// the facade, its controller) when it did. The stack gives it the closer that destroys it.
class Window : public engine::Component {
public:
    // Each passes the window.
    engine::Event<Window&> Showed;
    engine::Event<Window&> Hided;
    engine::Event<Window&> Closed;
    // The window's object goes away, by Close or with the scene; the stack forgets it.
    engine::Event<Window&> Destroyed;

    void Init(IWindowCloser& closer) { windowCloser = &closer; }
    // Activates the window's object, then raises Showed.
    void Show();
    // Deactivates it, then raises Hided.
    void Hide();
    // Has the closer destroy the object (at the end of the frame, so the window stays usable
    // until the closing calls are done), then raises Closed.
    void Close();
    bool IsClosed() const { return closed; }

    // The drawing layer on the window's own object; found on first use.
    engine::Canvas* Canvas();

protected:
    void OnDestroy() override;

private:
    IWindowCloser* windowCloser = nullptr;
    engine::Canvas* canvas = nullptr;
    bool closed = false;
};

}  // namespace game::Gui
