/*
 * Vets an address, hands it to SDL, and turns both a refusal and a failed launch into a logged
 * warning and false.
 */
#include "platform/links/SdlUrlOpener.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <string>

#include "platform/links/SafeUrl.h"

namespace platform {

bool SdlUrlOpener::Open(std::string_view url) {
    if (!IsSafeWebAddress(url)) {
        spdlog::warn("Refused to open the address \"{}\": only https addresses are opened",
                     std::string(url.substr(0, 120)));
        return false;
    }
    // SDL needs a null-terminated string, which a string_view does not promise.
    const std::string address(url);
    if (SDL_OpenURL(address.c_str()) != 0) {
        spdlog::warn("Could not open {}: {}", address, SDL_GetError());
        return false;
    }
    spdlog::info("Opened {}", address);
    return true;
}

}  // namespace platform
