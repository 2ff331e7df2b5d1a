/*
 * Expands a translated format in one left-to-right pass. Argument text goes straight into the
 * result and is not scanned again, so braces inside an argument stay as they are.
 */
#include "game/localization/CompositeFormat.h"

namespace game {

std::string CompositeFormat(std::string_view format, std::span<const FormatArgument> args) {
    std::string result;
    result.reserve(format.size() + 16);
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // Doubled braces are tested before placeholders, so "{{0}}" gives "{0}" and takes no
        // argument.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            result += c;
            i += 2;
            continue;
        }
        if (c != '{') {
            result += c;
            ++i;
            continue;
        }
        const std::size_t close = format.find('}', i + 1);
        std::size_t index = 0;
        bool number = close != std::string_view::npos && close > i + 1;
        for (std::size_t d = i + 1; number && d < close; ++d) {
            if (format[d] < '0' || format[d] > '9')
                number = false;
            else
                index = index * 10 + static_cast<std::size_t>(format[d] - '0');
        }
        // Only the brace is copied here; the following characters then pass as plain text, so
        // "{1}" with a single argument comes out whole.
        if (!number || index >= args.size()) {
            result += c;
            ++i;
            continue;
        }
        result += args[index].Text();
        i = close + 1;
    }
    return result;
}

}  // namespace game
