#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/TimeSpan.h"

namespace engine {
class Text;
}

namespace game {

// The running mission's time left on the universe map's missions button, "01h 05m 03s":
// hidden while no mission runs or once it has ended.
class MissionTimerControl final : public engine::Component {
public:
    void SetTimer(TimeSpan timeLeft);

    // "text": the label.
    void BindProperties(engine::PropertyBinder& binder) override;

private:
    engine::Text* text = nullptr;
    long long shownSeconds = -1;
};

}  // namespace game
