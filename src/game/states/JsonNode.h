#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// One value of a parsed saved text together with its JSON pointer, so that every reading
// failure can say where it happened. Reading is strict about kinds: a text where a number is
// expected, a fraction where an integer is expected, or a number the member cannot hold throws
// StatesFormatError.
class JsonNode final {
public:
    JsonNode(const nlohmann::json& value, std::string pointer)
        : value(value), pointer(std::move(pointer)) {}

    // Parses a saved text. Fractions are read straight from their digits as 32-bit floats, so a
    // float written in its shortest form reads back to exactly the same value.
    static nlohmann::json Parse(std::string_view text);

    const nlohmann::json& Value() const { return value; }
    const std::string& Pointer() const { return pointer; }

    void ExpectObject() const;
    // The member of this object, or none when it is absent.
    std::optional<JsonNode> Member(std::string_view key) const;
    std::size_t ArraySize() const;  // throws unless this is an array
    JsonNode Element(std::size_t index) const;

    std::string AsString() const;
    bool AsBool() const;
    std::int64_t AsInteger(std::int64_t min, std::int64_t max) const;
    int AsInt() const;
    float AsFloat() const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    [[noreturn]] void FailExpected(std::string_view expected) const;

    const nlohmann::json& value;
    std::string pointer;
};

}  // namespace game
