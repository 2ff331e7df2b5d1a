#pragma once

#include <string_view>

namespace platform {

// Opens a web address in the device's browser.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the address was refused or the browser could not be started.
    virtual bool Open(std::string_view url) = 0;
};

}  // namespace platform
