#include <gtest/gtest.h>

#include <string>

#include "game/economy/CurrencyFormater.h"
#include "game/foundation/Random.h"

namespace game {
namespace {

BigInteger Big(const char* text) { return BigInteger::Parse(text); }

TEST(CurrencyFormaterTest, ShowsThreeDigitsAndOneCutDecimal) {
    struct Case {
        const char* value;
        const char* shown;
    };
    const Case cases[] = {
        {"0", "0"},
        {"7", "7"},
        {"999", "999"},
        {"1000", "1K"},
        {"1999", "1.9K"},
        {"999999", "999.9K"},
        {"1000000", "1M"},
        {"1050000", "1M"},
        {"1100000", "1.1M"},
        {"1190000", "1.1M"},
        {"12399999", "12.3M"},
        {"230000000", "230M"},
        {"7200000000000000", "7.2Qd"},
        {"-5", "0"},
        {"-123456789", "0"},
    };
    CurrencyFormater formater;
    for (const Case& c : cases) EXPECT_EQ(formater.Format(Big(c.value)), c.shown) << c.value;

    // 10^93 uses the second "T"; from 10^102 on there is no suffix left.
    EXPECT_EQ(formater.Format(BigInteger::Pow10(93)), "1T");
    EXPECT_EQ(formater.Format(BigInteger::Pow10(99) * 999), "999Dt");
    EXPECT_EQ(formater.Format(BigInteger::Pow10(101) * 15), "1.5");
    EXPECT_EQ(formater.Format(BigInteger::Pow10(102) * 123), "123");
}

TEST(CurrencyFormaterTest, EverySuffixFollowsItsPowerOfAThousand) {
    CurrencyFormater formater;
    for (std::size_t k = 1; k < CurrencyFormater::ShortNamesCount; ++k) {
        const BigInteger value =
            BigInteger(25) * BigInteger::Pow10(static_cast<unsigned>(3 * k - 1));
        EXPECT_EQ(formater.Format(value), "2.5" + std::string(CurrencyFormater::ShortNames[k]))
            << k;
    }
}

TEST(CurrencyFormaterTest, ReadsShortTexts) {
    struct Case {
        const char* text;
        const char* value;
    };
    const Case cases[] = {
        {"0", "0"},
        {"250", "250"},
        {"300", "300"},
        {"1.5K", "1500"},
        {"1.25K", "1250"},
        {"25M", "25000000"},
        {"12M", "12000000"},
        {"2.25B", "2250000000"},
        {"2.75B", "2750000000"},
        {"1T", "1000000000000"},  // the first "T" wins
        {"2147483647", "2147483647"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CurrencyFormater::ShortToBigInteger(c.text), Big(c.value)) << c.text;
    EXPECT_EQ(CurrencyFormater::ShortToBigInteger("1Dt"), BigInteger::Pow10(99));
    // Every digit after the first point counts as a decimal, and the points are dropped.
    EXPECT_EQ(CurrencyFormater::ShortToBigInteger("1.2.3K"), BigInteger(1230));
}

TEST(CurrencyFormaterTest, RejectsTextsThatAreNotShortAmounts) {
    // An unknown suffix, decimals no suffix absorbs, no digits, a sign, a blank, too many digits.
    for (const char* text :
         {"7X", "1.5", "1.2345K", "", "K", "-5", "1 K", "1k", "2147483648", "12MM"}) {
        BigInteger value(42);
        EXPECT_FALSE(CurrencyFormater::TryShortToBigInteger(text, value)) << '"' << text << '"';
        EXPECT_EQ(value, BigInteger(42)) << "a failed read leaves the target alone: " << text;
        try {
            CurrencyFormater::ShortToBigInteger(text);
            ADD_FAILURE() << "no failure for \"" << text << '"';
        } catch (const FormatError& error) {
            EXPECT_STREQ(error.what(), "Incorrect format") << text;
        }
    }
}

TEST(CurrencyFormaterTest, ShownTextReadsBackLessThanATenthLow) {
    // The short form cuts digits off, so reading it back never exceeds the amount and loses
    // less than a tenth (the leading digits and one decimal are kept).
    Random random(7);
    CurrencyFormater formater;
    for (int digits = 1; digits <= 40; ++digits) {
        std::string text(1, static_cast<char>('1' + random.NextInt(0, 9)));
        for (int i = 1; i < digits; ++i) text += static_cast<char>('0' + random.NextInt(0, 10));
        const BigInteger value = Big(text.c_str());
        const BigInteger readBack = CurrencyFormater::ShortToBigInteger(formater.Format(value));
        EXPECT_LE(readBack, value) << text;
        EXPECT_GT(readBack * 10, value * 9) << text;
    }
}

}  // namespace
}  // namespace game
