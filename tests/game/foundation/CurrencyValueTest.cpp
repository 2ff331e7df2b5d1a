/*
 * Checks that CurrencyValue compares both currency and amount, sign included, starts with an empty
 * currency and zero, and streams as the currency, a blank and the amount.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "game/foundation/CurrencyValue.h"

namespace game {
namespace {

TEST(CurrencyValueTest, EqualWhenCurrencyAndValueAreEqual) {
    const CurrencyValue price{CurrencyKeys::Soft, BigInteger::Parse("1500")};
    EXPECT_EQ(price, (CurrencyValue{"Soft", 1500}));
    EXPECT_NE(price, (CurrencyValue{CurrencyKeys::Hard, 1500}));
    EXPECT_NE(price, (CurrencyValue{CurrencyKeys::Soft, -1500}));
    EXPECT_EQ(CurrencyValue{}.Value, BigInteger(0));
    EXPECT_TRUE(CurrencyValue{}.Currency.empty());
    std::ostringstream text;
    text << CurrencyValue{CurrencyKeys::Spin, -3};
    EXPECT_EQ(text.str(), "Spin -3");
}

}  // namespace
}  // namespace game
