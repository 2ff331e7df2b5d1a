/*
 * Converts colours to and from hex text and blends them. Parse and ToHex both work on whole bytes,
 * so a channel passing through text is rounded to a 255th.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Color Color::Parse(std::string_view text) {
    // Allowing only 7 or 9 characters ensures that the loop below always finds complete digit
    // pairs.
    const bool shapeOk =
        text.size() >= 1 && text[0] == '#' && (text.size() == 7 || text.size() == 9);
    // Alpha starts at 255, so the six-digit form is opaque.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    if (shapeOk) {
        for (std::size_t i = 1; i < text.size(); i += 2) {
            const int high = HexDigit(text[i]);
            const int low = HexDigit(text[i + 1]);
            if (high < 0 || low < 0) {
                throw std::invalid_argument("Not a colour: \"" + std::string(text) +
                                            "\" (expected #RRGGBB or #RRGGBBAA)");
            }
            // In "#FF8000", i = 3 reads "80" and stores 8 * 16 + 0 = 128 in bytes[1].
            bytes[(i - 1) / 2] = static_cast<std::uint8_t>(high * 16 + low);
        }
        return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    }
    throw std::invalid_argument("Not a colour: \"" + std::string(text) +
                                "\" (expected #RRGGBB or #RRGGBBAA)");
}

Color Color::Lerp(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

std::string Color::ToHex() const {
    // Nine characters and the terminating zero.
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", R8(), G8(), B8(), A8());
    return text;
}

std::uint8_t Color::ToByte(float channel) {
    // Clamping comes first because values outside 0..1 would not fit a byte. 0.5 gives 127.5,
    // which rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace engine
