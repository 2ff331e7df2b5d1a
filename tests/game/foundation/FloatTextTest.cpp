/*
 * Compares the portable float writer and parser in FloatText with the standard library or with
 * known results. Standard and Portable produce the two texts that the writer tests hold against
 * each other, first for chosen values and then for a large sample of the float range. The
 * remaining tests cover reading: strict parsing to the nearest float, and lenient reading of a
 * number at the start of a text.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "game/foundation/FloatText.h"

namespace {

std::string Standard(float value) {
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    // std::to_chars writes no terminating zero, so the end comes from the returned pointer.
    return std::string(digits, result.ptr);
}

std::string Portable(float value) {
    std::string text;
    game::FloatText::AppendShortestPortable(text, value);
    return text;
}

TEST(FloatText, PortableTextMatchesTheStandardLibrary) {
    // The shorter of plain and exponent form wins, and plain form wins a tie: 1e-04 beats 0.0001
    // by one character, while 0.00015 and 1.5e-04 have seven each. Floats near 123456790 are 8
    // apart, so that literal is stored as 123456792 and written with all its digits.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.0f, "0"},
        {-0.0f, "-0"},
        {1.0f, "1"},
        {0.1f, "0.1"},
        {-2.5f, "-2.5"},
        {1e20f, "1e+20"},
        {123456790.0f, "123456792"},
        {1.2621775e-29f, "1.2621775e-29"},
        {0.0001f, "1e-04"},
        {0.00015f, "0.00015"},
        {1e-5f, "1e-05"},
        {3.4028235e38f, "3.4028235e+38"},
        {1.4e-45f, "1e-45"},
        {1.17549435e-38f, "1.1754944e-38"},
        {16777216.0f, "16777216"},
        {0.3f, "0.3"},
        {100.0f, "100"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Portable(c.value), c.text) << c.text;
        EXPECT_EQ(Portable(c.value), Standard(c.value)) << c.text;
    }
}

// Powers of two (where the gap below a float is half the gap above) and their neighbours,
// then floats of every magnitude drawn at random.
TEST(FloatText, PortableTextMatchesAcrossTheWholeRange) {
    std::vector<float> values;
    // From the smallest subnormal float, 2^-149, to the largest power of two a float can hold.
    for (int exponent = -149; exponent <= 127; ++exponent) {
        const float power = std::ldexp(1.0f, exponent);
        values.push_back(power);
        values.push_back(std::nextafter(power, 0.0f));
        values.push_back(std::nextafter(power, std::numeric_limits<float>::infinity()));
    }
    // The fixed seed repeats the same sample from run to run, so a mismatch can be reproduced.
    std::mt19937 random(20261224);
    std::uniform_int_distribution<std::uint32_t> bits;
    while (values.size() < 100000) {
        // Drawing raw bits gives all exponents the same chance, where drawing from a value range
        // would hardly reach small numbers. Infinities and NaN are skipped below.
        const float value = std::bit_cast<float>(bits(random));
        if (std::isfinite(value)) values.push_back(value);
    }
    int mismatches = 0;
    for (const float value : values) {
        for (const float signedValue : {value, -value}) {
            // The counter rises only for a mismatch, as the second operand runs only then; all are
            // counted but just ten are printed.
            if (Portable(signedValue) != Standard(signedValue) && ++mismatches <= 10) {
                ADD_FAILURE() << Standard(signedValue) << " written as " << Portable(signedValue);
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(FloatText, ParsesTheNearestFloatOrNothing) {
    using Parse = std::optional<float> (*)(std::string_view);
    // Both parsers must share this signature and give the same answers.
    for (const Parse parse :
         {Parse{&game::FloatText::ParseNearest}, Parse{&game::FloatText::ParseNearestPortable}}) {
        EXPECT_EQ(parse("0.1"), 0.1f);
        EXPECT_EQ(parse("-2.5e3"), -2500.0f);
        // Just above halfway between 1 and the next float: a double would round to halfway,
        // then to 1.
        EXPECT_EQ(parse("1.00000005960464477550"), 1.0000001f);
        // Too large for a float: the result is empty, not infinity.
        EXPECT_EQ(parse("1e39"), std::nullopt);
        EXPECT_EQ(parse("1.5x"), std::nullopt);
        EXPECT_EQ(parse(""), std::nullopt);
        for (const float value : {0.3f, 1e-20f, 3.4028235e38f, -7.25f}) {
            EXPECT_EQ(parse(Portable(value)), value);
        }
    }
}

TEST(FloatText, ReadsTheLeadingDecimalNumberOfAText) {
    const struct {
        const char* text;
        double value;
    } cases[] = {{"0.99", 0.99}, {"4.99 EUR", 4.99}, {"-2", -2}, {"12", 12},
                 {"", 0},        {"EUR 4.99", 0},    {" 1", 0},  {"+1", 0}};
    // Reading stops at the first character that does not fit, so 4.99 EUR gives 4.99. A leading
    // blank or plus sign already ends it, and then the result is 0.
    for (const auto& c : cases) {
        EXPECT_EQ(game::FloatText::ParseLeadingDouble(c.text), c.value) << c.text;
    }
}

}  // namespace
