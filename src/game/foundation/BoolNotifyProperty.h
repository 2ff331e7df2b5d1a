#pragma once

#include "game/foundation/NotifyProperty.h"

namespace game {

// An observable flag; starts false. Writing the value it already holds raises nothing.
class BoolNotifyProperty final : public NotifyProperty<bool> {
public:
    using NotifyProperty::NotifyProperty;
};

}  // namespace game
