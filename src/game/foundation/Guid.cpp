/*
 * Converts 16-byte identifiers to and from text, draws random ones and hashes them. Reading and
 * printing go through the same order table, so printed text parses back to the same bytes, while
 * raw byte arrays are copied in stored order without it. Parse leaves the work to TryParse and
 * turns its false into a FormatError.
 */
#include "game/foundation/Guid.h"

#include <cctype>

#include "game/foundation/Random.h"

namespace game {

namespace {

// Position of each text byte pair in the saved layout: the first three fields are reversed.
constexpr int TextToByteOrder[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

}  // namespace

Guid Guid::NewGuid(Random& random) {
    Bytes bytes;
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random.NextInt(0, 256));
    // Stored byte 7 is the seventh pair in the text, so the third group starts with 4: a drawn
    // 0xAB becomes 0x4B.
    bytes[7] =
        static_cast<std::uint8_t>((bytes[7] & 0x0F) | 0x40);  // version 4 (high byte of field 3)
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Guid(bytes);
}

bool Guid::TryParse(std::string_view text, Guid& result) {
    text = Trim(text);
    // 38 is the dashed form plus its two brackets. Blanks just inside the brackets are not
    // trimmed, and 32 bare digits in brackets fail the length check below.
    if (text.size() == 38 && ((text.front() == '{' && text.back() == '}') ||
                              (text.front() == '(' && text.back() == ')'))) {
        text = text.substr(1, 36);
    }
    const bool dashed = text.size() == 36;
    if (!dashed && text.size() != 32) return false;
    if (dashed && (text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-'))
        return false;

    Bytes bytes{};
    std::size_t position = 0;
    // The length check keeps position + 1 inside the text. For a text starting "00112233-4455",
    // pair 0 (00) goes to byte 3 and pair 3 (33) to byte 0; position is then 8 and steps over the
    // dash.
    for (int index = 0; index < 16; ++index) {
        if (dashed && (position == 8 || position == 13 || position == 18 || position == 23))
            ++position;
        const int high = HexValue(text[position]);
        const int low = HexValue(text[position + 1]);
        if (high < 0 || low < 0) return false;
        bytes[TextToByteOrder[index]] = static_cast<std::uint8_t>(high * 16 + low);
        position += 2;
    }
    // Written only here, so a failed parse leaves the caller's value as it was.
    result = Guid(bytes);
    return true;
}

Guid Guid::Parse(std::string_view text) {
    Guid result;
    if (!TryParse(text, result)) throw FormatError("Not a GUID: \"" + std::string(text) + "\"");
    return result;
}

Guid Guid::FromByteArray(const std::uint8_t* data, std::size_t size) {
    // Checked before `data` is read, so a wrong size never touches the pointer.
    if (size != 16) throw FormatError("A GUID is 16 bytes, got " + std::to_string(size));
    Bytes bytes;
    for (std::size_t i = 0; i < 16; ++i) bytes[i] = data[i];
    return Guid(bytes);
}

std::string Guid::ToString() const {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int index = 0; index < 16; ++index) {
        // Counts pairs already written: 4, 2, 2 and 2 bytes precede the dashes, giving groups of
        // 8-4-4-4-12 digits.
        if (index == 4 || index == 6 || index == 8 || index == 10) text.push_back('-');
        const std::uint8_t byte = bytes[TextToByteOrder[index]];
        text.push_back(digits[byte >> 4]);
        text.push_back(digits[byte & 0x0F]);
    }
    return text;
}

}  // namespace game

std::size_t std::hash<game::Guid>::operator()(const game::Guid& guid) const noexcept {
    std::uint64_t hash = 1469598103934665603ull;  // 64-bit FNV-1a, also where size_t is 32 bits
    for (std::uint8_t byte : guid.ToByteArray()) hash = (hash ^ byte) * 1099511628211ull;
    // Where size_t is 32 bits, this keeps the low half.
    return static_cast<std::size_t>(hash);
}
