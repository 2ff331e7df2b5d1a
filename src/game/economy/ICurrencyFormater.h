#pragma once

#include <string>

#include "game/foundation/BigInteger.h"

namespace game {

// Turns an amount into the short text the player sees ("1.5K", "230M", "7.2Qd").
class ICurrencyFormater {
public:
    virtual ~ICurrencyFormater() = default;

    virtual std::string Format(const BigInteger& value) = 0;
};

}  // namespace game
