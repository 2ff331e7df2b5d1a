#pragma once

#include <cstdint>
#include <vector>

#include "game/foundation/DateTime.h"
#include "game/foundation/TimeSpan.h"

namespace testing_support {

// An NTP server reply whose transmit time is this universal time, for FakeUdpClient::reply.
inline std::vector<std::uint8_t> NtpReply(game::DateTime universal) {
    const std::int64_t seconds =
        (universal - game::DateTime(1900, 1, 1, 0, 0, 0, game::DateTimeKind::Utc)).Ticks() /
        game::TimeSpan::TicksPerSecond;
    std::vector<std::uint8_t> bytes(48, 0);
    bytes[0] = 0x1C;  // no leap warning, version 3, server mode
    bytes[1] = 2;     // stratum
    for (int i = 0; i < 4; ++i) bytes[40 + i] = static_cast<std::uint8_t>(seconds >> (24 - 8 * i));
    return bytes;
}

}  // namespace testing_support
