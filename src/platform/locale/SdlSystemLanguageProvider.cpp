/*
 * Takes the first locale SDL lists and returns its language in lower case, or an empty string.
 */
#include "platform/locale/SdlSystemLanguageProvider.h"

#include <SDL2/SDL.h>

#include <cctype>

namespace platform {

std::string SdlSystemLanguageProvider::SystemLanguage() const {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) return {};
    std::string language;
    if (locales[0].language != nullptr) language = locales[0].language;
    // The language text belongs to the list, so it is copied before this.
    SDL_free(locales);
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return language;
}

}  // namespace platform
