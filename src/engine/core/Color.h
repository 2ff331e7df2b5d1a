/*
 * Holds a colour as four floats and converts it to bytes when asked. The channels are not clamped
 * when stored, so arithmetic may leave 0..1; only the byte conversions limit them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A colour with straight (not premultiplied) alpha, each channel 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Gives opaque white, the neutral value for multiplication.
    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // A byte survives the trip through float and back through R8 and its siblings, since those
    // round to the nearest value.
    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                     std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "#RRGGBB" or "#RRGGBBAA"; throws std::invalid_argument naming the text otherwise.
    static Color Parse(std::string_view text);
    // t is not limited: 1.5 goes beyond the second colour.
    static Color Lerp(Color from, Color to, float t);

    std::uint8_t R8() const { return ToByte(r); }
    std::uint8_t G8() const { return ToByte(g); }
    std::uint8_t B8() const { return ToByte(b); }
    std::uint8_t A8() const { return ToByte(a); }
    std::string ToHex() const;  // "#RRGGBBAA"

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Tints channel by channel, alpha included, so two half-transparent colours give an alpha of
    // 0.25.
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr bool operator==(Color, Color) = default;

private:
    static std::uint8_t ToByte(float channel);
};

}  // namespace engine
