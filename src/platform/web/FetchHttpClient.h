#pragma once

#include <chrono>

#include "platform/net/HttpClient.h"

namespace platform {

// HTTP in a browser, through the page's fetch (emscripten_fetch): the browser moves the request
// on by itself and Poll only looks at how far it got. The page's rules for other sites (CORS)
// apply; a refused request fails like an unreachable one.
class FetchHttpClient final : public HttpClient {
public:
    static constexpr std::size_t MaxBodyBytes = 1 << 20;

    explicit FetchHttpClient(std::chrono::milliseconds timeout = std::chrono::seconds(10));

    std::unique_ptr<HttpRequest> Get(const std::string& url) override;

private:
    std::chrono::milliseconds timeout;
};

}  // namespace platform
