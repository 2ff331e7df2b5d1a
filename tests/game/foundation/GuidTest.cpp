/*
 * Tests Guid as text, as sixteen bytes and as a freshly drawn random value. SampleText has a
 * different value in each byte, so a swapped or misplaced byte changes the result. Parsing is
 * checked for the accepted spellings, all of which print in one lower-case dashed form, and for
 * near misses that must be refused.
 */
#include <gtest/gtest.h>

#include <array>
#include <unordered_set>

#include "game/foundation/Guid.h"
#include "game/foundation/Random.h"

namespace game {
namespace {

constexpr const char* SampleText = "00112233-4455-6677-8899-aabbccddeeff";

TEST(GuidTest, ByteLayoutHasTheFirstThreeFieldsLittleEndian) {
    // The first three groups are stored with their lowest byte first: 00112233 becomes 33 22 11
    // 00, and 4455 becomes 55 44. The last eight bytes keep the order of the text. Data stored in
    // this layout depends on it.
    const Guid::Bytes expected = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                                  0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    const Guid parsed = Guid::Parse(SampleText);
    EXPECT_EQ(parsed.ToByteArray(), expected);
    EXPECT_EQ(Guid::FromByteArray(expected.data(), expected.size()), parsed);
    EXPECT_EQ(Guid(expected).ToString(), SampleText);
}

TEST(GuidTest, AcceptsTheUsualTextForms) {
    // Brackets are accepted in matching pairs around the dashed form, and blanks or line ends
    // around the text are ignored.
    const char* forms[] = {
        "00112233-4455-6677-8899-aabbccddeeff",   "00112233-4455-6677-8899-AABBCCDDEEFF",
        "{00112233-4455-6677-8899-aabbccddeeff}", "(00112233-4455-6677-8899-aabbccddeeff)",
        "00112233445566778899aabbccddeeff",       "  00112233-4455-6677-8899-aabbccddeeff\n",
    };
    for (const char* text : forms) {
        Guid result;
        ASSERT_TRUE(Guid::TryParse(text, result)) << text;
        EXPECT_EQ(result.ToString(), SampleText) << text;
    }
}

TEST(GuidTest, RejectsAnythingElse) {
    const char* texts[] = {
        "",
        "00112233-4455-6677-8899-aabbccddeef",     // one digit short
        "00112233-4455-6677-8899-aabbccddeeff0",   // one digit long
        "0011223-34455-6677-8899-aabbccddeeff",    // dash moved
        "00112233-4455-6677-8899_aabbccddeeff",    // not a dash
        "00112233-4455-6677-8899-aabbccddeefg",    // not hex
        "{00112233-4455-6677-8899-aabbccddeeff)",  // brackets do not match
        "{00112233445566778899aabbccddeeff}",      // brackets around the undashed form
        "00112233 4455-6677-8899-aabbccddeeff",    // blank inside
        "0011223344556677-8899aabbccddeeff",       // 32 digits with a dash
        "-0112233-4455-6677-8899-aabbccddeeff",
    };
    for (const char* text : texts) {
        // Starts from a real value, so that a parser which writes bytes before it finds the error
        // would be caught.
        Guid result = Guid::Parse(SampleText);
        EXPECT_FALSE(Guid::TryParse(text, result)) << '"' << text << '"';
        EXPECT_EQ(result.ToString(), SampleText) << "a failed parse leaves the target alone";
        EXPECT_THROW(Guid::Parse(text), FormatError) << text;
    }
}

TEST(GuidTest, ByteArraysOfAnotherLengthFail) {
    // One byte longer than a Guid, so the call with length 17 stays within the array.
    const std::array<std::uint8_t, 17> bytes{};
    EXPECT_THROW(Guid::FromByteArray(bytes.data(), 15), FormatError);
    EXPECT_THROW(Guid::FromByteArray(bytes.data(), 17), FormatError);
    EXPECT_TRUE(Guid::FromByteArray(bytes.data(), 16).IsEmpty());
}

TEST(GuidTest, NewGuidsAreVersionFourAndDrawnFromTheGivenSource) {
    Random random(7);
    std::unordered_set<Guid> seen;
    for (int i = 0; i < 200; ++i) {
        const Guid guid = Guid::NewGuid(random);
        const std::string text = guid.ToString();
        // The third group starts after 8 + 1 + 4 + 1 = 14 characters, and its first digit is the
        // version.
        EXPECT_EQ(text[14], '4') << text;
        // The fourth group starts at 19. Its first digit has the top bits 10, which leaves only 8,
        // 9, a or b.
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
        EXPECT_EQ(Guid::Parse(text), guid);
        // The set also uses the hash of Guid, and insert reports false for a value it already
        // holds.
        EXPECT_TRUE(seen.insert(guid).second) << "repeated " << text;
    }
    // Two sources with the same seed must give the same Guid, which shows that nothing else feeds
    // into it.
    Random first(99);
    Random second(99);
    EXPECT_EQ(Guid::NewGuid(first), Guid::NewGuid(second));
    EXPECT_FALSE(Guid::NewGuid(first).IsEmpty());
}

}  // namespace
}  // namespace game
