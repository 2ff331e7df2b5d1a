#pragma once

#include <string>

#include "game/foundation/BigInteger.h"

namespace game {

// An amount of one currency: a key ("Soft", "Hard" or "Spin") and how much of it.
struct CurrencyValue {
    std::string Key;
    BigInteger Amount;

    friend bool operator==(const CurrencyValue&, const CurrencyValue&) = default;
};

}  // namespace game
