/*
 * Switches a window's object on and off and closes it, raising each event after the work it
 * reports.
 */
#include "game/gui/Gui/Window.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "game/gui/Gui/IWindowCloser.h"

namespace game::Gui {

void Window::Show() {
    GetNode().SetActive(true);
    Showed.Raise(*this);
}

void Window::Hide() {
    GetNode().SetActive(false);
    Hided.Raise(*this);
}

void Window::Close() {
    if (closed) return;
    // Set before the closer runs, so a nested Close returns at once and Closed is raised a single
    // time.
    closed = true;
    if (windowCloser != nullptr) {
        windowCloser->CloseWindow(*this);
    } else {
        GetNode().Destroy();
    }
    Closed.Raise(*this);
}

engine::Canvas* Window::Canvas() {
    if (canvas == nullptr) canvas = GetNode().GetComponent<engine::Canvas>();
    return canvas;
}

void Window::OnDestroy() { Destroyed.Raise(*this); }

}  // namespace game::Gui
