/*
 * Escapes a key in one pass over its characters, so a "~" that an escape adds is not escaped
 * again: "~1" becomes "~01".
 */
#include "engine/core/JsonPointer.h"

namespace engine {

std::string JsonPointerToken(std::string_view key) {
    std::string token;
    token.reserve(key.size());
    for (const char character : key) {
        if (character == '~') {
            token += "~0";
        } else if (character == '/') {
            token += "~1";
        } else {
            token += character;
        }
    }
    return token;
}

}  // namespace engine
