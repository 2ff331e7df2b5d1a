#pragma once

#include <stdexcept>

namespace platform {

// A network request failed; the message names the peer and the reason.
class NetworkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
