/*
 * Converts the short text lazily, with zero doubling as the "not read yet" mark.
 */
#include "game/data/BigIntegerFormated.h"

#include "game/economy/CurrencyFormater.h"

namespace game {

const BigInteger& BigIntegerFormated::Value() {
    if (value.IsZero()) value = CurrencyFormater::ShortToBigInteger(text);
    return value;
}

}  // namespace game
