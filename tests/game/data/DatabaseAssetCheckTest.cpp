/*
 * Builds the database from the shipped file and checks that the sprites, sound clips and texts it
 * names exist in the resources. The untouched file must pass. Then one name at a time is replaced
 * by a missing one, and Check must throw an error that tells where it stands. BuildDatabase is
 * called outside the try block, so each altered file must still build: finding the missing name is
 * the work of Check alone.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/resources/Resources.h"
#include "game/data/DatabaseAssetCheck.h"
#include "game/data/DatabaseFixture.h"
#include "game/data/DatabaseLoadError.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// Reads the file again on each call, so a case's change does not reach the next case. If the file
// cannot be opened, parse meets empty input and throws.
Json ShippedDatabaseJson() {
    std::ifstream file(std::string(HATCHVERSE_RESOURCES_DIR) + "/Database.json");
    return Json::parse(file);
}

// A content update that names a sprite, a sound or a text the game does not ship is refused
// when the game loads, not when the record is first shown.
TEST(DatabaseAssetCheckTest, RefusesNamesTheResourcesDoNotHave) {
    engine::Resources resources(HATCHVERSE_RESOURCES_DIR, nullptr, nullptr);
    EXPECT_NO_THROW(DatabaseAssetCheck::Check(*BuildDatabase(ShippedDatabaseJson()), resources,
                                              "Database.json"))
        << "the shipped data names only what is shipped";

    struct Case {
        const char* pointer;
        const char* missing;
        const char* expected;
        const char* expectedPointer;  // where the error points; "" for the record alone
    };
    const Case cases[] = {
        {"/UnitsData/UnitDatas/0/Sprite", "NoSuchSprite", "the sprite \"NoSuchSprite\"", ""},
        {"/ErasData/EraDatas/0/Background", "NoSuchBackground", "the sprite \"NoSuchBackground\"",
         ""},
        {"/ErasData/EraDatas/0/Name", "EraName_Missing", "the text key", ""},
        {"/AudioData/Buying", "cashRegister", "the sound clip \"cashRegister\"",
         "/AudioData/Buying"},
        {"/AudioData/Music", "Sounds/MainTheme", "the sound clip \"Sounds/MainTheme\"",
         "/AudioData/Music"},
    };
    for (const Case& c : cases) {
        Json document = ShippedDatabaseJson();
        // The path must lead to a field the file has, since operator[] would add a missing one
        // without complaint.
        document[Json::json_pointer(c.pointer)] = c.missing;
        const auto database = BuildDatabase(document);
        try {
            DatabaseAssetCheck::Check(*database, resources, "Database.json");
            ADD_FAILURE() << c.pointer << " was accepted";
        } catch (const DatabaseLoadError& error) {
            EXPECT_EQ(error.File(), "Database.json");
            EXPECT_EQ(error.Pointer(), c.expectedPointer) << error.what();
            EXPECT_NE(error.Reason().find(c.expected), std::string::npos) << error.what();
            EXPECT_NE(error.Reason().find("does not exist"), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace game
