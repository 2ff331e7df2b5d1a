#pragma once

#include "game/states/RelativeScreenPosition.h"

namespace game {

// What every saved object on an era field has: where it lies, relative to the screen. Its
// view updates the position whenever the object moves.
class EraObjectStateBase {
public:
    virtual ~EraObjectStateBase() = default;

    RelativeScreenPosition Position() const { return _position; }
    void SetPosition(RelativeScreenPosition position) { _position = position; }

protected:
    // The saved members every era object starts with.
    template <typename Visit>
    void BaseMembers(Visit&& visit) {
        visit("_position", _position);
    }

private:
    RelativeScreenPosition _position;
};

}  // namespace game
