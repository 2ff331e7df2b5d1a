#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/states/JsonDocument.h"

namespace game {

// One value of a parsed saved text. Reading is strict about kinds: a text where a number is
// expected, a fraction where an integer is expected, or a number the member cannot hold throws
// StatesFormatError naming the value's JSON pointer, which is worked out only then.
class JsonNode final {
public:
    JsonNode(const JsonDocument& document, const JsonDocument::Value& value)
        : document(&document), value(&value) {}

    void ExpectObject() const;
    // The member of this object, or none when it is absent (the last one when it repeats).
    std::optional<JsonNode> Member(std::string_view key) const;
    std::size_t ArraySize() const;  // throws unless this is an array
    JsonNode Element(std::size_t index) const;

    // A view into the document; valid as long as the document.
    std::string_view AsString() const;
    bool AsBool() const;
    std::int64_t AsInteger(std::int64_t min, std::int64_t max) const;
    int AsInt() const;
    float AsFloat() const;

    // The kind of this value as a JSON type name ("object", "number", ...).
    const char* TypeName() const;
    std::string Pointer() const { return document->PointerOf(*value); }

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    [[noreturn]] void FailExpected(std::string_view expected) const;

    const JsonDocument* document;
    const JsonDocument::Value* value;
};

}  // namespace game
