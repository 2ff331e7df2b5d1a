#pragma once

#include <memory>
#include <string>

#include "platform/net/HttpRequest.h"

namespace platform {

// Starts HTTP GET requests of small text resources.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual std::unique_ptr<HttpRequest> Get(const std::string& url) = 0;
};

}  // namespace platform
