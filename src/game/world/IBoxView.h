#pragma once

#include "engine/core/Event.h"
#include "game/states/RelativeScreenPosition.h"

namespace game {

// A closed box holding a bought or won creature; touching it opens it. The era view creates
// and destroys it.
class IBoxView {
public:
    virtual ~IBoxView() = default;

    engine::Event<> Clicked;

    virtual RelativeScreenPosition RelativePosition() const = 0;
};

}  // namespace game
