/*
 * Reads a date-time from text in one of two forms: ISO year-month-day, or month/day/year with an
 * optional AM or PM. A cursor moves over the text while the readers fill a Fields record, and the
 * second form starts again from the same place if the first fails. The readers check mostly the
 * shape, and the DateTime constructor then rejects impossible dates and times. Text without an
 * offset gives an Unspecified instant, and text with one gives a Local instant.
 */
#include "game/foundation/DateTimeParser.h"

#include <cctype>
#include <cstdint>
#include <stdexcept>

namespace game {

namespace {

// A cursor over the text with the few readers both forms need.
class Cursor final {
public:
    explicit Cursor(std::string_view text) : text(text) {}

    bool AtEnd() const { return position == text.size(); }
    // The zero character at the end matches no digit and no separator, so the readers stop there
    // without their own bounds checks.
    char Peek() const { return AtEnd() ? '\0' : text[position]; }
    bool Accept(char expected) {
        if (Peek() != expected) return false;
        ++position;
        return true;
    }
    // The word must be in capitals, since only the text is converted. A mismatch consumes nothing,
    // so another word can be tried at the same place.
    bool AcceptIgnoringCase(std::string_view word) {
        if (text.size() - position < word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (std::toupper(static_cast<unsigned char>(text[position + i])) != word[i])
                return false;
        }
        position += word.size();
        return true;
    }
    void SkipBlanks() {
        while (!AtEnd() && std::isspace(static_cast<unsigned char>(Peek()))) ++position;
    }
    // Reads between minDigits and maxDigits decimal digits.
    bool Number(int minDigits, int maxDigits, int& value) {
        int digits = 0;
        value = 0;
        // Stops at maxDigits even if more digits follow, which keeps the value small and leaves
        // the rest for the next reader to reject. A failed read does not move the cursor back.
        while (digits < maxDigits && std::isdigit(static_cast<unsigned char>(Peek()))) {
            value = value * 10 + (text[position++] - '0');
            ++digits;
        }
        return digits >= minDigits;
    }
    // Reads a decimal fraction's digits as 100-nanosecond ticks (digits past the seventh are
    // dropped).
    bool FractionTicks(std::int64_t& ticks) {
        ticks = 0;
        int digits = 0;
        std::int64_t scale = TimeSpan::TicksPerSecond;
        while (std::isdigit(static_cast<unsigned char>(Peek()))) {
            // The first digit counts tenths, so "25" gives 2,000,000 + 500,000 ticks. After seven
            // digits the scale reaches 0 and further digits add nothing.
            scale /= 10;
            ticks += (text[position++] - '0') * scale;
            ++digits;
        }
        return digits > 0;
    }

private:
    std::string_view text;
    std::size_t position = 0;
};

// The time fields default to midnight, which a text with only a date relies on.
struct Fields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::int64_t fractionTicks = 0;
    bool hasOffset = false;
    int offsetMinutes = 0;
};

bool ReadTime(Cursor& cursor, Fields& fields) {
    if (!cursor.Number(1, 2, fields.hour) || !cursor.Accept(':') ||
        !cursor.Number(2, 2, fields.minute)) {
        return false;
    }
    // Seconds are optional, and a fraction may only follow them. A point or comma without digits
    // after it fails.
    if (cursor.Accept(':')) {
        if (!cursor.Number(2, 2, fields.second)) return false;
        if ((cursor.Accept('.') || cursor.Accept(',')) &&
            !cursor.FractionTicks(fields.fractionTicks))
            return false;
    }
    return true;
}

bool ReadOffset(Cursor& cursor, Fields& fields) {
    if (cursor.Accept('Z') || cursor.Accept('z')) {
        fields.hasOffset = true;
        return true;
    }
    // The sign is noted before Accept consumes it.
    const bool negative = cursor.Peek() == '-';
    if (!cursor.Accept('+') && !cursor.Accept('-')) return true;  // no offset
    int hours = 0, minutes = 0;
    if (!cursor.Number(2, 2, hours)) return false;
    // The colon is optional, so the result is ignored: "+02:00" and "+0200" read the same.
    cursor.Accept(':');
    if (!cursor.Number(2, 2, minutes) || hours > 14 || minutes > 59) return false;
    fields.hasOffset = true;
    // The sign covers hours and minutes together: "-05:30" gives -330.
    fields.offsetMinutes = (negative ? -1 : 1) * (hours * 60 + minutes);
    return true;
}

bool ReadIso(Cursor& cursor, Fields& fields) {
    if (!cursor.Number(4, 4, fields.year) || !cursor.Accept('-') ||
        !cursor.Number(2, 2, fields.month) || !cursor.Accept('-') ||
        !cursor.Number(2, 2, fields.day)) {
        return false;
    }
    // An offset is read only after a time, so a date followed directly by "Z" is refused by the
    // end check in TryParse.
    if (cursor.Accept('T') || cursor.Accept('t') || cursor.Accept(' ')) {
        if (!ReadTime(cursor, fields)) return false;
        return ReadOffset(cursor, fields);
    }
    return true;
}

// The month comes first: 3/4/2026 is the 4th of March.
bool ReadInvariant(Cursor& cursor, Fields& fields) {
    if (!cursor.Number(1, 2, fields.month) || !cursor.Accept('/') ||
        !cursor.Number(1, 2, fields.day) || !cursor.Accept('/') ||
        !cursor.Number(4, 4, fields.year)) {
        return false;
    }
    cursor.SkipBlanks();
    if (cursor.AtEnd()) return true;
    if (!ReadTime(cursor, fields)) return false;
    cursor.SkipBlanks();
    const bool afternoon = cursor.AcceptIgnoringCase("PM");
    if (afternoon || cursor.AcceptIgnoringCase("AM")) {
        if (fields.hour < 1 || fields.hour > 12) return false;
        // Hour 12 wraps to 0 before the afternoon is added: 12 AM gives 0, 12 PM gives 12 and 1 PM
        // gives 13. Without a marker the hour is kept as a 24-hour one.
        fields.hour = fields.hour % 12 + (afternoon ? 12 : 0);
    }
    return true;
}

}  // namespace

std::optional<DateTime> DateTimeParser::TryParse(std::string_view text) {
    Cursor cursor(text);
    cursor.SkipBlanks();
    Fields fields;
    Cursor start = cursor;
    if (!ReadIso(cursor, fields)) {
        // The failed attempt may have moved the cursor and filled some fields, so both are reset.
        cursor = start;
        fields = Fields();
        if (!ReadInvariant(cursor, fields)) return std::nullopt;
    }
    cursor.SkipBlanks();
    // Anything left over makes the whole text invalid.
    if (!cursor.AtEnd()) return std::nullopt;
    // Impossible fields such as 30 February, or an offset that pushes the instant out of range,
    // throw and become an empty result.
    try {
        DateTime clock(fields.year, fields.month, fields.day, fields.hour, fields.minute,
                       fields.second);
        clock += TimeSpan(fields.fractionTicks);
        if (!fields.hasOffset) return clock;
        // Subtracting the offset gives universal time: 12:00+02:00 is 10:00 universal, which then
        // becomes the device's local time.
        const DateTime universal = DateTime(
            (clock - TimeSpan::FromMinutes(fields.offsetMinutes)).Ticks(), DateTimeKind::Utc);
        return universal.ToLocalTime();
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace game
