#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The datagram that answered a UDP request, and who sent it.
struct UdpReply {
    std::vector<std::uint8_t> bytes;
    std::string peer;    // "address:port" the request was sent to
    std::string sender;  // "address:port" the reply came from
    bool fromPeer = false;
};

}  // namespace platform
