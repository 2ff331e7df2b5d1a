/*
 * Reads one JSON object field by field, turning each value into a checked C++ value or throwing a
 * DatabaseLoadError that holds the file, the pointer to the value, the record and the reason. The
 * typed getters go through Field, which demands the field and remembers its name. Finish compares
 * the remembered names with the object's keys, so it must run after the last field is read. A
 * reader keeps the addresses of the file name and the node, not copies, so both must outlive it
 * and the readers made by Child and Children.
 */
#include "game/data/RecordReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/JsonPointer.h"
#include "game/data/BigIntegerFormated.h"
#include "game/data/DatabaseLoadError.h"

namespace game {

namespace {

// Tail of the "expected ..." messages. Texts go through Quote, which shortens and escapes them;
// arrays and objects give only their type name, so a large value cannot flood the message.
std::string Found(const RecordReader::Json& value) {
    if (value.is_string())
        return "found the text " + RecordReader::Quote(value.get_ref<const std::string&>());
    if (value.is_number()) return "found " + value.dump();
    return std::string("found ") + value.type_name();
}

// The length of the UTF-8 sequence at the start of `text`, or 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view text) {
    // Reads the first byte at once, so the text must not be empty; Quote calls this only while
    // bytes remain.
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // Bounds for the second byte, narrowed below for four leads: E0 and F0 exclude overlong forms,
    // ED excludes surrogates, F4 excludes code points above U+10FFFF. For example E0 80 80 sets
    // low to A0, and 80 is below it, so the result is 0.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        // Stray continuation bytes, C0 and C1 (which could only begin overlong forms) and leads
        // above F4.
        return 0;
    }
    if (text.size() < length) return 0;
    const auto second = static_cast<unsigned char>(text[1]);
    if (second < low || second > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        // Later bytes only need the 10xxxxxx form; the loop starts at 2 because the second byte
        // met its tighter range above.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
    }
    return length;
}

}  // namespace

// The limit counts characters, not bytes, and an escaped byte counts as one. A text of 100 ASCII
// letters gives the first 80, then "(20 more bytes)".
std::string RecordReader::Quote(std::string_view text) {
    constexpr std::size_t MaxQuoted = 80;
    std::string quoted = "\"";
    std::size_t characters = 0;
    std::size_t at = 0;
    while (at < text.size() && characters < MaxQuoted) {
        const std::size_t length = Utf8SequenceLength(text.substr(at));
        const auto byte = static_cast<unsigned char>(text[at]);
        // Control characters are valid one-byte sequences, so they need their own test; a line
        // feed becomes \x0A and the message stays on one line.
        if (length == 0 || byte < 0x20) {
            static const char* const digits = "0123456789ABCDEF";
            quoted += "\\x";
            quoted += digits[byte >> 4];
            quoted += digits[byte & 0xF];
            // Skips just the bad byte, so decoding resumes at the next one: E2 followed by 41
            // gives \xE2 and then A.
            ++at;
        } else {
            quoted.append(text.substr(at, length));
            at += length;
        }
        ++characters;
    }
    quoted += '"';
    if (at < text.size()) quoted += " (" + std::to_string(text.size() - at) + " more bytes)";
    return quoted;
}

RecordReader::RecordReader(const std::string& file, const Json& node, std::string pointer,
                           std::string record)
    : file(&file), node(&node), pointer(std::move(pointer)), record(std::move(record)) {
    // Uses the member, since the parameter of the same name has already been moved from. Later
    // lookups rely on the node being an object.
    if (!node.is_object())
        FailAt(this->pointer, "expected a record (a JSON object), " + Found(node));
}

std::string RecordReader::FieldPointer(std::string_view field) const {
    return pointer + "/" + engine::JsonPointerToken(field);
}

// Does not mark the field as read: an optional field found this way must still be fetched, or
// Finish reports it as unknown.
bool RecordReader::Has(std::string_view field) const { return node->contains(std::string(field)); }

