/*
 * Prints a currency amount as its key, a space and the number.
 */
#include "game/foundation/CurrencyValue.h"

#include <ostream>

namespace game {

std::ostream& operator<<(std::ostream& out, const CurrencyValue& value) {
    return out << value.Currency << ' ' << value.Value;
}

}  // namespace game
