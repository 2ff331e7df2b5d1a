// Reads the input as a reply of the time server: the first byte says whether it came from the
// asked server, the rest is the packet. A reply either gives an instant, which the game then
// turns into the device's local time, or is refused with its reason.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "game/time/NtpServerWorldTimeProvider.h"
#include "platform/net/UdpReply.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool fromPeer = (data[0] & 1) != 0;
    const platform::UdpReply reply{std::vector<std::uint8_t>(data + 1, data + size),
                                   "192.0.2.1:123", fromPeer ? "192.0.2.1:123" : "203.0.113.9:123",
                                   fromPeer};
    try {
        game::NtpServerWorldTimeProvider::ReadTransmitTime(reply).ToLocalTime();
    } catch (const std::runtime_error&) {
    }
    return 0;
}
