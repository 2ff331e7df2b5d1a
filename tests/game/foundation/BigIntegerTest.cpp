/*
 * Checks BigInteger through its decimal text, since values beyond 64 bits cannot be written as
 * plain literals. Parsing, arithmetic, conversion from and to built-in types and digit counting
 * are tested at the points where signs, zero or the 64-bit limits matter. The failure cases also
 * fix which exception type callers can expect.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

#include "game/foundation/BigInteger.h"

namespace game {
namespace {

TEST(BigIntegerTest, ParsesSignDigitsAndBlanks) {
    struct Case {
        const char* text;
        const char* value;
    };
    // Output has one normal form: a plus sign, blanks around the number and leading zeros vanish,
    // and minus zero becomes plain zero. The 39-digit row is far beyond 64 bits.
    const Case cases[] = {
        {"0", "0"},
        {"42", "42"},
        {"-42", "-42"},
        {"+7", "7"},
        {"  15 \t", "15"},
        {"-0", "0"},
        {"000123", "123"},
        {"123456789012345678901234567890123456789", "123456789012345678901234567890123456789"},
    };
    for (const Case& c : cases) EXPECT_EQ(BigInteger::Parse(c.text).ToString(), c.value) << c.text;
}

TEST(BigIntegerTest, RejectsAnythingButAnInteger) {
    for (const char* text :
         {"", " ", "-", "+", "1.5", "1e3", "12a", "a12", "- 5", "1 2", "0x10", "++1"}) {
        // Starts at 99 rather than zero, so that a failed parse which reset its target would be
        // noticed.
        BigInteger result(99);
        EXPECT_FALSE(BigInteger::TryParse(text, result)) << '"' << text << '"';
        EXPECT_EQ(result, BigInteger(99)) << "a failed parse leaves the target alone: " << text;
        EXPECT_THROW(BigInteger::Parse(text), FormatError) << text;
    }
}

TEST(BigIntegerTest, ArithmeticTruncatesTowardZero) {
    const BigInteger a = BigInteger::Parse("100000000000000000000");
    EXPECT_EQ((a + 1).ToString(), "100000000000000000001");
    // With a = 10^20 this is a - 2a = -a, so the subtraction has to cross zero and flip the sign.
    EXPECT_EQ((a - a * 2).ToString(), "-100000000000000000000");
    // The exact quotient is -3.5; truncating gives -3, where rounding down would give -4. The
    // remainder takes the sign of the dividend, so that -3 * 2 + -1 is -7 again.
    EXPECT_EQ((BigInteger(-7) / 2).ToString(), "-3");
    EXPECT_EQ((BigInteger(-7) % 2).ToString(), "-1");
    EXPECT_EQ(BigInteger::Pow10(20), a);
    EXPECT_EQ(BigInteger(3).Pow(4), BigInteger(81));
    EXPECT_THROW(a / 0, std::domain_error);
    EXPECT_LT(BigInteger(-1), BigInteger(0));
    EXPECT_GT(a, BigInteger(INT64_MAX));
}

TEST(BigIntegerTest, FromFloatDropsTheFraction) {
    struct Case {
        double value;
        const char* expected;
    };
    // 1e20 is held exactly by a double, since 5^20 fits in its 53-bit mantissa, so the digits
    // expected here are exact and not rounded.
    const Case cases[] = {{2.9, "2"}, {-2.9, "-2"}, {0.5, "0"}, {1e20, "100000000000000000000"}};
    for (const Case& c : cases)
        EXPECT_EQ(BigInteger::FromFloat(c.value).ToString(), c.expected) << c.value;
    EXPECT_THROW(BigInteger::FromFloat(std::numeric_limits<double>::infinity()),
                 std::overflow_error);
    // NaN has no integer value and fails with the same exception type as infinity.
    EXPECT_THROW(BigInteger::FromFloat(std::nan("")), std::overflow_error);
}

TEST(BigIntegerTest, Int64AndDigitCountBoundaries) {
    // The lowest 64-bit value has no positive counterpart in that type, so code that negates it
    // first to get its size would overflow.
    EXPECT_EQ(BigInteger(INT64_MIN).ToString(), "-9223372036854775808");
    EXPECT_EQ(BigInteger(INT64_MIN).ToInt64(), INT64_MIN);
    EXPECT_THROW((BigInteger(INT64_MAX) + 1).ToInt64(), std::overflow_error);
    struct Case {
        const char* value;
        std::size_t digits;
    };
    // The sign is not counted, so -100 has three digits, and zero has one digit, not none.
    const Case cases[] = {{"0", 1},  {"9", 1},    {"10", 2},
                          {"99", 2}, {"-100", 3}, {"999999999999999999999", 21}};
    for (const Case& c : cases)
        EXPECT_EQ(BigInteger::Parse(c.value).DigitCount(), c.digits) << c.value;
}

TEST(BigIntegerTest, ConvertsFromEveryIntegerType) {
    // This value does not fit a signed 64-bit integer; passing through one would turn it into -1.
    EXPECT_EQ(BigInteger(UINT64_MAX).ToString(), "18446744073709551615");
    EXPECT_EQ(BigInteger(static_cast<long long>(-5)).ToString(), "-5");
    EXPECT_EQ(BigInteger(std::size_t{40}) * BigInteger(3u), BigInteger(120));
    EXPECT_EQ(BigInteger(static_cast<short>(-7)), BigInteger(-7));
    EXPECT_EQ(BigInteger(true), BigInteger(1));
    // Checked while compiling: a double has to go through FromFloat, where the loss of the
    // fraction is visible in the call.
    static_assert(!std::is_constructible_v<BigInteger, double>, "fractions are dropped on purpose");
}

TEST(BigIntegerTest, AppendsDecimalTextAfterWhatIsThere) {
    std::string text = "Balance: ";
    BigInteger::Parse("-123456789012345678901234567890").AppendTo(text);
    EXPECT_EQ(text, "Balance: -123456789012345678901234567890");
    text.clear();
    // Zero has to write one digit; a loop that stops when nothing is left to divide would append
    // nothing.
    BigInteger(0).AppendTo(text);
    EXPECT_EQ(text, "0");
    // Walks through lengths from 1 to 40 digits, so a digit lost or doubled at a boundary inside
    // the number shows up. With digits = 3 the number is 1000 - 1 = 999.
    for (unsigned digits = 1; digits <= 40; ++digits) {
        const BigInteger number = BigInteger::Pow10(digits) - 1;  // all nines
        EXPECT_EQ(number.ToString(), std::string(digits, '9'));
        EXPECT_EQ((-number).ToString(), std::string(digits, '9').insert(0, 1, '-'));
        EXPECT_EQ(BigInteger::Parse(number.ToString()), number);
    }
}

}  // namespace
}  // namespace game
