#include <gtest/gtest.h>

#include <string>

#include "engine/resources/FontLibrary.h"
#include "engine/resources/ResourceError.h"
#include "support/TempResources.h"

namespace {

// A damaged font list is refused naming the family's place in it, on the first look-up and on
// every later one: nothing of a half-read list is kept.
TEST(FontLibraryTest, ADamagedFontListIsRefusedNamingTheFamilyEveryTime) {
    struct Case {
        const char* list;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"fonts": {"Regular": ["Fonts/A.ttf", 7]}})", "/fonts/Regular must be a list"},
        {R"({"fonts": {"Regular": "Fonts/A.ttf"}})", "/fonts/Regular must be a list"},
        {R"({"fonts": {"Bold": ["x.ttf"], "Sans/Serif": [null]}})", "/fonts/Sans~1Serif must"},
        {R"(["Regular"])", "expected {\"fonts\": {...}}"},
    };
    for (const Case& c : cases) {
        engine::FontLibrary fonts(testing_support::MakeResources({{"Fonts/Fonts.json", c.list}}));
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                fonts.HasFamily("Bold");
                ADD_FAILURE() << c.list << " was read";
            } catch (const engine::ResourceError& error) {
                EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos)
                    << error.what();
            }
        }
    }
}

}  // namespace
