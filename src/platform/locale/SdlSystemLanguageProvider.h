#pragma once

#include "platform/locale/ISystemLanguageProvider.h"

namespace platform {

// The first of the user's preferred locales that SDL reports, reduced to its language.
class SdlSystemLanguageProvider final : public ISystemLanguageProvider {
public:
    std::string SystemLanguage() const override;
};

}  // namespace platform
