#pragma once

#include "platform/links/UrlOpener.h"

namespace platform {

// Opens https addresses with SDL_OpenURL (the desktop's browser, or the phone's); anything else
// is refused with a warning in the log.
class SdlUrlOpener final : public UrlOpener {
public:
    bool Open(std::string_view url) override;
};

}  // namespace platform
