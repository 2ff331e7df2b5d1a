#pragma once

#include "game/foundation/BigInteger.h"
#include "game/foundation/NotifyProperty.h"

namespace game {

// An observable amount (a balance, an income); starts at zero. An equal number is no change.
class BigIntegerNotifyProperty final : public NotifyProperty<BigInteger> {
public:
    using NotifyProperty::NotifyProperty;
};

}  // namespace game
