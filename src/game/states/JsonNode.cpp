/*
 * Turns values of a parsed document into C++ types, checking the kind of each before touching its
 * data. A node is only a pair of pointers, so Member and Element hand out new nodes over the same
 * tree without copying. Numbers arrive as digits and are converted here, where the range is also
 * checked. Every failure ends in Fail, which adds the place of the value to the message and
 * throws, so the code after a check can rely on it.
 */
#include "game/states/JsonNode.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "game/foundation/FloatText.h"
#include "game/states/StatesFormatError.h"

namespace game {

using Kind = JsonDocument::Kind;

namespace {

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

// Whether a number that no float can hold is too small (rather than too large): its first
// significant digit lies right of the decimal point, exponent included.
bool IsBelowOne(std::string_view digits) {
    // Here order is the power of ten just above the number: 12.5e40 gives 2 + 40 = 42, and
    // 0.00123e-50 gives -2 - 50 = -52. A result of zero or less means below one.
    std::size_t at = digits.front() == '-' ? 1 : 0;
    std::int64_t order = 0;
    bool significant = false;
    for (; at < digits.size() && IsDigit(digits[at]); ++at) {
        if (digits[at] != '0') significant = true;
        if (significant) ++order;
    }
    if (at < digits.size() && digits[at] == '.') {
        for (++at; at < digits.size() && IsDigit(digits[at]); ++at) {
            // Once a significant digit is found, later decimals cannot move the order.
            if (significant) continue;
            if (digits[at] == '0') {
                --order;
            } else {
                significant = true;
            }
        }
    }
    // Only zeros were found, so no exponent can make the number large.
    if (!significant) return true;
    if (at < digits.size()) {  // the exponent
        ++at;
        const bool negative = digits[at] == '-';
        if (digits[at] == '-' || digits[at] == '+') ++at;
        // The cap keeps an absurdly long exponent from overflowing while leaving its sign
        // decisive.
        std::int64_t exponent = 0;
        for (; at < digits.size(); ++at)
            exponent = std::min<std::int64_t>(exponent * 10 + (digits[at] - '0'), 1'000'000'000);
        order += negative ? -exponent : exponent;
    }
    return order <= 0;
}

}  // namespace

void JsonNode::ExpectObject() const {
    if (value->kind != Kind::Object) FailExpected("an object");
}

std::optional<JsonNode> JsonNode::Member(std::string_view key) const {
    // Must come first: the value keeps its pointers in a union, and members is the right one only
    // for an object.
    ExpectObject();
    // Testing before decrementing lets the unsigned index stop at zero, so an empty object runs no
    // step.
    for (std::uint32_t i = value->size; i-- > 0;) {
        const JsonDocument::Member& member = value->members[i];
        if (member.Key() == key) return JsonNode(*document, member.value);
    }
    return std::nullopt;
}

std::size_t JsonNode::ArraySize() const {
    if (value->kind != Kind::Array) FailExpected("an array");
    return value->size;
}

JsonNode JsonNode::Element(std::size_t index) const {
    // ArraySize checks the kind first, so a value that is no array is reported as such, not as a
    // bad index.
    if (index >= ArraySize()) Fail("the list has no element " + std::to_string(index));
    return JsonNode(*document, value->elements[index]);
}

std::string_view JsonNode::AsString() const {
    if (value->kind != Kind::String) FailExpected("a text");
    return value->Text();
}

bool JsonNode::AsBool() const {
    if (value->kind != Kind::Boolean) FailExpected("true or false");
    return value->boolean;
}

std::int64_t JsonNode::AsInteger(std::int64_t min, std::int64_t max) const {
    if (value->kind != Kind::Integer) FailExpected("an integer");
    const std::string_view digits = value->Text();
    // Digits without a minus are parsed unsigned and compared with max before the cast to signed.
    // For AsInt, 3000000000 parses but exceeds 2147483647 and is refused as too large.
    if (digits.front() != '-') {
        std::uint64_t number = 0;
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (result.ec != std::errc() || number > static_cast<std::uint64_t>(max))
            Fail("the integer " + std::string(digits) + " is too large");
        if (static_cast<std::int64_t>(number) < min)
            Fail("the integer " + std::string(digits) + " is out of range");
        return static_cast<std::int64_t>(number);
    }
    std::int64_t number = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (result.ec != std::errc() || number < min || number > max)
        Fail("the integer " + std::string(digits) + " is out of range");
    return number;
}

int JsonNode::AsInt() const {
    return static_cast<int>(
        AsInteger(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Straight from the digits to the nearest 32-bit float: rounding to a double first could, in
// rare cases, land on the other side of a float's rounding boundary.
float JsonNode::AsFloat() const {
    if (value->kind != Kind::Integer && value->kind != Kind::Fraction) FailExpected("a number");
    const std::string_view digits = value->Text();
    // No result means the float cannot hold the number, and IsBelowOne tells which way: 1e-60 has
    // order -59 and reads as zero, 1e60 has order 61 and fails.
    const std::optional<float> number = FloatText::ParseNearest(digits);
    // Too small for a float rounds to zero, as a conversion would.
    if (!number && IsBelowOne(digits)) return 0.0f;
    if (!number || !std::isfinite(*number)) Fail("the number is too large for a 32-bit float");
    return *number;
}

const char* JsonNode::TypeName() const {
    switch (value->kind) {
        case Kind::Null:
            return "null";
        case Kind::Boolean:
            return "boolean";
        case Kind::Integer:
        case Kind::Fraction:
            return "number";
        case Kind::String:
            return "string";
        case Kind::Array:
            return "array";
        case Kind::Object:
            return "object";
    }
    return "null";
}

void JsonNode::Fail(std::string_view problem) const {
    const std::string pointer = Pointer();
    // The root's pointer is empty, so it is shown as a slash to keep the message readable.
    throw StatesFormatError("JSON " + (pointer.empty() ? std::string("/") : pointer) + ": " +
                            std::string(problem));
}

void JsonNode::FailExpected(std::string_view expected) const {
    Fail("expected " + std::string(expected) + ", found " + TypeName());
}

}  // namespace game
