/*
 * Funnels clicks on the bound close buttons into the window's single close event.
 */
#include "game/gui/DialogWindowBase.h"

#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"

namespace game {

void DialogWindowBase::BindProperties(engine::PropertyBinder& binder) {
    binder.References("closeButtons", closeButtons);
}

void DialogWindowBase::Awake() {
    Window::Awake();
    // The buttons must be bound before this runs; an empty list subscribes to nothing.
    for (engine::Button* button : closeButtons) {
        closeClicks.push_back(button->Clicked.Subscribe([this] { CloseButtonClicked.Raise(); }));
    }
}

}  // namespace game
