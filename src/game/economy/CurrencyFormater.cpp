/*
 * Converts amounts between decimal digits and short suffixed text, with ShortNames as the table
 * for both directions. Formatting picks the suffix from the digit count alone, while parsing
 * gathers the digits into one integer and moves the decimals into the power of ten. Digits cut by
 * formatting are lost, so parsing shown text may give a smaller amount.
 */
#include "game/economy/CurrencyFormater.h"

#include <cstdint>
#include <limits>

namespace game {

std::string CurrencyFormater::Format(const BigInteger& value) {
    if (value.Sign() < 0) return "0";
    digits.clear();
    value.AppendTo(digits);

    // The exponent is the largest multiple of 3 whose power of ten does not exceed the value.
    const std::size_t length = digits.size();
    // 1234567 has 7 digits, so the exponent is 6 and one digit leads, giving "1.2M"; 999999 gives
    // "999.9K".
    const std::size_t exponent = (length - 1) / 3 * 3;
    const std::size_t leadingLength = length - exponent;

    std::string shown(digits, 0, leadingLength);
    if (exponent > 0) {
        const char firstDropped = digits[leadingLength];  // cut off, never rounded
        // A zero is left out, so 1050 shows as "1K".
        if (firstDropped > '0') {
            shown += '.';
            shown += firstDropped;
        }
        const std::size_t suffixIndex = exponent / 3;
        if (suffixIndex < ShortNamesCount) shown += ShortNames[suffixIndex];
    }
    return shown;
}

bool CurrencyFormater::TryShortToBigInteger(std::string_view shortValue, BigInteger& value) {
    std::size_t position = 0;
    bool afterPoint = false;
    int decimals = 0;
    std::uint64_t number = 0;
    bool anyDigit = false;
    for (; position < shortValue.size(); ++position) {
        const char c = shortValue[position];
        if (c == '.') {
            afterPoint = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        anyDigit = true;
        if (afterPoint) ++decimals;
        number = number * 10 + static_cast<std::uint64_t>(c - '0');
        // Testing after each digit keeps number small enough that the next multiplication by 10
        // cannot overflow 64 bits.
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            return false;
    }
    if (!anyDigit) return false;

    const std::string_view suffix = shortValue.substr(position);
    int suffixIndex = -1;
    // A plain number leaves an empty suffix, which matches entry 0.
    for (std::size_t k = 0; k < ShortNamesCount; ++k) {
        if (ShortNames[k] == suffix) {
            suffixIndex = static_cast<int>(k);
            break;
        }
    }
    if (suffixIndex < 0) return false;
    // For "1.5K" number is 15 with one decimal, so the exponent is 3 - 1 = 2 and the value 15 *
    // 100 = 1500.
    const int exponent = 3 * suffixIndex - decimals;
    if (exponent < 0) return false;

    // The output is written only here, so a failed parse leaves the caller's value as it was.
    value = BigInteger(static_cast<std::int64_t>(number)) *
            BigInteger::Pow10(static_cast<unsigned>(exponent));
    return true;
}

BigInteger CurrencyFormater::ShortToBigInteger(std::string_view shortValue) {
    BigInteger value;
    if (!TryShortToBigInteger(shortValue, value)) throw FormatError("Incorrect format");
    return value;
}

}  // namespace game
