#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace game {

// One argument of a localized format, in its default text form: numbers in plain decimal,
// texts as they are.
class FormatArgument final {
public:
    FormatArgument(std::string_view value) : text(value) {}
    FormatArgument(const char* value) : text(value) {}
    FormatArgument(const std::string& value) : text(value) {}
    template <std::integral T>
    FormatArgument(T value) : text(std::to_string(value)) {}

    const std::string& Text() const { return text; }

private:
    std::string text;
};

}  // namespace game
