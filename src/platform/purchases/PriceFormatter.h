#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Writes a price as the player's locale writes money: "$0.99" in English, "0,99 $" in
// French, "0,99 €" in German, "99 ₽" in Russian (currencies without minor units, such as JPY,
// print none). The locale is a language code ("en", "pt-BR"); unknown ones read as English.
class PriceFormatter final {
public:
    static std::string Format(std::int64_t minorUnits, std::string_view currencyCode,
                              std::string_view languageCode);
};

}  // namespace platform
