/*
 * Checks how a key becomes a JSON pointer token, with empty and non-ASCII keys passing through
 * unchanged.
 */
#include <gtest/gtest.h>

#include "engine/core/JsonPointer.h"

namespace {

TEST(JsonPointerTest, TildeAndSlashAreEscapedTildeFirst) {
    struct Case {
        const char* key;
        const char* token;
    };
    // Escaping slashes first would turn / into ~1 and then ~01.
    const Case cases[] = {
        {"Price", "Price"}, {"Label/Text", "Label~1Text"},
        {"a~b", "a~0b"},    {"~1", "~01"},
        {"/~", "~1~0"},     {"", ""},
        {"Ночь", "Ночь"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::JsonPointerToken(c.key), c.token) << c.key;
}

}  // namespace
