/*
 * Vets a web address by plain text checks on its characters, without parsing or decoding it.
 */
#include "platform/links/SafeUrl.h"

namespace platform {

bool IsSafeWebAddress(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size() || url.substr(0, scheme.size()) != scheme) return false;
    const std::string_view rest = url.substr(scheme.size());
    if (rest.front() == '/' || rest.front() == '.' || rest.front() == '@') return false;
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F || c == '"' || c == '\'' || c == '`' || c == '<' ||
            c == '>' || c == '\\')
            return false;
    }
    return true;
}

}  // namespace platform
