#pragma once

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace game {

// Turns a button into one that repeats while held: Pressed is raised every frame while the
// pointer that went down on the button stays down and over it (the button shows its pressed
// look meanwhile), PressBegan once when such a hold begins. A tap whose press and release fall
// within one frame is held for no frame: its click raises PressBegan and Pressed once.
class RepeatButton final : public engine::Component {
public:
    engine::Event<> PressBegan;
    engine::Event<> Pressed;

    // "button": the button it watches.
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override { held = false; }

private:
    void OnClicked();

    engine::Button* button = nullptr;
    engine::Subscription clicked;
    bool held = false;  // the last frame saw the button held
};

}  // namespace game
