#pragma once

#include <string>

namespace platform {

// One HTTP request in flight. It advances only when polled, so the game can poll it once per
// frame on its main thread without ever blocking.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;
    // Moves the transfer on without waiting; true once it has finished, either way.
    virtual bool Poll() = 0;
    // Finished and answered with a 2xx status.
    virtual bool Succeeded() const = 0;
    virtual long Status() const = 0;  // 0 until an answer arrived
    virtual const std::string& Body() const = 0;
    // Why it failed: the connection error, or the HTTP status; empty on success.
    virtual const std::string& Error() const = 0;
};

}  // namespace platform
