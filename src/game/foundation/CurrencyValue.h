#pragma once

#include <iosfwd>
#include <string>

#include "game/foundation/BigInteger.h"

namespace game {

// The keys of the three currencies that have balances.
namespace CurrencyKeys {
inline constexpr char Soft[] = "Soft";
inline constexpr char Hard[] = "Hard";
inline constexpr char Spin[] = "Spin";
}  // namespace CurrencyKeys

// An amount of one currency: a price, a reward or a change of a balance. A negative amount is
// a payment. An empty key names no currency (a price that nobody can pay unless it is free).
struct CurrencyValue {
    std::string Currency;  // the currency key
    BigInteger Value;

    friend bool operator==(const CurrencyValue&, const CurrencyValue&) = default;
    // "Soft 1500", for logs and test messages.
    friend std::ostream& operator<<(std::ostream& out, const CurrencyValue& value);
};

}  // namespace game