const RecordReader::Json& RecordReader::Field(std::string_view field) {
    const auto found = node->find(std::string(field));
    if (found == node->end()) Fail(field, "missing field \"" + std::string(field) + "\"");
    // Each name is kept once, in order of first reading, even when a field is read again; Finish
    // lists the names in that order.
    if (std::find(readFields.begin(), readFields.end(), field) == readFields.end()) {
        readFields.emplace_back(field);
    }
    return *found;
}

std::vector<std::string> RecordReader::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : node->items()) keys.push_back(key);
    return keys;
}

// Hands out the raw value with no type check, but still counts the field as read.
const RecordReader::Json& RecordReader::Value(std::string_view field) { return Field(field); }

int RecordReader::Int(std::string_view field) {
    const Json& value = Field(field);
    // Checked first: an unsigned number also counts as an integer, and 2^64-1 would read as -1.
    if (value.is_number_unsigned()) {
        // Compared in 64 bits before the cast: 2147483647 passes, 2147483648 fails.
        if (value.get<std::uint64_t>() <=
            static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return static_cast<int>(value.get<std::uint64_t>());
        Fail(field, "the whole number " + value.dump() + " does not fit 32 bits");
    }
    // Negative numbers from the parser arrive here, down to -2147483648. A number written with a
    // fraction, even 5.0, is no integer and falls through to the last failure.
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max()) {
            return static_cast<int>(number);
        }
        Fail(field, "the whole number " + value.dump() + " does not fit 32 bits");
    }
    Fail(field, "expected a whole number, " + Found(value));
}

int RecordReader::NonNegativeInt(std::string_view field) {
    const int number = Int(field);
    if (number < 0) Fail(field, "must not be negative, found " + std::to_string(number));
    return number;
}

// Both ends are allowed: with 1 and 5, 5 passes and 6 fails.
int RecordReader::IntInRange(std::string_view field, int min, int max) {
    const int number = Int(field);
    if (number < min || number > max) {
        Fail(field, "expected a value from " + std::to_string(min) + " to " + std::to_string(max) +
                        ", found " + std::to_string(number));
    }
    return number;
}

float RecordReader::Float(std::string_view field) {
    return ToFloat(Field(field), FieldPointer(field));
}

// Takes a full pointer instead of a field name, so that FloatArray can name the exact element.
float RecordReader::ToFloat(const Json& value, const std::string& at) const {
    if (!value.is_number()) FailAt(at, "expected a number, " + Found(value));
    const double number = value.get<double>();
    // Tested as a double, because narrowing a value outside the float range is undefined
    // behaviour.
    if (std::fabs(number) > std::numeric_limits<float>::max()) {
        FailAt(at, "the number " + value.dump() + " does not fit a 32-bit float");
    }
    return static_cast<float>(number);
}

bool RecordReader::Bool(std::string_view field) {
    const Json& value = Field(field);
    if (!value.is_boolean()) Fail(field, "expected true or false, " + Found(value));
    return value.get<bool>();
}

std::string RecordReader::Text(std::string_view field) {
    const Json& value = Field(field);
    if (!value.is_string()) Fail(field, "expected a text, " + Found(value));
    return value.get<std::string>();
}

std::string RecordReader::NonEmptyText(std::string_view field) {
    std::string text = Text(field);
    if (text.empty()) Fail(field, "must not be empty");
    return text;
}

TimeSpan RecordReader::Seconds(std::string_view field) {
    const int seconds = Int(field);
    if (seconds < 0)
        Fail(field, "a duration in seconds must not be negative, found " + std::to_string(seconds));
    return TimeSpan::FromSeconds(seconds);
}

TimeSpan RecordReader::FloatSeconds(std::string_view field) {
    const float seconds = Float(field);
    if (seconds < 0) Fail(field, "a duration in seconds must not be negative");
    return TimeSpan::FromSecondsRoundedToMilliseconds(seconds);
}

// Amounts are authored as JSON text, so their size is not bound by JSON number types; a bare 1000
// is rejected by Text, while "1000" is parsed.
BigInteger RecordReader::Amount(std::string_view field) {
    const std::string text = Text(field);
    BigInteger amount;
    if (!BigInteger::TryParse(text, amount)) {
        Fail(field, Quote(text) + " is not a whole number in text (digits with an optional sign)");
    }
    return amount;
}

