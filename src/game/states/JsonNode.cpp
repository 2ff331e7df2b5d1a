#include "game/states/JsonNode.h"

#include <cmath>
#include <limits>
#include <optional>

#include "game/foundation/FloatText.h"
#include "game/states/StatesFormatError.h"

namespace game {

namespace {

// The document builder of the JSON library, except that fractions are converted from their
// digits to the nearest 32-bit float rather than to the nearest double: rounding to a double
// first could, in rare cases, land on the other side of a float's rounding boundary.
class FloatExactDocumentBuilder final {
public:
    using Json = nlohmann::json;
    explicit FloatExactDocumentBuilder(Json& root) : builder(root) {}

    bool null() { return builder.null(); }
    bool boolean(bool value) { return builder.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return builder.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return builder.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& digits) {
        if (const std::optional<float> exact = FloatText::ParseNearest(digits)) {
            value = static_cast<double>(*exact);
        }
        return builder.number_float(value, digits);
    }
    bool string(Json::string_t& value) { return builder.string(value); }
    bool binary(Json::binary_t& value) { return builder.binary(value); }
    bool start_object(std::size_t size) { return builder.start_object(size); }
    bool key(Json::string_t& value) { return builder.key(value); }
    bool end_object() { return builder.end_object(); }
    bool start_array(std::size_t size) { return builder.start_array(size); }
    bool end_array() { return builder.end_array(); }
    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& error) {
        return builder.parse_error(position, token, error);
    }

private:
    nlohmann::detail::json_sax_dom_parser<Json> builder;
};

std::string EscapePointerToken(std::string_view key) {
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

}  // namespace

nlohmann::json JsonNode::Parse(std::string_view text) {
    nlohmann::json root;
    FloatExactDocumentBuilder builder(root);
    try {
        nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const nlohmann::json::exception& error) {
        throw StatesFormatError(std::string("Not a JSON text: ") + error.what());
    }
    return root;
}

void JsonNode::ExpectObject() const {
    if (!value.is_object()) FailExpected("an object");
}

std::optional<JsonNode> JsonNode::Member(std::string_view key) const {
    ExpectObject();
    const auto found = value.find(key);
    if (found == value.end()) return std::nullopt;
    return JsonNode(*found, pointer + "/" + EscapePointerToken(key));
}

std::size_t JsonNode::ArraySize() const {
    if (!value.is_array()) FailExpected("an array");
    return value.size();
}

JsonNode JsonNode::Element(std::size_t index) const {
    return JsonNode(value.at(index), pointer + "/" + std::to_string(index));
}

std::string JsonNode::AsString() const {
    if (!value.is_string()) FailExpected("a text");
    return value.get_ref<const std::string&>();
}

bool JsonNode::AsBool() const {
    if (!value.is_boolean()) FailExpected("true or false");
    return value.get<bool>();
}

std::int64_t JsonNode::AsInteger(std::int64_t min, std::int64_t max) const {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(max))
            Fail("the integer " + std::to_string(number) + " is too large");
        return static_cast<std::int64_t>(number);
    }
    if (!value.is_number_integer()) FailExpected("an integer");
    const auto number = value.get<std::int64_t>();
    if (number < min || number > max)
        Fail("the integer " + std::to_string(number) + " is out of range");
    return number;
}

int JsonNode::AsInt() const {
    return static_cast<int>(
        AsInteger(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float JsonNode::AsFloat() const {
    if (!value.is_number()) FailExpected("a number");
    const float number = value.get<float>();
    if (!std::isfinite(number)) Fail("the number is too large for a 32-bit float");
    return number;
}

void JsonNode::Fail(std::string_view problem) const {
    throw StatesFormatError("JSON " + (pointer.empty() ? std::string("/") : pointer) + ": " +
                            std::string(problem));
}

void JsonNode::FailExpected(std::string_view expected) const {
    Fail("expected " + std::string(expected) + ", found " + value.type_name());
}

}  // namespace game
