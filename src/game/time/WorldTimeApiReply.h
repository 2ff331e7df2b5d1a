#pragma once

#include <optional>
#include <string_view>

#include "game/foundation/DateTime.h"

namespace game {

// Reads the reply of the web time service: a text of "key: value" lines, one of them
// "utc_datetime: 2020-01-01T00:00:00.000000+00:00".
class WorldTimeApiReply final {
public:
    static constexpr std::string_view UtcDateTimeKey = "utc_datetime";

    // The instant of the first utc_datetime line, in the device's local time; none when the
    // text has no such line or its value is not a date-time.
    static std::optional<DateTime> ReadUtcDateTime(std::string_view text);
};

}  // namespace game
