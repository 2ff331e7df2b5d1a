#pragma once

#include <optional>
#include <string_view>

#include "game/foundation/DateTime.h"

namespace game {

// Reads a date-time written as text: ISO 8601 ("2020-01-01", "2020-01-01T10:20:30.1234567",
// a blank instead of the "T", an optional "Z" or "+03:00" offset) or the invariant form
// "01/31/2020 10:20:30" (with an optional AM or PM). A text with an offset or "Z" gives that
// instant in the device's local time; one without keeps its clock reading with no kind.
class DateTimeParser final {
public:
    static std::optional<DateTime> TryParse(std::string_view text);
};

}  // namespace game
