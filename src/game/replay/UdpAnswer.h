#pragma once

#include <cstddef>
#include <string>

#include "platform/net/UdpReply.h"

namespace game {

// How one UDP request of a recorded run ended: after how many polls, and with which datagram
// or error. A request dropped before it finished never finishes in the replay either.
struct UdpAnswer {
    std::size_t request = 0;  // the how-manieth request of the run, from 0
    std::size_t polls = 0;    // the poll that finished it
    bool finished = false;
    bool succeeded = false;
    platform::UdpReply reply;
    std::string error;
};

}  // namespace game
