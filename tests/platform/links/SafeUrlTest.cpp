/*
 * Runs a table of addresses through IsSafeWebAddress and prints the address whose verdict differs
 * from the expected one.
 */
#include <gtest/gtest.h>

#include "platform/links/SafeUrl.h"

namespace {

TEST(SafeUrlTest, OnlyPlainHttpsAddressesGoToTheBrowser) {
    struct Case {
        const char* url;
        bool safe;
    };
    const Case cases[] = {
        {"https://hatchverse.example/privacy", true},
        {"https://play.google.com/store/apps/details?id=com.hatchverse.game", true},
        {"http://hatchverse.example/privacy", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"https://a.example/x y", false},
        {"https://a.example/\"; rm -rf ~", false},
        {"https://a.example/\n", false},
        {"HTTPS://a.example", false},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::IsSafeWebAddress(c.url), c.safe) << c.url;
}

}  // namespace
