#pragma once

#include <string>

#include "platform/net/UdpReply.h"

namespace platform {

// One UDP request in flight: the name lookup, the datagram sent and the wait for the answer.
// It advances only when polled, so the game polls it once per frame and never blocks.
class UdpRequest {
public:
    virtual ~UdpRequest() = default;
    // Moves the request on without waiting; true once it has finished, either way.
    virtual bool Poll() = 0;
    // Finished with a datagram.
    virtual bool Succeeded() const = 0;
    // The answer, once Succeeded.
    virtual const UdpReply& Reply() const = 0;
    // Why it failed (unknown host, no answer in time, a socket call failed); empty otherwise.
    virtual const std::string& Error() const = 0;
};

}  // namespace platform
