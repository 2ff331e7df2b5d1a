/*
 * Builds a price text from an amount in minor units, a currency code and a language code. The
 * currency decides the sign and the number of fraction digits; the language decides the marks and
 * the side on which the sign stands. The amount is split with integer arithmetic throughout, so no
 * digit is lost to rounding.
 */
#include "platform/purchases/PriceFormatter.h"

#include <array>
#include <cstdlib>

namespace platform {

namespace {

struct CurrencySign {
    std::string_view code;
    std::string_view symbol;
    int minorDigits;
};

constexpr std::array<CurrencySign, 10> Signs{{
    {"USD", "$", 2},
    {"EUR", "€", 2},
    {"GBP", "£", 2},
    {"RUB", "₽", 2},
    {"JPY", "¥", 0},
    {"CNY", "¥", 2},
    {"KRW", "₩", 0},
    {"BRL", "R$", 2},
    {"INR", "₹", 2},
    {"TRY", "₺", 2},
}};

// How a language writes an amount: its decimal mark, its thousands mark and where the sign goes.
struct LocaleStyle {
    std::string_view decimalMark;
    std::string_view groupMark;
    bool signFirst;
};

LocaleStyle StyleOf(std::string_view language) {
    // "pt-BR" is cut to "pt"; with no dash or underscore the search gives npos and the whole code
    // is kept.
    const std::string_view base = language.substr(0, language.find_first_of("-_"));
    if (base == "en" || base == "ja" || base == "zh" || base == "ko" || base == "hi")
        return {".", ",", true};
    if (base == "pt" || base == "nl" || base == "tr" || base == "id") return {",", ".", true};
    if (base == "de" || base == "es" || base == "it") return {",", ".", false};
    if (base == "fr" || base == "ru" || base == "uk" || base == "pl" || base == "cs")
        return {",", "\u00A0", false};
    return {".", ",", true};
}

std::string Grouped(std::int64_t whole, std::string_view groupMark) {
    std::string digits = std::to_string(whole);
    std::string result;
    const int count = static_cast<int>(digits.size());
    for (int index = 0; index < count; ++index) {
        // A mark goes in wherever the digits left are a multiple of three: in 1234567 before the 2
        // and the 5, giving 1,234,567.
        if (index > 0 && (count - index) % 3 == 0) result += groupMark;
        result += digits[static_cast<std::size_t>(index)];
    }
    return result;
}

}  // namespace

std::string PriceFormatter::Format(std::int64_t minorUnits, std::string_view currencyCode,
                                   std::string_view languageCode) {
    // A currency missing from the table is written as its own code, with two fraction digits.
    std::string_view symbol = currencyCode;
    int minorDigits = 2;
    for (const CurrencySign& sign : Signs) {
        if (sign.code == currencyCode) {
            symbol = sign.symbol;
            minorDigits = sign.minorDigits;
        }
    }
    const LocaleStyle style = StyleOf(languageCode);
    const std::int64_t magnitude = std::llabs(minorUnits);
    std::int64_t divisor = 1;
    // Gives 100 for USD and stays 1 for JPY, whose amounts are already whole.
    for (int digit = 0; digit < minorDigits; ++digit) divisor *= 10;
    std::string amount = Grouped(magnitude / divisor, style.groupMark);
    if (minorDigits > 0) {
        std::string fraction = std::to_string(magnitude % divisor);
        // Puts back leading zeros: 5 minor units of USD leave "5", padded to "05", so the amount
        // reads 0.05.
        fraction.insert(0, static_cast<std::size_t>(minorDigits) - fraction.size(), '0');
        amount += std::string(style.decimalMark) + fraction;
    }
    const std::string minus = minorUnits < 0 ? "-" : "";
    // A code that is not a one-letter sign reads better with a space: "CHF 1.00".
    const bool spaced = symbol == currencyCode;
    if (style.signFirst) return minus + std::string(symbol) + (spaced ? "\u00A0" : "") + amount;
    return minus + amount + "\u00A0" + std::string(symbol);
}

}  // namespace platform
