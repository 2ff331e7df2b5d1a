#pragma once

#include <chrono>

#include "platform/net/HttpClient.h"

namespace platform {

// HTTP and HTTPS through libcurl's multi interface: a request moves on each time it is polled
// and never blocks the caller. Only http and https addresses are followed; a reply larger than
// MaxBodyBytes is refused.
class CurlHttpClient final : public HttpClient {
public:
    static constexpr std::size_t MaxBodyBytes = 1 << 20;

    explicit CurlHttpClient(std::chrono::milliseconds timeout = std::chrono::seconds(10));

    std::unique_ptr<HttpRequest> Get(const std::string& url) override;

private:
    std::chrono::milliseconds timeout;
};

}  // namespace platform
