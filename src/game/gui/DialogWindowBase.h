#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "game/gui/Window.h"

namespace engine {
class Button;
}

namespace game {

// A window with close buttons ("closeButtons" in the template): a click on any raises
// CloseButtonClicked, which its dialog controller answers.
class DialogWindowBase : public Window {
public:
    engine::Event<> CloseButtonClicked;

    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    // Dialogs that bind more or do more when made call these first.
    void Awake() override;

private:
    std::vector<engine::Button*> closeButtons;
    std::vector<engine::Subscription> closeClicks;
};

}  // namespace game
