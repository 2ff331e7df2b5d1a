/*
 * Saves an instant as the text of its tick count and reads back either a tick count or a date.
 * Write refreshes the text before the members go out, and Read interprets it once they are in.
 * Zero ticks and the empty text stand for each other.
 */
#include "game/states/DateTimeSerializable.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "game/foundation/DateTimeParser.h"
#include "game/states/StatesJson.h"

namespace game {

namespace {

// A 64-bit integer with an optional sign and blanks around, as a tick count is written.
std::optional<std::int64_t> ParseInt64(std::string_view text) {
    // The cast matters: isspace is undefined for negative char values, which bytes above 127 can
    // be.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    // from_chars takes a minus sign but no plus, so the plus is removed here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int64_t number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: 12a stops at the a and gives nothing, as does a number
    // beyond 64 bits.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return number;
}

}  // namespace

void DateTimeSerializable::Write(JsonWriter& writer) {
    BeforeSave();
    WriteMembers(writer, *this);
}

void DateTimeSerializable::Read(const JsonNode& node) {
    ReadMembers(node, *this);
    AfterLoad(node);
}

void DateTimeSerializable::BeforeSave() {
    if (value.Ticks() == 0) {
        _valueStr.clear();
        return;
    }
    // A text that already reads as this count is kept as it stands, such as +5 for 5. A date text
    // gives no number here, so it is replaced by ticks at the first save.
    if (ParseInt64(_valueStr) == value.Ticks()) return;
    // Enough for any 64-bit value, which takes at most 20 characters with its sign. to_chars
    // writes no terminator, hence the end pointer below.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value.Ticks());
    _valueStr.assign(digits, result.ptr);
}

DateTime DateTimeSerializable::LatestRunnable() {
    static const DateTime latest(9900, 1, 1);
    return latest;
}

void DateTimeSerializable::AfterLoad(const JsonNode& node) {
    // Ticks are tried first, so a text of digits alone is never taken for a date.
    if (const auto ticks = ParseInt64(_valueStr)) {
        if (!DateTime::IsValidTicks(*ticks)) {
            node.Fail("the tick count " + _valueStr + " is outside the years 1 to 9999");
        }
        value = DateTime(*ticks);
    } else if (_valueStr.empty()) {
        value = DateTime::MinValue();
    } else if (const auto parsed = DateTimeParser::TryParse(_valueStr)) {
        value = *parsed;
    } else {
        // A clock that cannot be read is damage, not the year 1.
        node.Fail("the instant \"" + _valueStr.substr(0, 40) +
                  (_valueStr.size() > 40 ? "..." : "") + "\" is neither a tick count nor a date");
    }
    // Checked for all accepted forms alike; the first moment of the year 9900 itself still passes.
    if (value > LatestRunnable()) {
        node.Fail("the instant " + value.ToString() +
                  " is too close to the end of the calendar for the game's clocks to run");
    }
}

}  // namespace game
