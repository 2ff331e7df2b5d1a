/*
 * Finds the UTC time in a plain text reply by its key and returns it as local time, or nothing
 * when the key or a readable value is absent.
 */
#include "game/time/WorldTimeApiReply.h"

#include "game/foundation/DateTimeParser.h"

namespace game {

std::optional<DateTime> WorldTimeApiReply::ReadUtcDateTime(std::string_view text) {
    const std::size_t key = text.find(UtcDateTimeKey);
    if (key == std::string_view::npos) return std::nullopt;
    // The value follows the key, its colon and one blank.
    const std::size_t valueStart = key + UtcDateTimeKey.size() + 2;
    // A text cut off right after the key would make substr throw.
    if (valueStart > text.size()) return std::nullopt;
    std::string_view value = text.substr(valueStart);
    // Without a line break, find gives npos and the value runs to the end of the text.
    value = value.substr(0, value.find('\n'));
    const auto parsed = DateTimeParser::TryParse(value);
    if (!parsed) return std::nullopt;
    return parsed->ToLocalTime();
}

}  // namespace game
