/*
 * Appends JSON to the caller's string as the calls come in, with one flag, needsComma, as the only
 * state. Each value passes through BeforeValue, which writes the comma owed by the previous
 * sibling; opening a container or writing a key clears the flag, and closing a container sets it
 * again. Nesting is not tracked, so the caller must pair every Begin with its End and follow each
 * key with exactly one value.
 */
#include "game/states/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "game/foundation/FloatText.h"

namespace game {

namespace {

// True when the text can be copied unescaped. Any byte from 0x80 up takes the slow path too, since
// its UTF-8 has to be checked.
bool IsPlain(std::string_view value) {
    for (const char character : value) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte < 0x20 || byte >= 0x80 || byte == '"' || byte == '\\') return false;
    }
    return true;
}

// Length of the valid UTF-8 sequence at `position`, or 0 when the bytes there are not one.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t position) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[position + i]); };
    // Tests the bounds before reading, so a sequence cut off by the end of the text counts as
    // invalid.
    const auto continuation = [&](std::size_t i) {
        return position + i < text.size() && (byte(i) & 0xC0) == 0x80;
    };
    const unsigned char lead = byte(0);
    // 0xC0 and 0xC1 are left out because they could only start overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!continuation(1) || !continuation(2)) return 0;
        if (lead == 0xE0 && byte(1) < 0xA0) return 0;   // overlong
        if (lead == 0xED && byte(1) >= 0xA0) return 0;  // surrogate
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!continuation(1) || !continuation(2) || !continuation(3)) return 0;
        if (lead == 0xF0 && byte(1) < 0x90) return 0;   // overlong
        if (lead == 0xF4 && byte(1) >= 0x90) return 0;  // beyond U+10FFFF
        return 4;
    }
    return 0;
}

}  // namespace

void JsonWriter::BeginObject() {
    BeforeValue();
    out += '{';
    needsComma = false;
}

// No comma is pending when an empty container closes, and the container itself now counts as a
// written value.
void JsonWriter::EndObject() {
    out += '}';
    needsComma = true;
}

void JsonWriter::BeginArray() {
    BeforeValue();
    out += '[';
    needsComma = false;
}

void JsonWriter::EndArray() {
    out += ']';
    needsComma = true;
}

void JsonWriter::Key(std::string_view key) {
    // One reservation and plain copies: keys are most of what a save writes.
    const std::size_t start = out.size();
    // Room for the optional comma and the opening quote; the 2 added below is for the closing
    // quote and the colon. A three-letter key after a sibling takes 2 + 3 + 2 = 7 characters.
    const std::size_t prefix = needsComma ? 2 : 1;
    out.resize(start + prefix + key.size() + 2);
    // Taken after the resize, which may move the buffer.
    char* at = out.data() + start;
    if (needsComma) *at++ = ',';
    *at++ = '"';
    std::memcpy(at, key.data(), key.size());
    at += key.size();
    at[0] = '"';
    at[1] = ':';
    // The value that follows belongs to this key and must not get a comma.
    needsComma = false;
}

void JsonWriter::String(std::string_view value) {
    BeforeValue();
    if (IsPlain(value)) {
        const std::size_t start = out.size();
        out.resize(start + value.size() + 2);
        char* at = out.data() + start;
        *at++ = '"';
        std::memcpy(at, value.data(), value.size());
        at[value.size()] = '"';
        return;
    }
    out += '"';
    AppendEscaped(value);
    out += '"';
}

void JsonWriter::Int(std::int64_t value) {
    BeforeValue();
    // The longest 64-bit value, the minimum, takes 20 characters, so the conversion always fits.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    if (value) {
        out.append("true", 4);
    } else {
        out.append("false", 5);
    }
}

void JsonWriter::Float(float value) {
    BeforeValue();
    if (!std::isfinite(value)) {
        out += '0';
        return;
    }
    // Negative zero compares equal to zero, so only the sign bit tells them apart.
    if (value == 0 && std::signbit(value)) {
        out += "-0.0";  // "-0" would read back as the integer 0
        return;
    }
    FloatText::AppendShortest(out, value);
}

void JsonWriter::BeforeValue() {
    if (needsComma) out += ',';
    needsComma = true;
}

void JsonWriter::AppendEscaped(std::string_view value) {
    static const char hex[] = "0123456789abcdef";
    std::size_t position = 0;
    while (position < value.size()) {
        const auto byte = static_cast<unsigned char>(value[position]);
        if (byte >= 0x80) {
            const std::size_t length = Utf8SequenceLength(value, position);
            if (length == 0) {
                out += "\xEF\xBF\xBD";
                // Only one byte is skipped, so a broken sequence cannot swallow valid text after
                // it: 0xC3 followed by A becomes U+FFFD and A.
                ++position;
            } else {
                out.append(value.substr(position, length));
                position += length;
            }
            continue;
        }
        switch (byte) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (byte < 0x20) {
                    out += "\\u00";
                    out += hex[byte >> 4];
                    out += hex[byte & 0xF];
                } else {
                    out += static_cast<char>(byte);
                }
        }
        ++position;
    }
}

}  // namespace game
