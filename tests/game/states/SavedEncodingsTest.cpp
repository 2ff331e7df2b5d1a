/*
 * Pins down the exact text in which saved values are written, and which texts are read back or
 * refused. The value types go through ToJson and FromJson, while the later tests drive JsonWriter,
 * JsonDocument and JsonNode directly. Numbers and dates are held as text under _valueStr, GUIDs as
 * a list of bytes and dictionaries as two parallel lists. A number or date that was loaded and not
 * changed keeps its saved spelling, even where the writer would spell it differently.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <limits>

#include "game/foundation/Random.h"
#include "game/states/BigIntegerSerializable.h"
#include "game/states/DateTimeSerializable.h"
#include "game/states/GuidSerializable.h"
#include "game/states/RelativeScreenPosition.h"
#include "game/states/SerializableDictionary.h"
#include "game/states/StatesFormatError.h"
#include "game/states/StatesJsonTesting.h"

namespace game {
namespace {

using testing::FromJson;
using testing::ToJson;

TEST(BigIntegerSerializableTest, WritesDecimalAndKeepsATextThatStillMatches) {
    BigIntegerSerializable zero;
    EXPECT_EQ(ToJson(zero), R"({"_valueStr":"0"})");
    // A one with thirty zeros, far beyond a 64-bit integer, has to be written in full and without
    // an exponent.
    BigIntegerSerializable large(BigInteger::Pow10(30));
    EXPECT_EQ(ToJson(large), R"({"_valueStr":"1000000000000000000000000000000"})");
    BigIntegerSerializable negative(BigInteger(-42));
    EXPECT_EQ(ToJson(negative), R"({"_valueStr":"-42"})");

    // Read as 7, which would be written as "7". The old spelling stays until SetValue brings a
    // value it no longer stands for.
    auto padded = FromJson<BigIntegerSerializable>(R"({"_valueStr":"007"})");
    EXPECT_EQ(padded.Value(), BigInteger(7));
    EXPECT_EQ(ToJson(padded), R"({"_valueStr":"007"})")
        << "an unchanged value keeps its saved text";
    padded.SetValue(BigInteger(8));
    EXPECT_EQ(ToJson(padded), R"({"_valueStr":"8"})");

    // An empty or missing text counts as zero, in contrast to the texts below, which hold
    // something that can't be read as a number.
    for (const char* empty : {R"({"_valueStr":""})", R"({})"})
        EXPECT_EQ(FromJson<BigIntegerSerializable>(empty).Value(), BigInteger(0)) << empty;
    // Damage, not a zero: the root holding it is unreadable.
    for (const char* unreadable : {R"({"_valueStr":12})", R"({"_valueStr":"12abc"})",
                                   R"({"_valueStr":"abc"})", R"({"_valueStr":"1 2"})"})
        EXPECT_THROW(FromJson<BigIntegerSerializable>(unreadable), StatesFormatError) << unreadable;
}

TEST(DateTimeSerializableTest, WritesTicksAndEmptyForTheMinimum) {
    // The default value is the earliest date, and it is saved as an empty text, so empty and
    // earliest date stand for each other in both directions.
    DateTimeSerializable minimum;
    EXPECT_EQ(ToJson(minimum), R"({"_valueStr":""})");
    EXPECT_EQ(FromJson<DateTimeSerializable>(R"({"_valueStr":""})").Value(), DateTime::MinValue());

    const DateTime instant(2026, 12, 23, 11, 29, 42, DateTimeKind::Local);
    DateTimeSerializable saved(instant);
    EXPECT_EQ(ToJson(saved), R"({"_valueStr":")" + std::to_string(instant.Ticks()) + "\"}");
    const auto read = FromJson<DateTimeSerializable>(ToJson(saved));
    // Equality looks at the instant and not at the kind: a Local time equals the Unspecified one
    // read back from its ticks.
    EXPECT_EQ(read.Value(), instant);
    EXPECT_EQ(read.Value().Kind(), DateTimeKind::Unspecified) << "no kind is saved";
}

TEST(DateTimeSerializableTest, ReadsTicksTextsAndRefusesTicksOutsideTheCalendar) {
    struct Case {
        const char* valueStr;
        DateTime expected;
    };
    // A tick is 100 nanoseconds, counted from the start of year 1, which makes 637134336000000000
    // the first of January 2020. Spaces around the number and two spellings of a date are
    // accepted. The last entry lies just below the latest date the reader takes.
    const Case readable[] = {
        {"637134336000000000", DateTime(2020, 1, 1)},
        {" 637134336000000000 ", DateTime(2020, 1, 1)},
        {"2020-01-01T00:00:00", DateTime(2020, 1, 1)},
        {"01/01/2020 00:00:00", DateTime(2020, 1, 1)},
        {"0", DateTime::MinValue()},
        {"9899-12-31T23:59:59", DateTime(9899, 12, 31, 23, 59, 59)},
    };
    for (const Case& c : readable) {
        // The text is put into the JSON as it stands, so the samples must hold no quotes or
        // backslashes.
        const std::string text = std::string(R"({"_valueStr":")") + c.valueStr + "\"}";
        EXPECT_EQ(FromJson<DateTimeSerializable>(text).Value(), c.expected) << c.valueStr;
    }
    // Also instants so close to the end of the calendar that the game's clocks could not run,
    // and texts that are neither a tick count nor a date (damage, not the year 1).
    for (const char* outside : {"not a date", "abc", "99999999999999999999999", "-1",
                                "3155378976000000000", "9223372036854775807", "3155378975999999999",
                                "9999-12-31T23:59:59", "9900-01-01T00:00:01"}) {
        // The numbers fail for different reasons: the row of nines doesn't fit 64 bits, -1 lies
        // before the calendar, 3155378976000000000 is one tick past it, and 3155378975999999999 is
        // its very last tick, too late for the clocks. The last date is two seconds after the
        // latest one accepted above.
        const std::string text = std::string(R"({"_valueStr":")") + outside + "\"}";
        EXPECT_THROW(FromJson<DateTimeSerializable>(text), StatesFormatError) << outside;
    }
    auto spaced = FromJson<DateTimeSerializable>(R"({"_valueStr":" 637134336000000000 "})");
    EXPECT_EQ(ToJson(spaced), R"({"_valueStr":" 637134336000000000 "})") << "a matching text stays";
}

TEST(GuidSerializableTest, WritesTheFirstThreeFieldsLittleEndian) {
    // The first three groups have their bytes reversed: 00112233 becomes 33 22 11 00, in decimal
    // 51, 34, 17, 0, then 4455 gives 85, 68 and 6677 gives 119, 102. The last eight bytes keep
    // their order.
    GuidSerializable guid(Guid::Parse("00112233-4455-6677-8899-aabbccddeeff"));
    const std::string json = ToJson(guid);
    EXPECT_EQ(json, R"({"_bytes":[51,34,17,0,85,68,119,102,136,153,170,187,204,221,238,255]})");
    EXPECT_EQ(FromJson<GuidSerializable>(json).Value(), guid.Value());
}

TEST(GuidSerializableTest, RefusesAnythingButSixteenBytes) {
    for (const char* text :
         {R"({"_bytes":[51,34,17,0,85,68,119,102,136,153,170,187,204,221,238]})",
          R"({"_bytes":[51,34,17,0,85,68,119,102,136,153,170,187,204,221,238,255,0]})",
          R"({"_bytes":[51,34,17,0,85,68,119,102,136,153,170,187,204,221,238,256]})",
          R"({"_bytes":[51,34,17,0,85,68,119,102,136,153,170,187,204,221,238,-1]})",
          R"({"_bytes":"00112233445566778899aabbccddeeff"})", R"({})"}) {
        // The samples are a byte short, a byte too many, values just above and below the range of
        // a byte, a text and a missing list. Any standard exception is accepted here, not just
        // StatesFormatError.
        EXPECT_THROW(FromJson<GuidSerializable>(text), std::exception) << text;
    }
}

TEST(SerializableDictionaryTest, SavesParallelListsInInsertionOrder) {
    SerializableDictionary<std::string, int> counts;
    counts.Add("zebra", 1);
    counts.Add("ant", 2);
    // Set appends a key that is new but changes a known one in place, so "zebra" stays first with
    // its new value 4. Add refuses a key that is already there.
    counts.Set("moth", 3);
    counts.Set("zebra", 4);
    EXPECT_EQ(ToJson(counts), R"({"_keys":["zebra","ant","moth"],"_values":[4,2,3]})");
    EXPECT_THROW(counts.Add("ant", 5), std::invalid_argument);
    EXPECT_THROW(counts.At("bee"), std::out_of_range);
    EXPECT_TRUE(counts.ContainsValue(3));
    // Removing from the middle must take the key and its value together and leave the order of the
    // rest alone.
    EXPECT_TRUE(counts.Remove("ant"));
    EXPECT_EQ(ToJson(counts), R"({"_keys":["zebra","moth"],"_values":[4,3]})");

    const auto read = FromJson<SerializableDictionary<std::string, int>>(ToJson(counts));
    ASSERT_EQ(read.Count(), 2u);
    EXPECT_EQ(read.Entries()[0].key, "zebra");
    EXPECT_EQ(read.At("moth"), 3);
}

TEST(SerializableDictionaryTest, ListsThatDoNotMatchMakeTheLoadFail) {
    for (const char* text :
         {R"({"_keys":["a","b"],"_values":[1]})", R"({"_keys":["a","a"],"_values":[1,2]})",
          R"({"_keys":["a"]})", R"({"_keys":["a"],"_values":"1"})",
          R"({"_keys":["a"],"_values":["1"]})"}) {
        // Too few values, a repeated key, a missing list and values of the wrong kind all fail.
        // The extra parentheses keep the macro from splitting its argument at the comma between
        // the template parameters.
        EXPECT_THROW((FromJson<SerializableDictionary<std::string, int>>(text)), StatesFormatError)
            << text;
    }
    // With both lists missing the dictionary is simply empty; it is keys without values that count
    // as damage.
    EXPECT_EQ((FromJson<SerializableDictionary<std::string, int>>("{}").Count()), 0u);
}

TEST(SerializableDictionaryTest, ValuesBeyondTheLastKeyAreIgnored) {
    // Two keys take the first two values. The rest isn't even read, since "not a count" would
    // otherwise fail as an int.
    const auto read = FromJson<SerializableDictionary<std::string, int>>(
        R"({"_keys":["a","b"],"_values":[1,2,3,"not a count"]})");
    ASSERT_EQ(read.Count(), 2u);
    EXPECT_EQ(read.At("a"), 1);
    EXPECT_EQ(read.At("b"), 2);
}

TEST(JsonFloatTest, EveryFiniteFloatReadsBackToTheSameBits) {
    // Edge values first: negative zero, the smallest and largest magnitudes, the smallest normal
    // number, and 16777217, which a float can't hold and rounds to 16777216.
    std::vector<float> values = {
        0.5f, 0.1f, -0.0f, 1e-45f, 3.4028235e38f, 1.17549435e-38f, 0.33333334f, 16777217.0f};
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    Random random(20261223);
    while (values.size() < 20000) {
        // Draws a 32-bit pattern rather than a number, which spreads the samples over tiny and
        // huge exponents alike. Patterns that turn out to be NaN or infinite are skipped.
        const std::uint32_t bits = static_cast<std::uint32_t>(random.NextDouble() * 4294967296.0);
        const float value = std::bit_cast<float>(bits);
        if (std::isfinite(value)) values.push_back(value);
    }
    for (const float value : values) {
        RelativeScreenPosition position{value, 1.0f - value};
        const auto read = FromJson<RelativeScreenPosition>(ToJson(position));
        // Compares bits, because == takes -0.0 and 0.0 for equal and would hide a lost sign.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(read.x), std::bit_cast<std::uint32_t>(value))
            << ToJson(position);
    }
    RelativeScreenPosition centre{0.5f, 0.5f};
    EXPECT_EQ(ToJson(centre), R"({"x":0.5,"y":0.5})");
    // JSON has no form for NaN or infinity, so both are written as 0 and the value itself is lost.
    RelativeScreenPosition broken{std::numeric_limits<float>::quiet_NaN(),
                                  std::numeric_limits<float>::infinity()};
    EXPECT_EQ(ToJson(broken), R"({"x":0,"y":0})") << "the text must stay readable";
    // 1e39 is valid JSON but larger than the largest float, about 3.4e38, so it is refused and not
    // turned into infinity.
    EXPECT_THROW(FromJson<RelativeScreenPosition>(R"({"x":1e39,"y":0})"), StatesFormatError);
    EXPECT_EQ(FromJson<RelativeScreenPosition>(R"({"x":1,"y":-2})"),
              (RelativeScreenPosition{1, -2}));
}

TEST(JsonWriterTest, EscapesTextsSoThatTheyAlwaysReadBack) {
    struct Case {
        std::string text;
        std::string readBack;
    };
    // Valid UTF-8 comes back unchanged, and control characters survive as escapes. Bytes that
    // aren't valid UTF-8 become the replacement character EF BF BD: one for the stray FF, one for
    // the C3 whose second byte is missing, and three for the encoded surrogate, one for each of
    // its bytes.
    const Case cases[] = {
        {"plain", "plain"},
        {"quote \" backslash \\ slash /", "quote \" backslash \\ slash /"},
        {"line\nfeed\ttab\x01", "line\nfeed\ttab\x01"},
        {"\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xF0\x9F\xA5\x9A",
         "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xF0\x9F\xA5\x9A"},
        {"bad \xFF byte \xC3", "bad \xEF\xBF\xBD byte \xEF\xBF\xBD"},
        {"surrogate \xED\xA0\x80!", "surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD!"},
    };
    for (const Case& c : cases) {
        std::string json;
        JsonWriter writer(json);
        writer.BeginArray();
        writer.String(c.text);
        writer.EndArray();
        const JsonDocument read = JsonDocument::Parse(json);
        EXPECT_EQ(read.Root().Element(0).AsString(), c.readBack) << json;
    }
}

TEST(JsonNodeTest, NamesThePointerOfAValueOfTheWrongKind) {
    const JsonDocument document = JsonDocument::Parse(R"({"a":{"list":[1,"two"]},"b":1.5})");
    const JsonNode root = document.Root();
    try {
        // Element counts from zero, so this asks for "two", and the error has to name the whole
        // path to it and not just the last step.
        root.Member("a")->Member("list")->Element(1).AsInt();
        FAIL();
    } catch (const StatesFormatError& error) {
        EXPECT_STREQ(error.what(), "JSON /a/list/1: expected an integer, found string");
    }
    EXPECT_THROW(root.Member("b")->AsInt(), StatesFormatError) << "a fraction is not an int";
    EXPECT_THROW(JsonDocument::Parse("{\"a\":"), StatesFormatError);
    EXPECT_THROW(JsonDocument::Parse("{} trailing"), StatesFormatError);
}

// Saved texts are outside input: a damaged one is refused with an error, never a crash, and
// what the game writes always parses.
TEST(JsonDocumentTest, RefusesTextsThatAreNotJson) {
    // Without a limit on depth, a parser that calls itself for each level could run out of stack
    // here.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Besides broken structure the list covers numbers outside the JSON grammar, bad and unpaired
    // escapes, a raw tab and bytes that are not valid UTF-8. The text with a zero byte is given
    // its length of 13, since a plain literal would end at that byte and leave a valid "{}". The
    // last entry is one level deeper than allowed.
    const std::string texts[] = {
        "",
        "   ",
        "{\"a\":1,}",
        "[1 2]",
        "{\"a\" 1}",
        "01",
        "1.",
        ".5",
        "-",
        "1e",
        "+1",
        "tru",
        "nul",
        "\"unterminated",
        "\"bad escape \\q\"",
        "\"\\u12\"",
        "\"\\uDC00\"",
        "\"\\uD800x\"",
        "\"raw\ttab\"",
        "\"\xFF\"",
        "\"\xC0\xAF\"",
        "\"\xED\xA0\x80\"",
        std::string("{}\0{\"more\":1}", 13),
        deep,
        std::string(65, '[') + std::string(65, ']'),
    };
    for (const std::string& text : texts) {
        // The message is cut to 40 characters because one of the texts is 200000 long.
        EXPECT_THROW(JsonDocument::Parse(text), StatesFormatError) << text.substr(0, 40);
    }
    const std::string nested = std::string(64, '[') + std::string(64, ']');
    EXPECT_NO_THROW(JsonDocument::Parse(nested)) << "64 levels are allowed";
}

TEST(JsonDocumentTest, ReadsEscapesNumbersAndRepeatedMembers) {
    const JsonDocument document = JsonDocument::Parse(
        R"( {"text":"a\"b\\c\/\b\f\n\r\t\u00e9\ud83e\udd5a","big":18446744073709551615,)"
        R"("min":-9223372036854775808,"float":0.1,"tiny":1e-50,"huge":1e999,"twice":1,"twice":2} )");
    const JsonNode root = document.Root();
    EXPECT_EQ(root.Member("text")->AsString(), "a\"b\\c/\b\f\n\r\t\xC3\xA9\xF0\x9F\xA5\x9A");
    const auto max = std::numeric_limits<std::int64_t>::max();
    const auto min = std::numeric_limits<std::int64_t>::min();
    // The number is 2 to the power of 64 less one. Squeezed into a signed 64-bit integer it would
    // turn into -1, so it has to be refused as out of range.
    EXPECT_THROW(root.Member("big")->AsInteger(min, max), StatesFormatError) << "not -1";
    EXPECT_EQ(root.Member("min")->AsInteger(min, max), min);
    EXPECT_EQ(root.Member("float")->AsFloat(), 0.1f);
    // Too small for a float is rounded to zero, while too large is an error. Parse let 1e999
    // through, so the range is checked when the value is asked for.
    EXPECT_EQ(root.Member("tiny")->AsFloat(), 0.0f);
    EXPECT_THROW(root.Member("huge")->AsFloat(), StatesFormatError);
    EXPECT_EQ(root.Member("twice")->AsInt(), 2) << "the last of a repeated member counts";
}

TEST(JsonDocumentTest, TheErrorPointerEscapesItsTokens) {
    const JsonDocument document = JsonDocument::Parse(R"({"a/b":[{"c~d":true}]})");
    try {
        document.Root().Member("a/b")->Element(0).Member("c~d")->AsInt();
        FAIL();
    } catch (const StatesFormatError& error) {
        // In a JSON pointer ~ is written ~0 and / is written ~1. Unescaped, the member "a/b" would
        // look like two levels.
        EXPECT_STREQ(error.what(), "JSON /a~1b/0/c~0d: expected an integer, found boolean");
    }
}

}  // namespace
}  // namespace game