BigInteger RecordReader::NonNegativeAmount(std::string_view field) {
    BigInteger amount = Amount(field);
    if (amount.Sign() < 0) Fail(field, "must not be negative, found " + amount.ToString());
    return amount;
}

BigInteger RecordReader::ShortAmount(std::string_view field) {
    // Declared outside the try so that the handler can still quote its text. Only a FormatError
    // from Value gains the field's pointer here.
    BigIntegerFormated amount(Text(field));
    try {
        return amount.Value();
    } catch (const FormatError& error) {
        Fail(field,
             std::string(error.what()) + ": " + Quote(amount.Text()) +
                 " is not a short amount (digits, an optional '.', then a suffix such as K, M, "
                 "B, T, Qd, with no more decimals than the suffix absorbs)");
    }
}

Guid RecordReader::GuidText(std::string_view field, std::string* text) {
    std::string value = Text(field);
    Guid guid;
    if (!Guid::TryParse(value, guid)) Fail(field, Quote(value) + " is not a GUID");
    // The caller may pass null. Otherwise it receives the authored spelling, and only after the
    // parse succeeded, as the failure message still needs the value.
    if (text != nullptr) *text = std::move(value);
    return guid;
}

const RecordReader::Json& RecordReader::Array(std::string_view field,
                                              std::vector<std::string>& elementPointers) {
    const Json& value = Field(field);
    if (!value.is_array()) Fail(field, "expected an array, " + Found(value));
    // Whatever the caller had is replaced, so pointer i belongs to element i; a field at "/items"
    // gives "/items/0", "/items/1", and an empty array gives none.
    elementPointers.clear();
    const std::string base = FieldPointer(field);
    for (std::size_t i = 0; i < value.size(); ++i)
        elementPointers.push_back(base + "/" + std::to_string(i));
    return value;
}

std::vector<std::string> RecordReader::TextArray(std::string_view field) {
    std::vector<std::string> pointers;
    const Json& array = Array(field, pointers);
    std::vector<std::string> texts;
    texts.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
        if (!array[i].is_string()) FailAt(pointers[i], "expected a text, " + Found(array[i]));
        texts.push_back(array[i].get<std::string>());
    }
    return texts;
}

std::vector<float> RecordReader::FloatArray(std::string_view field) {
    std::vector<std::string> pointers;
    const Json& array = Array(field, pointers);
    std::vector<float> numbers;
    numbers.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i)
        numbers.push_back(ToFloat(array[i], pointers[i]));
    return numbers;
}

// Reading the child marks the field in this reader only. The child starts with no read fields, so
// it needs its own Finish, and it reports errors under the same record name.
RecordReader RecordReader::Child(std::string_view field) {
    return RecordReader(*file, Field(field), FieldPointer(field), record);
}

std::vector<RecordReader> RecordReader::Children(std::string_view field) {
    std::vector<std::string> pointers;
    const Json& array = Array(field, pointers);
    std::vector<RecordReader> children;
    children.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i)
        children.emplace_back(*file, array[i], pointers[i], record);
    return children;
}

// Catches misspelled optional fields, which would otherwise be ignored. If only "id" was read and
// the object also holds "prcie", the message names "prcie" and lists "id". The list holds fields
// actually read, so an optional field that was skipped is absent from it.
void RecordReader::Finish() const {
    for (const auto& [key, value] : node->items()) {
        if (std::find(readFields.begin(), readFields.end(), key) != readFields.end()) continue;
        std::string known;
        for (const std::string& field : readFields) known += (known.empty() ? "" : ", ") + field;
        Fail(key, "unknown field " + Quote(key) + " (this record has: " + known + ")");
    }
}

void RecordReader::Fail(std::string_view field, const std::string& reason) const {
    FailAt(FieldPointer(field), reason);
}

// Each failure raised by this reader ends in this throw, so callers of Fail and FailAt can rely on
// the checks before them and need no return value afterwards.
void RecordReader::FailAt(const std::string& at, const std::string& reason) const {
    throw DatabaseLoadError(*file, at, record, reason);
}

}  // namespace game
