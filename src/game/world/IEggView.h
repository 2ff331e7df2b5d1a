#pragma once

#include "engine/core/Event.h"
#include "game/states/RelativeScreenPosition.h"

namespace game {

// What an egg's controller needs of the drawn egg: a touch on it once it has landed, and the
// landing itself. The era view creates, drops and destroys it.
class IEggView {
public:
    virtual ~IEggView() = default;

    // The landed egg was touched; an egg cannot be touched while it falls.
    engine::Event<> Clicked;
    // The egg has landed after its drop from above the screen.
    engine::Event<> Dropdowned;

    virtual RelativeScreenPosition RelativePosition() const = 0;
};

}  // namespace game
