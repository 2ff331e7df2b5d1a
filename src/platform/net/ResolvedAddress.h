#pragma once

#include <sys/socket.h>

namespace platform {

// One socket address a host name resolved to.
struct ResolvedAddress {
    sockaddr_storage address{};
    socklen_t length = 0;
    int family = AF_UNSPEC;
};

}  // namespace platform
