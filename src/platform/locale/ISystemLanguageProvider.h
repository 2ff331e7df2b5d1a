#pragma once

#include <string>

namespace platform {

// The device's preferred language as a lower-case ISO 639-1 code ("en", "ru", "ja"); empty
// when the device does not say.
class ISystemLanguageProvider {
public:
    virtual ~ISystemLanguageProvider() = default;
    virtual std::string SystemLanguage() const = 0;
};

}  // namespace platform
