#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/BigInteger.h"
#include "game/foundation/Guid.h"
#include "game/foundation/TimeSpan.h"

namespace game {

// Reads one authored record (a JSON object) field by field with the types of the data format.
// Every failure throws DatabaseLoadError naming the file, the field's JSON pointer and the
// record it belongs to; Finish() rejects fields that were never read, which catches typos.
class RecordReader final {
public:
    using Json = nlohmann::ordered_json;

    // Throws when `node` is not a JSON object.
    RecordReader(const std::string& file, const Json& node, std::string pointer,
                 std::string record);

    const std::string& Pointer() const { return pointer; }
    std::string FieldPointer(std::string_view field) const;
    // Names the record in messages, e.g. planet "Planet_Terra".
    void SetRecord(std::string description) { record = std::move(description); }
    const std::string& Record() const { return record; }

    bool Has(std::string_view field) const;
    // The record's field names in file order.
    std::vector<std::string> Keys() const;
    // The field's JSON value as it stands.
    const Json& Value(std::string_view field);
    int Int(std::string_view field);
    // A whole number of at least 0 (a cap, a count).
    int NonNegativeInt(std::string_view field);
    // A whole number within [min, max], e.g. an enumeration value.
    int IntInRange(std::string_view field, int min, int max);
    float Float(std::string_view field);
    bool Bool(std::string_view field);
    std::string Text(std::string_view field);
    std::string NonEmptyText(std::string_view field);
    // Whole seconds, not negative.
    TimeSpan Seconds(std::string_view field);
    // Fractional seconds, not negative, rounded to whole milliseconds.
    TimeSpan FloatSeconds(std::string_view field);
    // A decimal integer in text ("250", "-3").
    BigInteger Amount(std::string_view field);
    // The same, at least 0 (a price, a reward).
    BigInteger NonNegativeAmount(std::string_view field);
    // An amount in short form ("250", "1.5K", "12M"); it has no sign.
    BigInteger ShortAmount(std::string_view field);

    // An authored value as messages quote it: at most about 80 characters, bytes that are not
    // UTF-8 escaped as \xNN.
    static std::string Quote(std::string_view text);
    // A GUID in text; the text is kept in `text` when given.
    Guid GuidText(std::string_view field, std::string* text = nullptr);
    std::vector<std::string> TextArray(std::string_view field);
    std::vector<float> FloatArray(std::string_view field);
    // The elements of an array field; `elementPointers` receives each element's pointer.
    const Json& Array(std::string_view field, std::vector<std::string>& elementPointers);
    RecordReader Child(std::string_view field);
    std::vector<RecordReader> Children(std::string_view field);

    // Fails for the first field that no read asked for.
    void Finish() const;

    [[noreturn]] void Fail(std::string_view field, const std::string& reason) const;
    [[noreturn]] void FailAt(const std::string& pointer, const std::string& reason) const;

private:
    const Json& Field(std::string_view field);
    float ToFloat(const Json& value, const std::string& at) const;

    const std::string* file;
    const Json* node;
    std::string pointer;
    std::string record;
    std::vector<std::string> readFields;
};

}  // namespace game
