#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/economy/ICurrencyFormater.h"
#include "game/foundation/BigInteger.h"

namespace game {

// Shows amounts with at most three leading digits, one cut-off decimal digit and a suffix for
// the power of a thousand, and reads authored short texts ("250", "1.5K", "12M") back.
// One instance serves the whole game; Format reuses one text buffer, so it is not thread-safe.
class CurrencyFormater final : public ICurrencyFormater {
public:
    static constexpr int DecimalPlaces = 1;
    static constexpr std::size_t ShortNamesCount = 34;
    // Index k stands for 10^(3k). "T" appears twice (10^12 and 10^93); parsing takes the first.
    static constexpr std::array<std::string_view, ShortNamesCount> ShortNames = {
        "",   "K",  "M",  "B",  "T",  "Qd", "Qt", "Sx", "Sp", "Oc", "Nn", "Dc",
        "Ud", "Dd", "Td", "Qr", "Qu", "Sd", "St", "Od", "Nd", "V",  "Uv", "Dv",
        "Tv", "Qg", "Qv", "Sg", "Sv", "Og", "Ov", "T",  "Ut", "Dt"};

    // Negative amounts show as "0"; amounts of 10^102 and more have no suffix.
    std::string Format(const BigInteger& value) override;

    // Throws FormatError("Incorrect format") for a text that is not a short amount: an unknown
    // suffix, no digits, more decimals than the suffix absorbs ("1.5"), or digits beyond 32 bits.
    static BigInteger ShortToBigInteger(std::string_view shortValue);
    static bool TryShortToBigInteger(std::string_view shortValue, BigInteger& value);

private:
    std::string digits;  // decimal text of the amount being formatted, reused between calls
};

}  // namespace game
