#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock/ZonedTime.h"

namespace platform {

// "2026-12-25T22:00:00+03:00": the local wall-clock time with its offset from UTC. The same
// text reads back on every device whatever its language or region.
std::string FormatIso8601(const ZonedTime& time);
// Reads that form (also "Z" for UTC); none for any other text.
std::optional<ZonedTime> ParseIso8601(std::string_view text);

}  // namespace platform
