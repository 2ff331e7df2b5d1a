#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "game/foundation/FormatError.h"

namespace game {

class Random;

// A 128-bit identifier of offers and tutorial branches. The byte layout is the one saved games
// use: the RFC 4122 fields with the first three (32, 16 and 16 bits) little-endian.
class Guid final {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    constexpr Guid() = default;  // all zero
    explicit Guid(const Bytes& bytes) : bytes(bytes) {}

    // A version-4 identifier drawn from the game's random source.
    static Guid NewGuid(Random& random);
    // Accepts "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", the same in braces or parentheses, or
    // 32 hex digits, with blanks around; anything else throws FormatError.
    static Guid Parse(std::string_view text);
    static bool TryParse(std::string_view text, Guid& result);
    // Throws FormatError unless the text holds exactly 16 bytes.
    static Guid FromByteArray(const std::uint8_t* data, std::size_t size);

    const Bytes& ToByteArray() const { return bytes; }
    // Lower-case "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx".
    std::string ToString() const;
    bool IsEmpty() const { return *this == Guid(); }

    friend bool operator==(const Guid&, const Guid&) = default;
    // Byte by byte, written out: not every standard library orders std::array with <=>.
    friend std::strong_ordering operator<=>(const Guid& a, const Guid& b) {
        for (std::size_t i = 0; i < a.bytes.size(); ++i) {
            if (a.bytes[i] != b.bytes[i]) return a.bytes[i] <=> b.bytes[i];
        }
        return std::strong_ordering::equal;
    }

private:
    Bytes bytes{};
};

}  // namespace game

template <>
struct std::hash<game::Guid> {
    std::size_t operator()(const game::Guid& guid) const noexcept;
};
